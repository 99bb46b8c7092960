// What every front end shows of a slip, from its receipt: the side panel as
// the receipt window and the page show it, and the comparison the page gets,
// which holds the tool's whole and adds what the teacher acts on.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "cadena.h"
#include "causas.h"
#include "comparacion.h"
#include "ejemplos.h"
#include "recibo.h"
#include "recibojson.h"

namespace haberes {
namespace {

using json = nlohmann::json;

liquidado calcularde(const datosdocente& d) { return liquidar(d, ejemplos::escala(), ',', false); }

std::vector<std::string> claves(const std::vector<datolateral>& datos) {
    std::vector<std::string> c;
    for (const datolateral& d : datos) c.emplace_back(d.clave);
    return c;
}

// A position shows its supplement points as they were computed, under their
// captions; hours show none of them, and name their count by the receipt.
TEST(VistaRecibo, PanelLateralDeCargoYDeHoras) {
    datosdocente cargo = ejemplos::cargo604().datos;
    cargo.proljor = "12";
    const recibo r = calcularde(cargo).hecho;
    const std::vector<datolateral> deCargo = datoslaterales(r);
    std::vector<std::string> todas;
    for (const descripcionlateral& l : lateral) todas.emplace_back(l.clave);
    EXPECT_EQ(claves(deCargo), todas);
    for (const datolateral& d : deCargo) {
        const descripcionlateral* fila = nullptr;
        for (const descripcionlateral& l : lateral)
            if (l.clave == d.clave) fila = &l;
        ASSERT_NE(fila, nullptr) << d.clave;
        EXPECT_EQ(d.texto, r.*fila->texto) << d.clave;
        EXPECT_EQ(d.leyenda, fila->leyenda ? std::string(fila->leyenda) : r.titulonumcargo) << d.clave;
    }
    EXPECT_EQ(r.proljor, "12");
    EXPECT_EQ(r.jorcom, cargo.jorcom);
    EXPECT_EQ(r.tardif, cargo.tardif);

    const recibo h = calcularde(ejemplos::horasmedio7coma5().datos).hecho;
    const std::vector<datolateral> deHoras = datoslaterales(h);
    for (const datolateral& d : deHoras)
        for (const descripcionlateral& l : lateral)
            EXPECT_FALSE(l.clave == d.clave && l.depuntos) << d.clave << " se muestra con horas";
    EXPECT_EQ(deHoras.size() + 3, deCargo.size());
    EXPECT_EQ(lineaescala(h), std::string(rotuloescala) + h.escala);

    std::string texto;
    {
        escritorjson salida(texto);
        escribirvista(r, salida);
    }
    const json vista = json::parse(texto);
    EXPECT_EQ(vista["titular"], rotulodocente);
    EXPECT_EQ(vista["escala"], lineaescala(r));
    ASSERT_EQ(vista["lateral"].size(), deCargo.size());
    EXPECT_EQ(vista["lateral"][0]["texto"], r.carsel);
}

// The position of 3146 points paid ten pesos more on its basic assignment
// and with a row it does not have: the page's comparison holds every field of
// the tool's with the same value, each state as a teacher reads it, and a
// proposal of facts beside each explanation.
TEST(VistaRecibo, LaComparacionDeLaPaginaTraeLaDeLaHerramienta) {
    const datosdocente d = ejemplos::cargo604().datos;
    const liquidado c = calcularde(d);
    const cobrado pagado = {{"001", "1567,27"}, {"010", "467,18"}, {"029", "5"}};
    const comparacion filas = comparar(c.hecho, c.liq, pagado, ',');
    const diagnostico causas = buscarcausas(c.leidos, ejemplos::escala(), filas, ',');
    std::string delaherramienta, delapagina;
    {
        escritorjson salida(delaherramienta);
        escribircomparacion(filas, causas, salida);
    }
    {
        escritorjson salida(delapagina);
        const propuestas con{d, ','};
        escribircomparacion(filas, causas, salida, &con);
    }
    const json herramienta = json::parse(delaherramienta);
    const json pagina = json::parse(delapagina);
    EXPECT_FALSE(herramienta.contains("todas"));
    EXPECT_TRUE(pagina.contains("todas"));
    bool difiere = false;
    for (const char* parte : {"renglones", "totales"}) {
        ASSERT_EQ(herramienta[parte].size(), pagina[parte].size()) << parte;
        for (std::size_t i = 0; i < herramienta[parte].size(); ++i) {
            const json& h = herramienta[parte][i];
            const json& p = pagina[parte][i];
            for (const auto& [clave, valor] : h.items())
                EXPECT_EQ(p[clave], valor) << parte << " " << h["cod"] << ": " << clave;
            EXPECT_EQ(p["explicaciones"].size(), p["propuestas"].size()) << h["cod"];
            const std::string estado = p["textoestado"];
            if (h["estado"] == "difiere") {
                difiere = true;
                std::string diferencia = h["diferencia"];
                std::replace(diferencia.begin(), diferencia.end(), '.', ',');
                EXPECT_EQ(estado, "Difiere en $ " + diferencia) << h["cod"];
            }
        }
    }
    EXPECT_TRUE(difiere);
}

}  // namespace
}  // namespace haberes
