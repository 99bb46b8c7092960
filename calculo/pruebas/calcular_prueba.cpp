/*
 * Tests for the payroll calculation, where calcular turns a datosdocente, a salary scale and a
 * decimal separator into a liquidacion. Most tests flatten the result with importes, which renders
 * each amount as text with '.'. They then compare it with comparar, which treats every field that
 * is not listed as 0. Other tests call single steps of pasos on hand-filled liquidacion values.
 * They also check through a registro trace that no step reads a field computed later, and that
 * unreadable or impossible entries raise errorentrada naming the entry. A last test pins the
 * built-in scale so the boundary cases still sit on their boundaries.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "calcular.h"
#include "datosleidos.h"
#include "ejemplos.h"
#include "pasos.h"

using namespace haberes;

namespace {

// Every amount of a liquidacion by its key, as text with '.'.
std::map<std::string, std::string> importes(const liquidacion& l) {
    // Keyed by each field's clave, so a field added to haberes::campos is checked by every
    // comparar call without editing the tests.
    std::map<std::string, std::string> resultado;
    for (const descripcioncampo& c : haberes::campos) resultado[std::string(c.clave)] = monto(l, c.id).texto('.');
    // zonapct is a percentage and not an importe, so it is added apart as a plain integer; zona 4,
    // for instance, gives "120".
    resultado["zonapct"] = std::to_string(l.zonapct);
    return resultado;
}

// Checks the fields listed and that every other amount is 0.
void comparar(const char* caso, const liquidacion& l, const std::map<std::string, std::string>& esperados) {
    // Looping over the computed amounts, not the expected ones, is what makes an unlisted field
    // default to "0": any stray nonzero amount fails and names its case and field.
    for (const auto& [nombre, texto] : importes(l)) {
        const auto it = esperados.find(nombre);
        const std::string esperado = it == esperados.end() ? "0" : it->second;
        EXPECT_EQ(texto, esperado) << caso << ", campo " << nombre;
    }
}

using ejemplos::cargo;
using ejemplos::con;
using ejemplos::horas;

// The totals add up by hand: totalhaberes 3042.6741 is asignacion + incentivonacion + cod113 +
// antiguedad + zonaimporte + plusproductividad. remunerativo is that less the 110 and 100 of the
// two incentive items. antiguedad is 30 % and zonaimporte 40 % of 1557.27. The plus is 7 % of
// 2647.359, the sum of asignacion, antiguedad and zona.
TEST(Calcular, Cargo604ConAntiguedadZonaYTresDescuentos) {
    const ejemplos::ejemplo e = ejemplos::cargo604();
    // The ',' is the decimal separator used to read the text entries of e.datos.
    const liquidacion l = calcular(e.datos, ejemplos::escala(), ',');
    comparar(e.nombre, l,
             {{"asignacion", "1557.27"}, {"incentivonacion", "110"}, {"cod113", "100"},
              {"antiguedad", "467.181"}, {"zonapct", "40"}, {"zonaimporte", "622.908"},
              {"plusproductividad", "185.3151"}, {"remunerativo", "2832.6741"},
              {"desciosper", "84.9802"}, {"descaportejub", "453.2279"}, {"desculdep", "58.8535"},
              {"totalhaberes", "3042.6741"}, {"totaldescuentos", "597.0616"}, {"liquido", "2445.6125"}});
    // No adicminimo is listed, so comparar already demands it be 0; this also checks that the flag
    // agrees.
    EXPECT_FALSE(l.conminimo);
}

// remunerativo 599.8902 is asignacion + adicart23 + productividad + plusproductividad. The plus is
// 7 % of the asignacion alone. The deductions are 3 % and 16 % of that remunerativo, so adicminimo
// and the family allowances add to totalhaberes but not to the deduction base.
TEST(Calcular, Cargo971ConHijosConyugeYMinimo) {
    const ejemplos::ejemplo e = ejemplos::cargo750hijos();
    const liquidacion l = calcular(e.datos, ejemplos::escala(), ',');
    comparar(e.nombre, l,
             {{"asignacion", "480.645"}, {"adicart23", "80"}, {"productividad", "5.6"},
              {"incentivonacion", "110"}, {"cod113", "100"}, {"plusproductividad", "33.6452"},
              {"remunerativo", "599.8902"}, {"adicminimo", "416.5107"}, {"salfamhijo", "150"},
              {"salfamcony", "15"}, {"desciosper", "17.9967"}, {"descaportejub", "95.9824"},
              {"totalhaberes", "1391.4009"}, {"totaldescuentos", "113.9791"}, {"liquido", "1277.4218"}});
    // Here the minimum supplement is paid, so conminimo must be set alongside the nonzero
    // adicminimo.
    EXPECT_TRUE(l.conminimo);
}

// The tarea diferenciada counts in the productivity bonus and in the
// remunerative base (and so in the minimum supplement's estimate).
TEST(Calcular, TareaDiferenciadaEnElPlusYElRemunerativo) {
    // With 17 points of tarea diferenciada at the same 0.495 per point as the asignacion (8.415),
    // the plus becomes 7 % of 480.645 + 8.415 = 34.2342. The higher remunerativo then lowers
    // adicminimo from 416.5107 to 409.2715.
    comparar("971 puntos, 17 de tarea diferenciada", calcular(cargo("971", "0", "0", "17"), ejemplos::escala(), ','),
             {{"asignacion", "480.645"}, {"tareadiferenciada", "8.415"}, {"adicart23", "80"},
              {"productividad", "5.6"}, {"incentivonacion", "110"}, {"cod113", "100"},
              {"plusproductividad", "34.2342"}, {"remunerativo", "608.8942"}, {"adicminimo", "409.2715"},
              {"totalhaberes", "1228.1657"}, {"liquido", "1228.1657"}});
}

// 922 points, zone "Muy desfavorable": with 967,0775 tarea diferenciada points
// the estimated take-home pay is exactly 1040 (1236,1078 less 19,6 % of
// 1000,55), which needs no supplement; a ten-thousandth of a point less falls
// short by a ten-thousandth of a peso.
TEST(Calcular, NetoEstimadoDeExactamente1040NoLlevaMinimo) {
    // Two inputs a ten-thousandth of a point apart, on each side of the exact-1040 estimate, with
    // the supplement and flag each must produce.
    const struct {
        const char* tardif;
        const char* adicminimo;
        bool conminimo;
    } casos[] = {{"967,0775", "0", false}, {"967,0774", "0.0001", true}};
    for (const auto& c : casos) {
        datosdocente d = cargo("922", "0", "0", c.tardif);
        // Zone 3 is the "Muy desfavorable" zone the comment above the test refers to.
        d.zona = 3;
        const liquidacion l = calcular(d, ejemplos::escala(), ',');
        EXPECT_EQ(l.adicminimo.texto('.'), c.adicminimo) << "tarea diferenciada " << c.tardif;
        EXPECT_EQ(l.conminimo, c.conminimo) << "tarea diferenciada " << c.tardif;
    }
}

// calcular must keep nothing between calls: a run with tarea diferenciada and 300 km of transport
// in between must leave the repeated cargo604 result equal, field by field through liquidacion's
// ==, to the first.
TEST(Calcular, MismosDatosMismoResultadoAunqueOtroCalculoVengaEntreMedio) {
    const liquidacion primero = calcular(ejemplos::cargo604().datos, ejemplos::escala(), ',');
    datosdocente otro = cargo("971", "0", "0", "150");
    // The transport checkbox is set so that cantkm is actually used by this intervening run.
    otro.transporte = true;
    otro.cantkm = "300";
    calcular(otro, ejemplos::escala(), ',');
    EXPECT_EQ(calcular(ejemplos::cargo604().datos, ejemplos::escala(), ','), primero);
    // Hours never carry a tarea diferenciada, even right after a position that had one.
    EXPECT_EQ(calcular(horas(categoria::horasmedio, "10"), ejemplos::escala(), ',').tareadiferenciada, importe());
}

// One case of UmbralesYTopes: an input and the single flattened field whose text it must produce.
struct casocampo {
    const char* caso;
    datosdocente datos;
    const char* campo;
    const char* esperado;
};


// Each rule at its thresholds and caps.
TEST(Calcular, UmbralesYTopes) {
    // The pairs sit on either side of a threshold or cap. A cargo's asignacion is 0.495 per point
    // (906 × 0.495 = 448.47). Incentive and code 113 hours pay a rate per hour up to a cap of 220
    // and 200. For example, 30 medium hours give 219.9 and 31 give 220. For hours, opincentivo is
    // ignored (10 hours still pay 73.3). Zones pay a percentage of the asignacion (1000 points:
    // 495, zone 1 gives 99 = 20 %, zone 4 gives 594 = 120 %). Antigüedad applies to asignacion
    // plus tarea diferenciada ((495 + 9.9) × 1.2 = 605.88). Absence days take a quarter of the
    // 34.65 plus per whole day, the whole plus from 4 days. Here 2,5 days take nothing, while 3,5
    // take the whole. Transport pays per km up to its cap, and only with the checkbox set.
    const casocampo casos[] = {
        {"906 puntos", cargo("906"), "asignacion", "448.47"},
        {"cargo de 0 puntos", cargo("0"), "asignacion", "0"},
        {"10 horas medio", horas(categoria::horasmedio, "10"), "asignacion", "320.265"},
        {"10 horas superior", horas(categoria::horassup, "10"), "asignacion", "430.155"},
        // 485.25 * 0.495 is the double 240.19874999..., just below the half.
        {"7,5 horas medio", horas(categoria::horasmedio, "7,5"), "asignacion", "240.1987"},
        {"jorcom 669", cargo("971", "669"), "jornadas", "400.9317"},
        {"jorcom y proljor", cargo("971", "100", "200"), "jornadas", "179.79"},
        {"tardif 150", cargo("971", "0", "0", "150"), "tareadiferenciada", "74.25"},
        {"tardif negativo", cargo("971", "0", "0", "-5"), "tareadiferenciada", "0"},
        {"incentivo 599", cargo("971", "599"), "incentivonacion", "110"},
        {"cod113 599", cargo("971", "599"), "cod113", "100"},
        {"incentivo 600", cargo("971", "600"), "incentivonacion", "220"},
        {"cod113 600", cargo("971", "600"), "cod113", "200"},
        {"sin incentivo", con(cargo("971"), [](datosdocente& d) { d.opincentivo = false; }), "incentivonacion", "0"},
        {"sin incentivo, 113", con(cargo("971"), [](datosdocente& d) { d.opincentivo = false; }), "cod113", "100"},
        {"medio 30 incentivo", con(horas(categoria::horasmedio, "1"), [](datosdocente& d) { d.numhorasincen = "30"; }), "incentivonacion", "219.9"},
        {"medio 31 incentivo", con(horas(categoria::horasmedio, "1"), [](datosdocente& d) { d.numhorasincen = "31"; }), "incentivonacion", "220"},
        {"medio 30 cod113", con(horas(categoria::horasmedio, "1"), [](datosdocente& d) { d.numhorascod113 = "30"; }), "cod113", "199.8"},
        {"medio 31 cod113", con(horas(categoria::horasmedio, "1"), [](datosdocente& d) { d.numhorascod113 = "31"; }), "cod113", "200"},
        {"superior 24 incentivo", con(horas(categoria::horassup, "1"), [](datosdocente& d) { d.numhorasincen = "24"; }), "incentivonacion", "219.984"},
        {"superior 25 incentivo", con(horas(categoria::horassup, "1"), [](datosdocente& d) { d.numhorasincen = "25"; }), "incentivonacion", "220"},
        {"superior 24 cod113", con(horas(categoria::horassup, "1"), [](datosdocente& d) { d.numhorascod113 = "24"; }), "cod113", "199.992"},
        {"superior 25 cod113", con(horas(categoria::horassup, "1"), [](datosdocente& d) { d.numhorascod113 = "25"; }), "cod113", "200"},
        {"horas: incentivo sin casilla", con(horas(categoria::horasmedio, "1"), [](datosdocente& d) { d.opincentivo = false; d.numhorasincen = "10"; }), "incentivonacion", "73.3"},
        {"jorcom 619, banda 30", con(cargo("3146", "619"), [](datosdocente& d) { d.antig = 30; }), "adicart23", "0"},
        {"jorcom 620, banda 30", con(cargo("3146", "620"), [](datosdocente& d) { d.antig = 30; }), "adicart23", "350"},
        {"jorcom 620, 971 puntos, banda 30", con(cargo("971", "620"), [](datosdocente& d) { d.antig = 30; }), "adicart23", "380"},
        {"971 puntos, banda 30", con(cargo("971"), [](datosdocente& d) { d.antig = 30; }), "adicart23", "225"},
        {"972 puntos, banda 30", con(cargo("972"), [](datosdocente& d) { d.antig = 30; }), "adicart23", "195"},
        {"1169 puntos, banda 30", con(cargo("1169"), [](datosdocente& d) { d.antig = 30; }), "adicart23", "195"},
        {"1170 puntos, banda 30", con(cargo("1170"), [](datosdocente& d) { d.antig = 30; }), "adicart23", "240"},
        {"1400 puntos, banda 40", con(cargo("1400"), [](datosdocente& d) { d.antig = 40; }), "adicart23", "250"},
        {"1401 puntos, banda 40", con(cargo("1401"), [](datosdocente& d) { d.antig = 40; }), "adicart23", "200"},
        {"1942 puntos, banda 80", con(cargo("1942"), [](datosdocente& d) { d.antig = 80; }), "adicart23", "340"},
        {"1943 puntos, banda 80", con(cargo("1943"), [](datosdocente& d) { d.antig = 80; }), "adicart23", "280"},
        {"2220 puntos, banda 120", con(cargo("2220"), [](datosdocente& d) { d.antig = 120; }), "adicart23", "330"},
        {"2221 puntos, banda 120", con(cargo("2221"), [](datosdocente& d) { d.antig = 120; }), "adicart23", "190"},
        {"2221 puntos, banda 15", con(cargo("2221"), [](datosdocente& d) { d.antig = 15; }), "adicart23", "0"},
        {"sin banda, jorcom 620", cargo("971", "620"), "adicart23", "0"},
        {"banda 100, 600 puntos", con(cargo("600"), [](datosdocente& d) { d.antig = 100; }), "adicart23", "535"},
        {"productividad de 350", con(cargo("3146", "620"), [](datosdocente& d) { d.antig = 30; }), "productividad", "24.5"},
        {"medio 19,5 horas 06", con(horas(categoria::horasmedio, "1"), [](datosdocente& d) { d.numhorascod06 = "19,5"; }), "adicart23", "183.3"},
        {"medio 20 horas 06", con(horas(categoria::horasmedio, "1"), [](datosdocente& d) { d.numhorascod06 = "20"; }), "adicart23", "188"},
        {"superior 14 horas 06", con(horas(categoria::horassup, "1"), [](datosdocente& d) { d.numhorascod06 = "14"; }), "adicart23", "131.6"},
        {"superior 15 horas 06", con(horas(categoria::horassup, "1"), [](datosdocente& d) { d.numhorascod06 = "15"; }), "adicart23", "141"},
        {"zona Común", con(cargo("1000"), [](datosdocente& d) { d.zona = 0; }), "zonaimporte", "0"},
        {"zona 1", con(cargo("1000"), [](datosdocente& d) { d.zona = 1; }), "zonaimporte", "99"},
        {"zona 4", con(cargo("1000"), [](datosdocente& d) { d.zona = 4; }), "zonaimporte", "594"},
        {"zona 4, porcentaje", con(cargo("1000"), [](datosdocente& d) { d.zona = 4; }), "zonapct", "120"},
        {"antigüedad 120 %", con(cargo("1000", "0", "0", "20"), [](datosdocente& d) { d.antig = 120; }), "antiguedad", "605.88"},
        {"1 día", con(cargo("1000"), [](datosdocente& d) { d.dinasist = "1"; }), "reajuste", "8.6625"},
        {"2 días", con(cargo("1000"), [](datosdocente& d) { d.dinasist = "2"; }), "reajuste", "17.325"},
        {"3 días", con(cargo("1000"), [](datosdocente& d) { d.dinasist = "3"; }), "reajuste", "25.9875"},
        {"2,5 días", con(cargo("1000"), [](datosdocente& d) { d.dinasist = "2,5"; }), "reajuste", "0"},
        {"4 días", con(cargo("1000"), [](datosdocente& d) { d.dinasist = "4"; }), "reajuste", "34.65"},
        {"3,5 días", con(cargo("1000"), [](datosdocente& d) { d.dinasist = "3,5"; }), "reajuste", "34.65"},
        {"900 puntos, sin mínimo", cargo("900"), "adicminimo", "0"},
        {"horas, sin mínimo", horas(categoria::horasmedio, "1"), "adicminimo", "0"},
        {"300 km", con(cargo("971"), [](datosdocente& d) { d.transporte = true; d.cantkm = "300"; }), "transportekm", "161.664"},
        {"301 km", con(cargo("971"), [](datosdocente& d) { d.transporte = true; d.cantkm = "301"; }), "transportekm", "161.8"},
        {"0 km", con(cargo("971"), [](datosdocente& d) { d.transporte = true; }), "transportekm", "0"},
        {"km sin casilla", con(cargo("971"), [](datosdocente& d) { d.cantkm = "300"; }), "transportekm", "0"},
        {"hijos sin casilla", con(cargo("971"), [](datosdocente& d) { d.cantidadhijos = "3"; }), "salfamhijo", "0"},
        {"2 hijos y 1 diferenciado", con(cargo("971"), [](datosdocente& d) { d.hijos = d.hijosdisc = true; d.cantidadhijos = "2"; d.cantidadhijosdisc = "1"; }), "salfamhijodisc", "400"},
        {"familia numerosa", con(cargo("971"), [](datosdocente& d) { d.hijos = d.hijosdisc = true; d.cantidadhijos = "2"; d.cantidadhijosdisc = "1"; }), "familianumerosa", "3"},
        {"dos hijos, no numerosa", con(cargo("971"), [](datosdocente& d) { d.hijos = true; d.cantidadhijos = "2"; }), "familianumerosa", "0"},
        {"cónyuge", con(cargo("971"), [](datosdocente& d) { d.conyuge = true; }), "salfamcony", "15"},
    };
    // obtenidos.at throws for a field name missing from the map, so a misspelled campo in the
    // table errors out instead of passing.
    for (const auto& c : casos) {
        const auto obtenidos = importes(calcular(c.datos, ejemplos::escala(), ','));
        EXPECT_EQ(obtenidos.at(c.campo), c.esperado) << c.caso << ", campo " << c.campo;
    }
}

// Rules whose thresholds sit on exact sums are checked on their own step, with
// the earlier fields set by hand.
TEST(Pasos, AsignacionPorHijoEnLosLimitesDeLaSuma) {
    // salfamhijo is tested on its own step because its bands depend on an exact sum of earlier
    // fields. At 1900 the two children get 150, one ten-thousandth above gets 120. At 2600 they
    // get 120, just above gets 90.
    const struct {
        std::int64_t suma;  // ten-thousandths
        const char* porloshijos;
    } casos[] = {{19000000, "150"}, {19000001, "120"}, {26000000, "120"}, {26000001, "90"}};
    for (const auto& c : casos) {
        datosleidos d;
        d.categoria = categoria::cargo;
        d.hijos = true;
        d.cantidadhijos = 2;
        liquidacion l;
        // The asignacion is set one peso short of the target so that cod113's single peso brings
        // the sum to exactly c.suma, which shows cod113 is part of that sum.
        l.asignacion = importe::desdediezmilesimos(c.suma - 10000);
        l.cod113 = importe::desdeentero(1);
        l.salfamcony = importe::desdeentero(500);  // allowances are not part of the sum
        // Only this step runs, so every other field of l keeps its default, zero.
        pasos::salfamhijo(ejemplos::escala(), d, l);
        EXPECT_EQ(l.salfamhijo.texto('.'), c.porloshijos) << "suma " << c.suma;
    }
}

// With no deductions estimated, the take-home of 1039.99 falls 0.01 short of the guaranteed 1040.
// Only the 901-point cargo may receive that 0.01, and only it may set conminimo.
TEST(Pasos, MinimoSoloParaCargosDeMasDe900Puntos) {
    for (const std::int16_t punbas : {900, 901}) {
        datosleidos d;
        d.categoria = categoria::cargo;
        d.punbas = punbas;
        liquidacion l;
        l.asignacion = importe::desdediezmilesimos(10399900);  // take-home 1039.99, no estimated deductions
        pasos::adicminimo(ejemplos::escala(), d, l);
        EXPECT_EQ(l.adicminimo.texto('.'), punbas == 900 ? "0" : "0.01") << punbas << " puntos";
        EXPECT_EQ(l.conminimo, punbas == 901) << punbas << " puntos";
    }
}

// Each deduction on its own base: the union dues also on the national
// incentive. A deduction added to the scale's table without its case here
// fails, naming its code.
TEST(Pasos, CadaDescuentoSobreSuBase) {
    datosleidos d;
    // Every deduction is selected, so each entry of the scale's table is applied once.
    d.descuentos.fill(true);
    liquidacion l;
    l.remunerativo = importe::desdeentero(1000);
    l.incentivonacion = importe::desdeentero(110);
    pasos::descuentos(ejemplos::escala(), d, l);
    // On remunerativo 1000 these are 3 %, 3 %, 16 %, 0.6 %, 4.5 % and a fixed 20. desculdep is 2 %
    // of 1000 + 110, the base that includes the national incentive.
    const std::map<campo, std::string> esperados = {
        {campo::desciosper, "30"}, {campo::descosplad, "30"}, {campo::descaportejub, "160"}, {campo::descley4035, "6"},
        {campo::desculdep, "22.2"}, {campo::desccajacomp, "45"}, {campo::descseguro, "20"}};
    // Looping over the scale's own table, not over esperados, is what makes an unlisted deduction
    // fail; ASSERT_NE stops at the first one found.
    for (const escala::descuento& descuento : escala::descuentos) {
        const auto esperado = esperados.find(descuento.destino);
        ASSERT_NE(esperado, esperados.end()) << "el descuento " << descuento.cod << " no tiene su caso";
        EXPECT_EQ(monto(l, descuento.destino).texto('.'), esperado->second) << "descuento " << descuento.cod;
    }
    pasos::totales(ejemplos::escala(), d, l);
    // 313.2 is the sum of the seven deductions above: 30 + 30 + 160 + 6 + 22.2 + 45 + 20.
    EXPECT_EQ(l.totaldescuentos.texto('.'), "313.2");

    // With no deduction selected, the 7 of reajuste must still reach totaldescuentos, so absences
    // count as a deduction.
    datosleidos ninguno;
    liquidacion sin;
    sin.remunerativo = importe::desdeentero(1000);
    sin.reajuste = importe::desdeentero(7);
    pasos::descuentos(ejemplos::escala(), ninguno, sin);
    pasos::totales(ejemplos::escala(), ninguno, sin);
    EXPECT_EQ(sin.totaldescuentos, sin.reajuste);
}

// Each step reads only fields filled by itself or by the steps before it: on
// every example slip, each earlier field an operation quotes comes from a step
// no later in the run order.
TEST(OrdenDeCalculo, CadaPasoLeeCamposYaCalculados) {
    // The examples include maslargo and an hours slip, so fields of both categories appear in the
    // trace.
    for (const ejemplos::ejemplo& e :
         {ejemplos::cargo604(), ejemplos::cargo750hijos(), ejemplos::horasmedio7coma5(), ejemplos::maslargo()}) {
        registro traza;
        // leerentradas parses the text entries first; the calcular overload taking a registro
        // pointer records each operation per field.
        calcular(leerentradas(e.datos, ejemplos::escala(), ','), ejemplos::escala(), &traza);
        for (const descripcioncampo& c : haberes::campos)
            for (const operacion& op : traza.de(c.id)) {
                std::vector<figura> leidas = op.figuras;
                leidas.insert(leidas.end(), op.datosmotivo.begin(), op.datosmotivo.end());
                for (const figura& f : leidas) {
                    // Only figures that come from another field of the liquidacion are reads to
                    // check; figures of other origins are skipped.
                    if (f.origen != origen::campo) continue;
                    // pasode maps a field to the step that fills it and lugarde gives that step's
                    // place in the run order. The field read may come from the same step or an
                    // earlier one, never a later one.
                    EXPECT_LE(pasos::lugarde(pasos::pasode(f.campo)), pasos::lugarde(pasos::pasode(c.id)))
                        << e.nombre << ": «" << c.clave << "» lee «" << descripcion(f.campo).clave
                        << "», que se calcula después";
                }
            }
    }
}

// Entries that cannot be read stop the calculation with a message naming them.
TEST(Calcular, DatosIlegiblesDanUnErrorQueNombraElDato) {
    // Each case names the text the message must contain and the datosdocente member that
    // errorentrada::campo must report.
    const struct {
        const char* caso;
        datosdocente datos;
        char separador;
        const char* nombrado;
        const char* campo;  // the field of datosdocente the error names
    } casos[] = {
        {"sin categoría", datosdocente{}, ',', "seleccione cargo u horas", "categoria"},
        {"cargo sin elegir", cargo(""), ',', "No hay un cargo elegido", "punbas"},
        {"puntos con letras", cargo("12a"), ',', "Puntos básicos", "punbas"},
        {"jornada fuera de 16 bits", cargo("971", "40000"), ',', "Jorn. completa", "jorcom"},
        {"prolongación vacía", cargo("971", "0", ""), ',', "Prol. de jornada", "proljor"},
        {"tarea con punto bajo coma", cargo("971", "0", "0", "1.5"), ',', "Tarea diferenc.", "tardif"},
        {"horas con punto bajo coma", horas(categoria::horasmedio, "7.5"), ',', "Número de horas N. Medio", "numerohorasmed"},
        {"horas con coma bajo punto", horas(categoria::horassup, "7,5"), '.', "Número de horas N. Superior", "numerohorassup"},
        {"horas 06 agrupadas", con(horas(categoria::horasmedio, "1"), [](datosdocente& d) { d.numhorascod06 = "1.500"; }), ',', "código 06", "numhorascod06"},
        {"horas incentivo vacías", con(horas(categoria::horasmedio, "1"), [](datosdocente& d) { d.numhorasincen = ""; }), ',', "incentivo", "numhorasincen"},
        {"horas 113 letras", con(horas(categoria::horassup, "1"), [](datosdocente& d) { d.numhorascod113 = "x"; }), ',', "código 113", "numhorascod113"},
        {"km fuera de rango", con(cargo("971"), [](datosdocente& d) { d.transporte = true; d.cantkm = "99999"; }), ',', "km semanales", "cantkm"},
        {"hijos 256", con(cargo("971"), [](datosdocente& d) { d.hijos = true; d.cantidadhijos = "256"; }), ',', "«Hijos»", "cantidadhijos"},
        {"hijos negativos", con(cargo("971"), [](datosdocente& d) { d.hijosdisc = true; d.cantidadhijosdisc = "-1"; }), ',', "Hijos Diferenc", "cantidadhijosdisc"},
        {"días con letras", con(cargo("971"), [](datosdocente& d) { d.dinasist = "dos"; }), ',', "Inasistencias", "dinasist"},
        {"banda inexistente", con(cargo("971"), [](datosdocente& d) { d.antig = 90; }), ',', "antigüedad", "antig"},
        {"zona inexistente", con(cargo("971"), [](datosdocente& d) { d.zona = 5; }), ',', "ubicación", "zona"},
        {"horas enormes", horas(categoria::horasmedio, "1000000000000000"), ',', "Número de horas N. Medio", "numerohorasmed"},
        // Negative counts would pay items whose rows are never shown.
        {"horas negativas", horas(categoria::horasmedio, "-10"), ',', "Número de horas N. Medio", "numerohorasmed"},
        {"horas 06 negativas", con(horas(categoria::horassup, "1"), [](datosdocente& d) { d.numhorascod06 = "-1"; }), ',', "código 06", "numhorascod06"},
        {"horas incentivo negativas", con(horas(categoria::horassup, "1"), [](datosdocente& d) { d.numhorasincen = "-3"; }), ',', "incentivo", "numhorasincen"},
        {"jornada negativa", cargo("971", "-5"), ',', "Jorn. completa", "jorcom"},
        {"prolongación negativa", cargo("971", "0", "-1"), ',', "Prol. de jornada", "proljor"},
        {"puntos negativos", cargo("-971"), ',', "Puntos básicos", "punbas"},
        {"km negativos", con(cargo("971"), [](datosdocente& d) { d.transporte = true; d.cantkm = "-3"; }), ',', "km semanales", "cantkm"},
        // A long text is quoted by its start alone.
        {"puntos de mil cifras", con(cargo("0"), [](datosdocente& d) { d.punbas = std::string(1000, '1') + "x"; }), ',', "1111…»", "punbas"},
        {"tarea enorme", con(cargo("971", "0", "0", "900000000000000"), [](datosdocente& d) { d.antig = 120; }), ',', "Tarea diferenc.", "tardif"},
        // A name that would garble the receipt or a terminal.
        {"nombre con salto de línea", con(cargo("971"), [](datosdocente& d) { d.Docente = "Pérez\nAna"; }), ',', "«Apellido y nombre» tiene un salto de línea (U+000A) en el carácter 6", "Docente"},
        {"nombre con ESC", con(cargo("971"), [](datosdocente& d) { d.Docente = "\x1B[2JPérez"; }), ',', "el carácter de control U+001B en el carácter 1", "Docente"},
        {"nombre con NUL", con(cargo("971"), [](datosdocente& d) { d.Docente = std::string("Pé\0rez", 6); }), ',', "el carácter de control U+0000", "Docente"},
        {"nombre con tabulación", con(cargo("971"), [](datosdocente& d) { d.Docente = "Pérez\tAna"; }), ',', "una tabulación", "Docente"},
        {"nombre al revés", con(cargo("971"), [](datosdocente& d) { d.Docente = "Pérez \u202E2026"; }), ',', "(U+202E)", "Docente"},
    };
    for (const auto& c : casos) {
        try {
            // Returning normally is itself a failure; ADD_FAILURE records it and the loop moves on
            // to the next case.
            calcular(c.datos, ejemplos::escala(), c.separador);
            ADD_FAILURE() << c.caso << ": se calculó sin error";
        } catch (const errorentrada& e) {
            // Any other exception type escapes the catch and fails the whole test instead of a
            // single case.
            EXPECT_NE(std::string(e.what()).find(c.nombrado), std::string::npos)
                << c.caso << ": el mensaje «" << e.what() << "» no nombra «" << c.nombrado << "»";
            // The 300-character bound holds even for the thousand-digit entry, which must be
            // quoted by its start and end in "…»".
            EXPECT_LE(std::string(e.what()).size(), 300u) << c.caso << ": mensaje largo: " << e.what();
            EXPECT_EQ(e.campo, c.campo) << c.caso;
        }
    }
}

// Entries a month cannot have are refused with the entry's caption and range:
// hours above the most the scale lets a slip have, more days of absence than
// the slip's month has, a fraction of a child. What is possible still reads.
TEST(Calcular, LoQueUnMesNoPuedeTenerSeRechazaConSuRango) {
    // The checkbox is set so that the child count is read at all.
    const auto hijos = [](const char* n) {
        datosdocente d = cargo("971");
        d.hijos = true;
        d.cantidadhijos = n;
        return d;
    };
    // periodo sets the month that bounds the days. The expectations give 30 or 31 days by month
    // and 28 or 29 in February under the Gregorian rule, where century years are leap only when
    // divisible by 400. Without a month the bound is 31.
    const auto dias = [](const char* n, const char* periodo) {
        datosdocente d = cargo("971");
        d.dinasist = n;
        d.periodo = periodo;
        return d;
    };
    const struct {
        const char* caso;
        datosdocente datos;
        const char* mensaje;  // empty when it reads
    } casos[] = {
        {"100 000 horas de nivel medio", horas(categoria::horasmedio, "100000"),
         "El dato «Número de horas N. Medio» no es válido («100000»): escriba un número de horas entre 0 y 120, "},
        {"120,5 horas de nivel superior", horas(categoria::horassup, "120,5"),
         "El dato «Número de horas N. Superior» no es válido («120,5»): escriba un número de horas entre 0 y 120, "},
        {"120 horas de nivel medio", horas(categoria::horasmedio, "120"), ""},
        {"121 horas con código 06", con(horas(categoria::horasmedio, "10"), [](datosdocente& d) { d.numhorascod06 = "121"; }),
         "«Número de horas con código 06» no es válido («121»): escriba un número de horas entre 0 y 120, "},
        {"200 horas con incentivo", con(horas(categoria::horassup, "10"), [](datosdocente& d) { d.numhorasincen = "200"; }),
         "«Número de horas con incentivo» no es válido («200»): escriba un número de horas entre 0 y 120, "},
        {"40 días en noviembre", dias("40", "2026-11"),
         "El dato «Inasistencias» no es válido («40»): escriba un número de días entre 0 y 30 (los días de noviembre "
         "de 2026), "},
        {"31 días en noviembre", dias("31", "2026-11"), "escriba un número de días entre 0 y 30 (los días de noviembre"},
        {"30 días en noviembre", dias("30", "2026-11"), ""},
        {"31 días en octubre", dias("31", "2026-10"), ""},
        {"29 días en febrero de 2026", dias("29", "2026-02"), "entre 0 y 28 (los días de febrero de 2026)"},
        {"29 días en febrero de 2028", dias("29", "2028-02"), ""},
        {"29 días en febrero de 2100", dias("29", "2100-02"), "entre 0 y 28 (los días de febrero de 2100)"},
        {"29 días en febrero de 2000", dias("29", "2000-02"), ""},
        {"31 días sin mes", dias("31", ""), ""},
        {"32 días sin mes", dias("32", ""), "El dato «Inasistencias» no es válido («32»): escriba un número de días entre 0 y 31, "},
        {"días negativos", dias("-1", "2026-11"), "«Inasistencias» no es válido («-1»): escriba un número de días entre 0 y 30"},
        {"medio día", dias("0,5", "2026-11"), ""},
        {"1,5 hijos", hijos("1,5"), "El dato «Hijos» no es válido («1,5»): escriba una cantidad entera entre 0 y 255."},
        {"2,5 hijos", hijos("2,5"), "El dato «Hijos» no es válido («2,5»): escriba una cantidad entera entre 0 y 255."},
        {"3,5 hijos diferenciados", con(cargo("971"), [](datosdocente& d) { d.hijosdisc = true; d.cantidadhijosdisc = "3,5"; }),
         "El dato «Hijos Diferenc» no es válido («3,5»): escriba una cantidad entera entre 0 y 255."},
        {"2,0 hijos", hijos("2,0"), ""},
        {"255 hijos", hijos("255"), ""},
    };
    // Only the reading step runs here; the range checks happen before any amount is computed.
    for (const auto& c : casos) {
        try {
            (void)leerentradas(c.datos, ejemplos::escala(), ',');
            // Reaching this line means the entry was accepted, which passes only when no message
            // was expected.
            EXPECT_STREQ(c.mensaje, "") << c.caso << ": se aceptó";
        } catch (const errorentrada& e) {
            EXPECT_NE(std::string(e.what()).find(c.mensaje), std::string::npos) << c.caso << ": " << e.what();
            // An exception on a case expected to read fails here, since its empty mensaje is found
            // in any text by the previous check.
            EXPECT_NE(std::string(c.mensaje), "") << c.caso << ": " << e.what();
        }
    }
    // "2,0" is accepted because its value is a whole number, and it is read as the integer 2.
    EXPECT_EQ(leerentradas(hijos("2,0"), ejemplos::escala(), ',').cantidadhijos, 2);
}

// Entries outside the chosen category are not read at all.
TEST(Calcular, SoloLeeLosDatosDeLaCategoria) {
    // The cargo example keeps its own entries valid while every hours, transport and children
    // entry holds garbage. The hours case does the reverse.
    datosdocente d = ejemplos::cargo604().datos;
    d.numerohorasmed = d.numhorascod06 = d.numhorasincen = d.numhorascod113 = "basura";
    d.cantkm = d.cantidadhijos = d.cantidadhijosdisc = "basura";
    EXPECT_NO_THROW(calcular(d, ejemplos::escala(), ','));
    datosdocente h = horas(categoria::horasmedio, "10");
    h.punbas = h.jorcom = h.proljor = h.tardif = "basura";
    EXPECT_NO_THROW(calcular(h, ejemplos::escala(), ','));
}

}  // namespace

// The boundary cases above were worked out on the built-in scale: there they
// sit on their boundaries. A scale that moved them would fail here, by name,
// rather than leave a case that no longer tests its boundary.
TEST(EscalaDeLasPruebas, LosCasosLimiteSiguenEnSuLimite) {
    // Defined outside the anonymous namespace; the scale's name and effective date are pinned so a
    // swapped scale is reported by name.
    const escalasalarial& e = ejemplos::escala();
    EXPECT_EQ(e.nombre, "Escala de referencia");
    EXPECT_EQ(e.vigentedesde, "2008-01-01");
    // 300 km stay below the travel cap and 301 reach it.
    const double porkm = e.valor(escala::pesosporkm) * e.valor(escala::semanaspormes);
    EXPECT_LT(300 * porkm, e.valor(escala::topetransporte));
    EXPECT_GE(301 * porkm, e.valor(escala::topetransporte));
    // 7,5 hours of the secondary level: a product whose decimal value ends in
    // a half ten-thousandth, which the double holds just below.
    const double asignacion = 7.5 * e.valor(escala::nivelmedio.puntosporhora) * e.valor(escala::valorpunto);
    // textoreal shows the decimal ending in a half ten-thousandth. importe::desdereal, converting
    // the stored double that lies just below it, gives 240.1987, the value the 7,5-hour case
    // expects.
    EXPECT_EQ(textoreal(asignacion, '.'), "240.19875");
    EXPECT_EQ(importe::desdereal(asignacion).texto('.'), "240.1987");
    // The tarea diferenciada of the exactly-1040 case makes the estimated net
    // the guaranteed minimum itself.
    EXPECT_EQ(e.valor(escala::minimogarantizado), 1040);
}
