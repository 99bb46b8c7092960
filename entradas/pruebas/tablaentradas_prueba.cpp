// The calculation names the entries it refuses, and the ticks its
// explanations mention, by the captions of the entries' table: the names a
// teacher reads in a message are those on the controls she typed them in.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "calcular.h"
#include "ejemplos.h"
#include "explicacion.h"
#include "tablaentradas.h"

namespace haberes {
namespace {

std::string citada(const descripcionentrada& e) { return "«" + std::string(e.leyenda) + "»"; }

// Every number the calculation reads, for a slip of `c` with every count shown.
datosdocente todoleido(categoria c) {
    datosdocente d = ejemplos::cargo604().datos;
    d.categoria = c;
    d.numerohorasmed = d.numerohorassup = d.numhorascod06 = d.numhorasincen = d.numhorascod113 = "1";
    d.transporte = d.hijos = d.hijosdisc = true;
    return d;
}

TEST(TablaEntradas, ElCalculoNombraCadaDatoIlegibleConSuLeyenda) {
    std::set<std::string_view> nombrados;
    for (const descripcionentrada& e : entradas) {
        if (e.clase != claseentrada::texto) continue;
        for (categoria c : {categoria::cargo, categoria::horasmedio, categoria::horassup}) {
            datosdocente d = todoleido(c);
            d.*e.texto = "x";
            try {
                calcular(d, ejemplos::escala(), ',');
            } catch (const errorentrada& error) {
                if (error.campo != e.campo) continue;
                nombrados.insert(e.campo);
                EXPECT_NE(std::string(error.what()).find(citada(e)), std::string::npos)
                    << e.campo << ": «" << error.what() << "» no nombra " << citada(e);
            }
        }
    }
    EXPECT_FALSE(nombrados.empty());
    // A percent no band of the scale has.
    datosdocente sinbanda = todoleido(categoria::cargo);
    while (escala::bandade(ejemplos::escala(), sinbanda.antig) != nullptr) ++sinbanda.antig;
    try {
        calcular(sinbanda, ejemplos::escala(), ',');
        ADD_FAILURE() << "una antigüedad sin banda se calculó";
    } catch (const errorentrada& error) {
        EXPECT_EQ(error.campo, entradade("antig").campo);
        EXPECT_NE(std::string(error.what()).find(citada(entradade("antig"))), std::string::npos) << error.what();
    }
}

TEST(TablaEntradas, LasExplicacionesNombranLasMarcasConSuLeyenda) {
    const struct {
        const descripcionentrada& marca;
        campo decide;  // the amount it decides
    } casos[] = {
        {entradade("opincentivo"), campo::incentivonacion},
        {entradade("transporte"), campo::transportekm},
        {entradade("conyuge"), campo::salfamcony},
    };
    for (const auto& c : casos) {
        datosdocente d = ejemplos::cargo604().datos;
        d.*c.marca.marca = false;
        registro traza;
        calcular(leerentradas(d, ejemplos::escala(), ','), ejemplos::escala(), &traza);
        const std::string explicacion = explicar(traza, c.decide, ',');
        EXPECT_NE(explicacion.find(citada(c.marca) + " sin marcar"), std::string::npos)
            << c.marca.campo << ": " << explicacion;
    }
}

}  // namespace
}  // namespace haberes
