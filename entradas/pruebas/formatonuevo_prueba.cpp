// The next format, made as a maintainer makes it: built with
// HABERES_PRUEBA_FORMATO_NUEVO, the scale has a key of each meaning of a
// missing key (escala.h) and a slip has the field "Escuela", and the built-in
// scale file gives the keys (calculo/pruebas/formatonuevo/). Yesterday's scale
// and slip files (pruebas/formato1/) open in it with their figures unchanged,
// and the slip file it writes is the one today's program opens with a notice
// (formatos_prueba.cpp).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "archivorecibo.h"
#include "calcular.h"
#include "camposlinea.h"
#include "ejemplos.h"
#include "escalas.h"
#include "escritorjson.h"
#include "leerescala.h"
#include "objetolinea.h"

#ifndef HABERES_PRUEBA_FORMATO_NUEVO
#error "esta prueba se construye con HABERES_PRUEBA_FORMATO_NUEVO"
#endif

namespace haberes {
namespace {

namespace fs = std::filesystem;

const fs::path escalasdeayer = HABERES_FORMATO1_ESCALAS;
const fs::path recibosdeayer = HABERES_FORMATO1_RECIBOS;
const fs::path formatonuevo = HABERES_FORMATONUEVO_RECIBOS;

std::string leer(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

std::string comotexto(const datosdocente& d) {
    std::string texto;
    escritorjson json(texto);
    json.abrirobjeto();
    escribirdatos(d, json);
    json.cerrarobjeto();
    return texto;
}

std::string totales(const datosdocente& d, const escalasalarial& e) {
    const liquidacion l = calcular(d, e, ',');
    return "$ " + l.totalhaberes.texto(',') + " / $ " + l.totaldescuentos.texto(',') + " / $ " + l.liquido.texto(',');
}

std::string totales(const ejemplos::ejemplo& e) { return e.thaberes + " / " + e.tdescuentos + " / " + e.liquido; }

const ejemplos::ejemplo todos[] = {ejemplos::cargo604(), ejemplos::cargo750hijos(), ejemplos::horasmedio7coma5(),
                                   ejemplos::maslargo()};

// The keys of the first format keep the values the file gives; the new ones
// take what a file without them means: a value, the built-in scale's value,
// or the value of the scale's date. The example slips give the same totals.
TEST(FormatoNuevo, LasEscalasDeAyerSeAbrenConSusCifras) {
    const escalasalarial referencia = leerarchivoescala(escalasdeayer / "escala-referencia.toml");
    const escalasalarial prueba = leerarchivoescala(escalasdeayer / "escala-prueba.toml");
    const escalasalarial pruebadehoy = leerarchivoescala(HABERES_ESCALA_PRUEBA);
    for (const escala::parametro* p : escala::valores) {
        if (p->ausente.como != escala::sinclave::requerida) continue;
        EXPECT_EQ(referencia.valor(*p), escalaincluida().valor(*p)) << p->clave;
        EXPECT_EQ(prueba.valor(*p), pruebadehoy.valor(*p)) << p->clave;
    }
    EXPECT_EQ(referencia.bandas[3].adicionalart23, escalaincluida().bandas[3].adicionalart23);
    EXPECT_EQ(referencia.aviso, "");
    // A value; the built-in scale's, whatever the file's date; by the date
    // (2008-01-01 before the rule, 2030-05-01 after it).
    EXPECT_EQ(referencia.valor(escala::pruebavalor), escala::pruebavalor.ausente.valor);
    EXPECT_EQ(prueba.valor(escala::pruebavalor), escala::pruebavalor.ausente.valor);
    EXPECT_EQ(referencia.valor(escala::pruebabase), 0.777);
    EXPECT_EQ(prueba.valor(escala::pruebabase), 0.777);
    EXPECT_EQ(referencia.valor(escala::pruebafecha), escala::pruebafecha.ausente.antes);
    EXPECT_EQ(prueba.valor(escala::pruebafecha), escala::pruebafecha.ausente.valor);
    // The built-in file gives them all.
    EXPECT_EQ(escalaincluida().valor(escala::pruebavalor), 36);
    EXPECT_EQ(escalaincluida().valor(escala::pruebafecha), 0.02);
    for (const ejemplos::ejemplo& e : todos) {
        EXPECT_EQ(totales(e.datos, referencia), totales(e)) << e.nombre;
        EXPECT_EQ(totales(e.datos, prueba), totales(e.datos, pruebadehoy)) << e.nombre;
    }
}

TEST(FormatoNuevo, LosRecibosDeAyerSeAbrenConSusCifras) {
    const struct {
        const char* archivo;
        ejemplos::ejemplo ejemplo;
    } casos[] = {
        {"recibo-cargo604-cobrado.json", ejemplos::cargo604()},
        {"recibo-horasmedio.json", ejemplos::horasmedio7coma5()},
        {"recibo-maslargo-octubre.json", ejemplos::maslargo()},
    };
    for (const auto& c : casos) {
        const reciboguardado abierto = leerarchivorecibo(recibosdeayer / c.archivo, escalaincluida());
        datosdocente esperados = c.ejemplo.datos;
        esperados.periodo = abierto.datos.periodo;
        EXPECT_EQ(comotexto(abierto.datos), comotexto(esperados)) << c.archivo;
        EXPECT_EQ(abierto.datos.Escuela, "") << c.archivo;
        EXPECT_EQ(abierto.aviso, "") << c.archivo;
        EXPECT_EQ(totales(abierto.datos, escalaincluida()), totales(c.ejemplo)) << c.archivo;
    }
}

// The new field is written with the new format, as the file today's program
// opens with a notice; read back, it is there.
TEST(FormatoNuevo, ElCampoNuevoSeGuardaConElFormatoNuevo) {
    datosdocente datos = ejemplos::cargo604().datos;
    datos.Escuela = "Escuela N° 12";
    const std::string texto = escribirreciboguardado({datos, {}, nombrecompleto(escalaincluida())});
    EXPECT_EQ(texto, leer(formatonuevo / "recibo-escuela.json"));
    EXPECT_EQ(leerreciboguardado(texto, escalaincluida(), "a.json").datos.Escuela, "Escuela N° 12");
}

// In its own format a field it does not know is still an error; one of a
// format later still is passed over.
TEST(FormatoNuevo, LoDesconocidoSigueLaMismaRegla) {
    EXPECT_THROW(leerreciboguardado(R"({"formato":2,"Escuelas":"x","categoria":"cargo","punbas":"906"})",
                                    escalaincluida(), "a.json"),
                 errorarchivorecibo);
    const reciboguardado masnuevo = leerreciboguardado(
        R"({"formato":3,"Turno":"x","categoria":"cargo","punbas":"906","Escuela":"12"})", escalaincluida(), "a.json");
    EXPECT_EQ(masnuevo.datos.Escuela, "12");
    EXPECT_NE(masnuevo.aviso.find("«Turno»"), std::string::npos) << masnuevo.aviso;
}

}  // namespace
}  // namespace haberes
