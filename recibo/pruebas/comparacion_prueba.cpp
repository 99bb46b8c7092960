// The receipt beside a paid slip, and what would explain each difference.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cadena.h"
#include "causas.h"
#include "comparacion.h"
#include "ejemplos.h"
#include "recibo.h"

namespace haberes {
namespace {

const escalasalarial& escala() { return ejemplos::escala(); }

liquidado calcularde(const datosdocente& d) { return liquidar(d, escala(), ',', false); }

// An amount as a slip prints it: in cents, rounded half away from zero.
std::string encentavos(importe monto) {
    const std::int64_t centavos = (monto.diezmilesimos() + 50) / 100;
    const std::int64_t resto = centavos % 100;
    return std::to_string(centavos / 100) + "," + (resto < 10 ? "0" : "") + std::to_string(resto);
}

// The slip the province would pay for these facts, every row in cents.
cobrado pagadopor(const datosdocente& d) {
    const liquidado c = calcularde(d);
    cobrado pagado;
    for (const codigoconocido& k : codigosconocidos()) {
        bool muestra = false;
        for (int i = 0; i < c.hecho.usados; ++i) muestra = muestra || c.hecho.renglones[i].cod == k.cod;
        if (muestra) pagado.push_back({std::string(k.cod), encentavos(monto(c.liq, k.monto))});
    }
    return pagado;
}

struct resultado {
    comparacion comparada;
    diagnostico causas;
};

resultado cotejar(const datosdocente& d, const cobrado& pagado) {
    const liquidado c = calcularde(d);
    resultado r;
    r.comparada = comparar(c.hecho, c.liq, pagado, ',');
    r.causas = buscarcausas(c.leidos, escala(), r.comparada, ',');
    return r;
}

const filacomparada* fila(const comparacion& c, const std::string& cod) {
    for (const filacomparada& f : c.filas)
        if (f.cod == cod) return &f;
    return nullptr;
}

// The position of 3146 points at 30 %, zone 2, with two children.
datosdocente cargoconhijos() {
    datosdocente d = ejemplos::cargo604().datos;
    d.hijos = true;
    d.cantidadhijos = "2";
    return d;
}

TEST(Comparacion, ImportesTecleadosConMenosDecimalesCoincidenHastaLoTecleado) {
    struct caso {
        const char* tecleado;
        std::int64_t calculado;  // ten-thousandths
        bool coinciden;
    } casos[] = {
        {"1557,27", 15572700, true},   {"$ 1557,27", 15572700, true}, {"$1557,27", 15572700, true},
        {"467,18", 4671810, true},     {"467,19", 4671810, false},    {"467,181", 4671810, true},
        {"467,1810", 4671810, true},   {"467,1811", 4671810, false},  {"467", 4671810, true},      {"468", 4671810, false},
        {"467", 4670000, true},        {"467,185", 4671850, true},    {"467,18", 4671850, true},
        {"467,19", 4671850, true},     {"0", 0, true},
    };
    for (const caso& c : casos) {
        const auto leido = leercobrado(c.tecleado, ',');
        ASSERT_TRUE(leido) << c.tecleado;
        EXPECT_EQ(coincide(importe::desdediezmilesimos(c.calculado), *leido), c.coinciden)
            << "tecleado " << c.tecleado << ", calculado " << c.calculado;
    }
    for (const char* ilegible : {"", "abc", "12.5", "1,2,3", "-5", "$", "1.557,27"})
        EXPECT_FALSE(leercobrado(ilegible, ',')) << "«" << ilegible << "»";
}

TEST(Comparacion, ReciboPagadoEnCentavosEsIgualFilaPorFilaYEnLosTotales) {
    const datosdocente d = cargoconhijos();
    const resultado r = cotejar(d, pagadopor(d));
    EXPECT_FALSE(haydiferencias(r.comparada));
    ASSERT_EQ(r.comparada.filas.size(), 12u);
    EXPECT_EQ(r.comparada.filas[0].cod, "001");
    EXPECT_EQ(r.comparada.filas[0].descripcion, "Asign. de la categoría");
    for (const filacomparada& t : r.comparada.totales) EXPECT_EQ(t.estado, estado::igual) << t.cod;
    EXPECT_EQ(r.causas.resumen, "Cada renglón coincide con lo cobrado.");
}

TEST(Comparacion, FilaSoloCalculadaSoloCobradaIlegibleYTotalesTecleados) {
    const datosdocente d = ejemplos::cargo604().datos;
    cobrado pagado = pagadopor(d);
    std::erase_if(pagado, [](const importecobrado& c) { return c.cod == "084"; });
    pagado.push_back({"999", "12"});
    pagado.push_back({"029", "5,39"});
    pagado.push_back({"liquido", "2445,61"});
    pagado.push_back({"thaberes", "3000"});
    pagado.push_back({"tdescuentos", "doce"});
    const comparacion c = cotejar(d, pagado).comparada;

    const filacomparada* incentivo = fila(c, "084");
    ASSERT_NE(incentivo, nullptr);
    EXPECT_EQ(incentivo->estado, estado::solocalculado);
    EXPECT_EQ(incentivo->diferencia, importe::desdeentero(-110));
    const filacomparada* desconocido = fila(c, "999");
    ASSERT_NE(desconocido, nullptr);
    EXPECT_EQ(desconocido->estado, estado::solocobrado);
    EXPECT_FALSE(desconocido->monto);
    const filacomparada* transporte = fila(c, "029");
    ASSERT_NE(transporte, nullptr);
    EXPECT_EQ(transporte->estado, estado::solocobrado);
    EXPECT_EQ(transporte->descripcion, "transporte por KM");
    EXPECT_EQ(c.totales[0].estado, estado::difiere);
    EXPECT_EQ(c.totales[0].diferencia, importe::desdereal(3000 - 3042.6741));
    EXPECT_EQ(c.totales[1].estado, estado::ilegible);
    EXPECT_EQ(c.totales[2].estado, estado::igual);
    EXPECT_TRUE(c.hayilegibles);
}

// Each paid slip is the one the facts would give with exactly one entry
// changed: the search finds that entry and value as the one change that
// explains every difference.
struct casocausa {
    const char* nombre;
    datosdocente base;
    void (*cambiar)(datosdocente&);
    cambio esperado;
    std::string texto;  // how the explanation names the change
};

TEST(Causas, UnSoloDatoCambiadoSeEncuentraConSuValor) {
    const datosdocente cargo = cargoconhijos();
    const datosdocente horas = ejemplos::horasmedio7coma5().datos;
    const casocausa casos[] = {
        {"banda 30 % a 50 %", cargo, [](datosdocente& d) { d.antig = 50; }, {dato::antiguedad, 50},
         "la banda «" + ejemplos::banda(50) + "»"},
        {"zona 2 a 3", cargo, [](datosdocente& d) { d.zona = 3; }, {dato::zona, 3},
         "la ubicación «" + ejemplos::zona(3) + "»"},
        {"3146 a 3200 puntos", cargo, [](datosdocente& d) { d.punbas = "3200"; }, {dato::punbas, 3200},
         "3200 puntos básicos"},
        {"sin transporte a 40 km", cargo,
         [](datosdocente& d) {
             d.transporte = true;
             d.cantkm = "40";
         },
         {dato::cantkm, 40}, "40 km por semana"},
        {"2 a 3 hijos", cargo, [](datosdocente& d) { d.cantidadhijos = "3"; }, {dato::hijos, 3}, "3 hijos"},
        {"un hijo diferenciado", cargo,
         [](datosdocente& d) {
             d.hijosdisc = true;
             d.cantidadhijosdisc = "1";
         },
         {dato::hijosdisc, 1}, "1 hijo diferenciado"},
        {"cónyuge", cargo, [](datosdocente& d) { d.conyuge = true; }, {dato::conyuge, 1}, "«Conyuge» marcado"},
        {"2 días de inasistencia", cargo, [](datosdocente& d) { d.dinasist = "2"; }, {dato::dinasist, 2},
         "2 días de inasistencia"},
        {"sin IOSPER", cargo, [](datosdocente& d) { d.Iosper = false; }, {dato::descuento, 0, 0},
         "«IOSPER» sin marcar"},
        {"con OSPLAD", cargo, [](datosdocente& d) { d.Osplad = true; }, {dato::descuento, 1, 1}, "«OSPLAD» marcado"},
        {"sin aporte jubilatorio", cargo, [](datosdocente& d) { d.APORTEJUB = false; }, {dato::descuento, 0, 2},
         "«Aporte jubilatorio» sin marcar"},
        {"con Ley 4035", cargo, [](datosdocente& d) { d.Ley4035 = true; }, {dato::descuento, 1, 3},
         "«Ley 4035» marcado"},
        {"sin ULDEP", cargo, [](datosdocente& d) { d.ULDEP = false; }, {dato::descuento, 0, 4}, "«ULDEP» sin marcar"},
        {"con caja compensadora", cargo, [](datosdocente& d) { d.cajacomp = true; }, {dato::descuento, 1, 5},
         "«Caja compensadora» marcado"},
        {"con seguro 3011", cargo, [](datosdocente& d) { d.Seguro3011 = true; }, {dato::descuento, 1, 6},
         "«Seguro (3011)» marcado"},
        {"sin incentivo", cargo, [](datosdocente& d) { d.opincentivo = false; }, {dato::opincentivo, 0},
         "«Incentivo» sin marcar"},
        {"7,5 a 10 horas de nivel medio", horas, [](datosdocente& d) { d.numerohorasmed = "10"; },
         {dato::horas, 10}, "10 horas de nivel medio"},
        {"25 a 12 horas con código 06", horas, [](datosdocente& d) { d.numhorascod06 = "12"; },
         {dato::horascod06, 12}, "12 horas con código 06"},
        {"31 a 20 horas con incentivo", horas, [](datosdocente& d) { d.numhorasincen = "20"; },
         {dato::horasincen, 20}, "20 horas con incentivo"},
        {"10 a 5 horas con código 113", horas, [](datosdocente& d) { d.numhorascod113 = "5"; },
         {dato::horascod113, 5}, "5 horas con código 113"},
    };
    for (const casocausa& c : casos) {
        const resultado r = cotejar(c.base, pagadopor(ejemplos::con(c.base, c.cambiar)));
        EXPECT_TRUE(haydiferencias(r.comparada)) << c.nombre;
        ASSERT_TRUE(r.causas.todas) << c.nombre << ": " << r.causas.resumen;
        EXPECT_EQ(r.causas.todas->cambio, c.esperado)
            << c.nombre << ": " << r.causas.todas->texto;
        EXPECT_NE(r.causas.resumen.find(c.texto), std::string::npos) << c.nombre << ": " << r.causas.resumen;
        // Every differing row names the entry among its own causes (with the
        // value nearest the one entered that makes that row agree).
        for (const causasfila& f : r.causas.filas) {
            bool nombra = false;
            for (const causa& k : f.causas)
                nombra = nombra || (k.cambio.dato == c.esperado.dato && k.cambio.descuento == c.esperado.descuento);
            EXPECT_TRUE(nombra) << c.nombre << ", fila " << f.cod;
        }
        // Applied to the facts, the change gives the paid slip exactly.
        const datosdocente aplicado = aplicar(c.base, c.esperado, ',');
        EXPECT_FALSE(haydiferencias(cotejar(aplicado, pagadopor(ejemplos::con(c.base, c.cambiar))).comparada))
            << c.nombre;
    }
}

TEST(Causas, LaCausaDeUnaFilaDiceSuImporteYQueCambiaEnLasDemas) {
    const datosdocente d = cargoconhijos();
    const resultado r = cotejar(d, pagadopor(ejemplos::con(d, [](datosdocente& x) { x.antig = 50; })));
    const causasfila* antiguedad = nullptr;
    for (const causasfila& f : r.causas.filas)
        if (f.cod == "010") antiguedad = &f;
    ASSERT_NE(antiguedad, nullptr);
    ASSERT_FALSE(antiguedad->causas.empty());
    EXPECT_TRUE(antiguedad->causas.front().texto.starts_with(
        "Con la banda «" + ejemplos::banda(50) + "», la antigüedad daría $ 778,635, igual a lo cobrado."))
        << antiguedad->causas.front().texto;
    EXPECT_NE(antiguedad->causas.front().texto.find("Plus Productividad (188) de $ 185,3151 a "), std::string::npos)
        << antiguedad->causas.front().texto;
    EXPECT_NE(antiguedad->causas.front().texto.find("El líquido pasaría de $ "), std::string::npos);
}

TEST(Causas, DosCambiosSinRelacionNoTienenUnaSolaCausa) {
    const datosdocente d = cargoconhijos();
    const resultado r = cotejar(d, pagadopor(ejemplos::con(d, [](datosdocente& x) {
                                    x.conyuge = true;
                                    x.Osplad = true;
                                })));
    EXPECT_FALSE(r.causas.todas);
    EXPECT_EQ(r.causas.resumen, "Ningún cambio de un solo dato explica todas las diferencias a la vez.");
}

TEST(Causas, SinCausaSeDiceYSeMuestraComoSeCalculo) {
    const datosdocente d = ejemplos::cargo604().datos;
    cobrado pagado = pagadopor(d);
    for (importecobrado& c : pagado)
        if (c.cod == "001") c.texto = "1557,50";
    pagado.push_back({"999", "12"});
    const resultado r = cotejar(d, pagado);
    ASSERT_EQ(r.causas.filas.size(), 2u);
    EXPECT_EQ(r.causas.filas[0].cod, "001");
    EXPECT_TRUE(r.causas.filas[0].causas.empty());
    EXPECT_TRUE(r.causas.filas[0].sincausa.starts_with(
        "Ningún dato cambiado por sí solo hace que la asignación dé lo cobrado ($ 1557,5). Se calculó así: 3146"))
        << r.causas.filas[0].sincausa;
    EXPECT_EQ(r.causas.filas[1].sincausa,
              "El código «999» no es de ningún renglón que el programa calcule: no hay dato que lo explique.");
    EXPECT_FALSE(r.causas.todas);
}

}  // namespace
}  // namespace haberes

namespace haberes {
namespace {

// Before the teacher types anything paid, nothing is explained: no change of
// an entry is offered for rows that are only not typed yet.
TEST(Causas, SinNadaCobradoNoSeBuscaNada) {
    const resultado r = cotejar(ejemplos::cargo604().datos, {});
    EXPECT_FALSE(r.causas.todas);
    EXPECT_TRUE(r.causas.filas.empty());
    EXPECT_EQ(r.causas.resumen, "Escriba lo cobrado para compararlo con lo calculado.");
}

}  // namespace
}  // namespace haberes
