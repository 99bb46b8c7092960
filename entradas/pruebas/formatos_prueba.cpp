// Slip files across formats: yesterday's files (kept in pruebas/formato1/ as
// the program wrote them before files had a format) open with their facts and
// figures; a file of a later format opens with a notice naming what this
// program does not know; anything unknown in a file of this format is refused.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "archivorecibo.h"
#include "calcular.h"
#include "camposlinea.h"
#include "ejemplos.h"
#include "escalas.h"
#include "escritorjson.h"
#include "objetolinea.h"

namespace haberes {
namespace {

namespace fs = std::filesystem;

const fs::path formato1 = HABERES_FORMATO1_RECIBOS;
const fs::path formatonuevo = HABERES_FORMATONUEVO_RECIBOS;

// Every fact, as the page is handed them.
std::string comotexto(const datosdocente& d) {
    std::string texto;
    escritorjson json(texto);
    json.abrirobjeto();
    escribirdatos(d, json);
    json.cerrarobjeto();
    return texto;
}

// The receipt's totals, as the receipt writes them.
std::string totales(const datosdocente& d) {
    const liquidacion l = calcular(d, ejemplos::escala(), ',');
    return "$ " + l.totalhaberes.texto(',') + " / $ " + l.totaldescuentos.texto(',') + " / $ " + l.liquido.texto(',');
}

struct deayer {
    const char* archivo;
    ejemplos::ejemplo ejemplo;
    const char* periodo;
    cobrado pagado;
    bool completo;
};

TEST(FormatosDeRecibo, LosRecibosDeAyerSeAbrenConSusDatosYCifras) {
    const std::string escala = nombrecompleto(ejemplos::escala());
    const deayer casos[] = {
        {"recibo-cargo604-cobrado.json", ejemplos::cargo604(), "",
         {{"001", "1557,27"}, {"010", "467,18"}, {"084", "", true}}, true},
        {"recibo-horasmedio.json", ejemplos::horasmedio7coma5(), "", {}, false},
        {"recibo-maslargo-octubre.json", ejemplos::maslargo(), "2026-10", {}, false},
    };
    for (const deayer& c : casos) {
        datosdocente esperados = c.ejemplo.datos;
        esperados.periodo = c.periodo;
        const reciboguardado abierto = leerarchivorecibo(formato1 / c.archivo, ejemplos::escala());
        EXPECT_EQ(comotexto(abierto.datos), comotexto(esperados)) << c.archivo;
        EXPECT_EQ(abierto.cobrado, c.pagado) << c.archivo;
        EXPECT_EQ(abierto.completo, c.completo) << c.archivo;
        EXPECT_EQ(abierto.escala, escala) << c.archivo;
        EXPECT_EQ(abierto.aviso, "") << c.archivo;
        EXPECT_EQ(totales(abierto.datos), c.ejemplo.thaberes + " / " + c.ejemplo.tdescuentos + " / " + c.ejemplo.liquido)
            << c.archivo;
        // Saved again, it is written in today's form and opens the same.
        const reciboguardado otravez = leerreciboguardado(escribirreciboguardado(abierto), ejemplos::escala(), "a.json");
        EXPECT_EQ(comotexto(otravez.datos), comotexto(esperados)) << c.archivo;
        EXPECT_EQ(otravez.cobrado, c.pagado) << c.archivo;
        EXPECT_EQ(otravez.completo, c.completo) << c.archivo;
    }
}

// A file carries its format first and only the facts that differ from those
// at start: an empty text, a count of "0" or a tick as at start is left out.
TEST(FormatosDeRecibo, SeGuardaElFormatoYLoQueDifiereDelInicio) {
    const reciboguardado horas{ejemplos::horasmedio7coma5().datos, {}, "Escala de referencia (vigente desde 2008-01-01)"};
    EXPECT_EQ(escribirreciboguardado(horas),
              R"({"formato":)" + std::to_string(formatoentradas) +
                  R"(,"categoria":"horasmedio","Docente":"Perez Ana","numerohorasmed":"7,5","numhorascod06":"25",)"
                  R"("numhorasincen":"31","numhorascod113":"10","dinasist":"2","antig":15,"zona":1,"Iosper":true,)"
                  R"x("APORTEJUB":true,"escala":"Escala de referencia (vigente desde 2008-01-01)"})x"
                  "\n");
    EXPECT_EQ(escribirreciboguardado({}), R"({"formato":)" + std::to_string(formatoentradas) + "}\n");
}

// Facts whose reading depends on another field, or that a field left out
// would give otherwise, come back as they were.
TEST(FormatosDeRecibo, LoQueSeDejaAfueraVuelveIgual) {
    const struct {
        const char* caso;
        datosdocente datos;
    } casos[] = {
        {"banda sin su porcentaje escrito", ejemplos::con(ejemplos::cargo("971"), [](datosdocente& d) {
             d.antig = 30;
             d.porcantig = "";
         })},
        {"porcentaje escrito sin banda", ejemplos::con(ejemplos::cargo("971"), [](datosdocente& d) { d.porcantig = "0 %"; })},
        {"porcentaje distinto del de la banda", ejemplos::con(ejemplos::cargo("971"), [](datosdocente& d) {
             d.antig = 10;
             d.porcantig = "10%";
         })},
        {"cargo sin elegir", ejemplos::cargo("")},
        {"sin incentivo, zona común", ejemplos::con(ejemplos::cargo("971"), [](datosdocente& d) {
             d.opincentivo = false;
             d.zona = 0;
         })},
        {"horas en blanco", ejemplos::con(ejemplos::horas(categoria::horassup, ""), [](datosdocente& d) {
             d.numhorascod06 = "";
             d.periodo = "2027-01";
         })},
        {"sin categoría", datosdocente{}},
    };
    for (const auto& c : casos) {
        const std::string texto = escribirreciboguardado({c.datos, {}, ""});
        const reciboguardado abierto = leerreciboguardado(texto, ejemplos::escala(), "a.json");
        EXPECT_EQ(comotexto(abierto.datos), comotexto(c.datos)) << c.caso << "\n" << texto;
    }
}

// A file a later release wrote opens: what this program does not know is
// passed over and named; the rest is read as always.
TEST(FormatosDeRecibo, UnReciboDeUnFormatoMasNuevoSeAbreConUnAviso) {
    const fs::path archivo = formatonuevo / "recibo-escuela.json";
    const reciboguardado abierto = leerarchivorecibo(archivo, ejemplos::escala());
    EXPECT_EQ(comotexto(abierto.datos), comotexto(ejemplos::cargo604().datos));
    EXPECT_EQ(abierto.escala, nombrecompleto(ejemplos::escala()));
    EXPECT_EQ(abierto.aviso, "El recibo guardado «" + archivo.string() +
                                 "» es de un formato más nuevo (2) que el que lee este programa (1): no se usa su "
                                 "campo «Escuela», que este programa no conoce.");

    const reciboguardado varios = leerreciboguardado(
        R"({"formato":5,"Turno":"tarde","categoria":"cargo","punbas":"971","Escuela":{"numero":[12]},"Aula":null})",
        ejemplos::escala(), "a.json");
    EXPECT_EQ(varios.datos.punbas, "971");
    EXPECT_NE(varios.aviso.find("(5) que el que lee este programa (1): no se usan sus campos «Turno», «Escuela» y "
                                "«Aula», que este programa no conoce."),
              std::string::npos)
        << varios.aviso;
}

// In a file of this format, or of none (every file written before formats),
// a field this program does not know is a typing error; so is a format that
// is no whole number from 1.
TEST(FormatosDeRecibo, LoDesconocidoEnSuPropioFormatoSeRechaza) {
    const struct {
        const char* texto;
        const char* mensaje;
    } casos[] = {
        {R"({"categoria":"cargo","punbas":"906","Escuela":"12"})", "campo desconocido «Escuela»"},
        {R"({"formato":1,"categoria":"cargo","punbas":"906","Escuela":"12"})", "campo desconocido «Escuela»"},
        {R"({"Escuela":"12","formato":1,"categoria":"cargo","punbas":"906"})", "campo desconocido «Escuela»"},
        {R"({"formato":"2","Escuela":"12","categoria":"cargo","punbas":"906"})", "campo desconocido «Escuela»"},
        {R"({"formato":2.5,"Escuela":"12","categoria":"cargo","punbas":"906"})", "campo desconocido «Escuela»"},
        // The field unknown comes first, as it did before formats, whatever follows it.
        {R"({"Escuela":"12","zona":1,"zona":2})", "campo desconocido «Escuela»"},
        {R"({"Escuela":"12","zona":)", "campo desconocido «Escuela»"},
        {R"({"formato":0,"categoria":"cargo","punbas":"906"})", "el campo «formato» debe ser un número entero de 1 a"},
        {R"({"formato":"1","categoria":"cargo","punbas":"906"})", "el campo «formato» debe ser un número entero"},
        // In a later format the rest is checked as always.
        {R"({"formato":2,"Escuela":"12","categoria":"cargo","punbas":"906","zona":9})", "el campo «zona» debe ser"},
        {R"({"formato":2,"Escuela":"12","zona":1,"zona":2})", "«zona» aparece más de una vez"},
    };
    for (const auto& c : casos) {
        try {
            const reciboguardado leido = leerreciboguardado(c.texto, ejemplos::escala(), "a.json");
            ADD_FAILURE() << c.texto << " se abrió; aviso: " << leido.aviso;
        } catch (const errorarchivorecibo& e) {
            EXPECT_NE(std::string(e.what()).find(c.mensaje), std::string::npos) << c.texto << "\n" << e.what();
        }
    }
}

// A field added to the table of entries comes with a later format, or a file
// that holds it would be refused by the release before as a typing error.
// Yesterday's files hold every field of the first format (its writer wrote
// each one), but for those no file held then.
TEST(FormatosDeRecibo, UnCampoNuevoVieneConUnFormatoNuevo) {
    std::set<std::string, std::less<>> deayer = {"codigo", "comparar_escala", "formato"};
    for (const fs::directory_entry& archivo : fs::directory_iterator(formato1)) {
        if (archivo.path().extension() != ".json") continue;
        std::ifstream f(archivo.path(), std::ios::binary);
        const std::string texto{std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
        for (const parleido& par : leerpares(texto)) deayer.insert(par.nombre);
    }
    for (const descripcionentrada& e : entradas) {
        if (deayer.contains(e.campo)) continue;
        EXPECT_GT(formatoentradas, 1) << "el campo «" << e.campo
                                      << "» no estaba en el formato 1: va con un formato nuevo (formatoentradas)";
    }
}

}  // namespace
}  // namespace haberes
