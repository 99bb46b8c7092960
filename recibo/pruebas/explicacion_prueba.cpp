// "¿Cómo se calculó?": the explanation of every receipt row and total, written
// from the record of the calculation.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calcular.h"
#include "ejemplos.h"
#include "recibo.h"

namespace haberes {
namespace {

// The receipt of the facts with every row and total explained.
recibo explicado(const datosdocente& datos, char separador) {
    // Reads the typed facts into numbers with the built-in scale and the caller's separator; the
    // same separator goes to armarrecibo, so amounts and explanations print with it.
    const datosleidos leidos = leerentradas(datos, ejemplos::escala(), separador);
    // A new record for each receipt, so the explanations come only from the calculation made just
    // below.
    registro traza;
    // Passing the record makes calcular note its steps; armarrecibo writes every row's and total's
    // explanation from those notes, and with no record it leaves them empty (see
    // SoloCuandoSePide).
    const liquidacion liq = calcular(leidos, ejemplos::escala(), &traza);
    return armarrecibo(datos, leidos, liq, ejemplos::escala(), separador, &traza);
}

// A position of 991 points whose estimated net lies a hair above 972,63955.
datosdocente minimo972() {
    // Starts from a 991-point position and changes the fields in the lambda. Together they give
    // the estimated net 972,6395500000001 that the "172" case expects, so 1040 minus it lands just
    // under 67,36045 and rounds down to 67,3604.
    return ejemplos::con(ejemplos::cargo("991"), [](datosdocente& d) {
        d.antig = 80;
        d.hijosdisc = d.conyuge = true;
        d.cantidadhijosdisc = "40";
        d.dinasist = "1";
        d.Osplad = d.APORTEJUB = d.ULDEP = d.Seguro3011 = true;
    });
}

// Returns the first used row with code `cod`, or nullptr when no used row has it.
// TopesReglasYPasos checks for nullptr; the later tests read the row directly and expect it to be
// there.
const renglon* buscar(const recibo& r, const std::string& cod) {
    // Rows from `usados` on are empty, so only the first `usados` rows are searched.
    for (int i = 0; i < r.usados; ++i)
        if (r.renglones[i].cod == cod) return &r.renglones[i];
    return nullptr;
}

using ejemplos::cargo;
using ejemplos::con;
using ejemplos::horas;

// Position 604: every row in its order, each with its exact explanation, and the four total texts.
// Example: 3146 points × 0,495 gives 1557,27, and 30 % of that gives the antigüedad 467,181.
TEST(Explicacion, CadaFilaYTotalDelCargo604) {
    const recibo r = explicado(ejemplos::cargo604().datos, ',');
    // One expected row: its code and its explanation, listed in the order the receipt must show
    // them.
    const struct {
        const char* cod;
        std::string explicacion;
    } filas[] = {
        {"001", "3146 puntos × $ 0,495 por punto = $ 1557,27"},
        {"010", "30 % de (asignación $ 1557,27 + tarea diferenciada $ 0 + jornadas $ 0) = $ 467,181"},
        {"078", "ubicación «" + ejemplos::zona(2) + "»: 40 % de la asignación $ 1557,27 = $ 622,908"},
        {"006",
         "tabla del art. 2 y 3, banda «" + ejemplos::banda(30) + "», columna de menos de 620 puntos de jornada completa y "
         "más de 2220 puntos básicos (cargo de 3146 puntos básicos y 0 puntos de jornada completa): $ 0"},
        {"014", "7 % del adicional art. 2 y 3 $ 0 = $ 0"},
        {"084", "cargo con menos de 600 puntos de jornada completa: $ 110"},
        {"113", "cargo con menos de 600 puntos de jornada completa: $ 100"},
        {"188",
         "7 % de (zona $ 622,908 + antigüedad $ 467,181 + jornadas $ 0 + asignación $ 1557,27 + tarea "
         "diferenciada $ 0) = 185,31513, redondeado a $ 185,3151"},
        {"505", "3 % del remunerativo $ 2832,6741 = 84,980223, redondeado a $ 84,9802"},
        {"502", "16 % del remunerativo $ 2832,6741 = 453,227856, redondeado a $ 453,2279"},
        {"332",
         "2 % de (remunerativo $ 2832,6741 + incentivo de Nación $ 110) = 58,853482, redondeado a $ 58,8535"},
    };
    // Stops the test when the row count differs, so the loop below never reads past the table of
    // expected rows.
    ASSERT_EQ(r.usados, static_cast<int>(std::size(filas)));
    for (int i = 0; i < r.usados; ++i) {
        // Comparing the code at each position checks the order of the rows as well as their
        // presence.
        EXPECT_EQ(r.renglones[i].cod, filas[i].cod) << "fila " << i;
        EXPECT_EQ(r.renglones[i].explicacion, filas[i].explicacion) << "cargo 604, fila " << filas[i].cod;
    }
    // 1557,27 + 467,181 + 185,3151 + 622,908 add up to the remunerative 2832,6741; the 110 and 100
    // from Nación bring the total to 3042,6741. Rows "006" and "014", both $ 0, are not part of
    // this sum.
    EXPECT_EQ(r.explicacionthaberes,
              "asignación $ 1557,27 + antigüedad $ 467,181 + plus productividad $ 185,3151 + zona $ 622,908 + "
              "incentivo de Nación $ 110 + negro de Nación $ 100 = $ 3042,6741");
    // 84,9802 + 453,2279 + 58,8535 = 597,0616; each term is a deduction already rounded to four
    // decimals.
    EXPECT_EQ(r.explicaciontdescuentos,
              "IOSPER $ 84,9802 + Aporte jubilatorio $ 453,2279 + ULDEP $ 58,8535 = $ 597,0616");
    // 3042,6741 − 597,0616 = 2445,6125; the operator is the minus sign "−", not a hyphen.
    EXPECT_EQ(r.explicacionliquido, "total de haberes $ 3042,6741 − total de descuentos $ 597,0616 = $ 2445,6125");
    // The base the three deductions are levied on names its zero terms too, and subtracts the
    // absence adjustment.
    EXPECT_EQ(r.explicacionremunerativo,
              "plus productividad $ 185,3151 + productividad $ 0 + adicional art. 2 y 3 $ 0 + antigüedad "
              "$ 467,181 + zona $ 622,908 + jornadas $ 0 + asignación $ 1557,27 + tarea diferenciada $ 0 − "
              "reajuste por inasistencias $ 0 = $ 2832,6741");
}

// A capped item says so, a fixed item names the rule that chose it, an item
// made of several steps shows each, and a real just below a half shows why it
// rounded down.
TEST(Explicacion, TopesReglasYPasos) {
    // Each case: a label for failure messages, the facts, the code of the row to find and its full
    // expected explanation. Example of a cap: 301 km × 0,13472 × 4 = 162,20288, capped at 161,8.
    // For the 25 incentive hours, 25 × 9,166 = 229,15 is capped at 220, and the quantity shows 24.
    const struct {
        const char* caso;
        datosdocente datos;
        const char* cod;
        std::string explicacion;
    } casos[] = {
        {"incentivo de 25 horas de nivel superior",
         con(horas(categoria::horassup, "10"), [](datosdocente& d) { d.numhorasincen = "25"; }), "084",
         "La cantidad muestra 24 horas, las que cubre el tope, y no las 25 ingresadas: 25 horas × $ 9,166 por hora "
         "= $ 229,15; tope $ 220"},
        {"25 horas con código 06 de nivel medio",
         con(horas(categoria::horasmedio, "10"), [](datosdocente& d) { d.numhorascod06 = "25"; }), "006",
         "25 horas con código 06, tope 20 horas: 20 horas × $ 9,4 por hora = $ 188"},
        {"301 km",
         con(cargo("971"), [](datosdocente& d) { d.transporte = true; d.cantkm = "301"; }), "029",
         "301 km por semana × $ 0,13472 por km × 4 semanas por mes = $ 162,20288; tope $ 161,8"},
        {"620 puntos de jornada completa", cargo("2500", "620"), "084",
         "cargo con 600 puntos de jornada completa o más: $ 220"},
        {"columna de jornada, banda 40 %",
         con(cargo("2500", "620"), [](datosdocente& d) { d.antig = 40; }), "006",
         "tabla del art. 2 y 3, banda «" + ejemplos::banda(40) + "», columna de 620 puntos de jornada completa o más y "
         "más de 971 puntos básicos (cargo de 2500 puntos básicos y 620 puntos de jornada completa): $ 400"},
        {"columna de 972 a 1169 puntos, sin banda elegida", cargo("1000"), "006",
         "tabla del art. 2 y 3, sin banda de antigüedad elegida (vale como banda «" + ejemplos::banda(0) + "», 0 %), "
         "columna de menos de 620 puntos de jornada completa y "
         "más de 971 puntos y hasta 1169 puntos básicos (cargo de 1000 puntos básicos y 0 puntos de jornada "
         "completa): $ 80"},
        {"jornada completa y prolongación", cargo("1942", "669", "300"), "052",
         "jornada completa: 669 puntos × $ 0,5993 por punto = $ 400,9317; prolongación de jornada: 300 puntos × "
         "$ 0,5993 por punto = $ 179,79; jornada completa $ 400,9317 + prolongación de jornada $ 179,79 = "
         "$ 580,7217"},
        {"cuatro días de inasistencia", con(cargo("1000"), [](datosdocente& d) { d.dinasist = "4"; }), "440",
         "4 días de inasistencia, más de 3 días, descuentan todo el plus productividad: $ 34,65"},
        {"dos días de inasistencia, el doble queda bajo la mitad",
         con(cargo("971"), [](datosdocente& d) { d.antig = 15; d.dinasist = "2"; }), "440",
         "2 días de inasistencia: 50 % del plus productividad $ 38,6919 = 19,34595; en la computadora el producto "
         "queda apenas por debajo de 19,34595, y se redondea a "
         "$ 19,3459"},
        {"7,5 horas de nivel medio", horas(categoria::horasmedio, "7,5"), "001",
         "7,5 horas × 64,7 puntos por hora × $ 0,495 por punto = 240,19875; en la computadora el producto queda "
         "apenas por debajo de 240,19875, y se redondea a $ 240,1987"},
        {"15 % de $ 1290,465, el producto apenas bajo la mitad", con(cargo("2607"), [](datosdocente& d) { d.antig = 15; }),
         "010",
         "15 % de (asignación $ 1290,465 + tarea diferenciada $ 0 + jornadas $ 0) = 193,56975; en la computadora el "
         "producto queda apenas por debajo de 193,56975, y se redondea a $ 193,5697"},
        {"mínimo con el neto estimado apenas sobre 972,63955", minimo972(), "172",
         "Con cifras intermedias estimadas, sin redondear salvo donde se dice: "
         "zona estimada: zona $ 0 × 1,07 = $ 0; descuento estimado: 19,6 % de (remunerativo $ 1298,4875 − adicional "
         "art. 2 y 3 $ 345 − productividad $ 24,15 − zona estimada $ 0) = 182,15015; haberes de bolsillo estimados: "
         "asignación $ 490,545 + antigüedad $ 392,436 + tarea diferenciada $ 0 + jornadas $ 0 + plus productividad "
         "$ 61,8087 + incentivo de Nación $ 110 + negro de Nación $ 100 = $ 1154,7897; neto estimado: haberes de "
         "bolsillo estimados $ 1154,7897 − "
         "descuento estimado $ 182,15015 = 972,6395500000001; el neto estimado no llega al mínimo garantizado: "
         "mínimo garantizado $ 1040 − neto estimado $ 972,6395500000001 = 67,3604499999999; en la computadora el "
         "valor de neto estimado queda apenas por encima de 972,63955, y el resultado apenas por debajo de "
         "67,36045, que se redondea a $ 67,3604"},
        {"puntos de tarea diferenciada con 6 decimales", con(cargo("1000"), [](datosdocente& d) { d.tardif = "82,647676"; }),
         "016",
         "los puntos se escribieron con más de 4 decimales y se redondearon a 4 al leerlos: 82,6477 puntos × "
         "$ 0,495 por punto = 40,9106115, redondeado a $ 40,9106"},
        {"mínimo del cargo 750 con familia", ejemplos::cargo750hijos().datos, "172",
         "Con cifras intermedias estimadas, sin redondear salvo donde se dice: "
         "zona estimada: zona $ 0 × 1,07 = $ 0; descuento estimado: 19,6 % de (remunerativo $ 599,8902 − "
         "adicional art. 2 y 3 $ 80 − productividad $ 5,6 − zona estimada $ 0) = 100,80087920000001; haberes de "
         "bolsillo estimados: asignación $ 480,645 + antigüedad $ 0 + tarea diferenciada $ 0 + jornadas $ 0 + plus "
         "productividad $ 33,6452 + incentivo de Nación $ 110 + negro de Nación $ 100 = $ 724,2902; neto estimado: "
         "haberes de bolsillo estimados $ 724,2902 − descuento estimado $ 100,80087920000001 = 623,4893208; el neto estimado no "
         "llega al mínimo garantizado: mínimo garantizado $ 1040 − neto estimado $ 623,4893208 = 416,5106792, "
         "redondeado a $ 416,5107"},
        {"hijos del cargo 750 con familia", ejemplos::cargo750hijos().datos, "1001",
         "suma para el salario por hijo: asignación $ 480,645 + adicional art. 2 y 3 $ 80 + productividad $ 5,6 + "
         "jornadas $ 0 + tarea diferenciada $ 0 + antigüedad $ 0 + plus productividad $ 33,6452 + adicional para "
         "mínimo $ 416,5107 + zona $ 0 + incentivo de Nación $ 110 + negro de Nación $ 100 = $ 1226,4009; suma para "
         "el salario por hijo $ 1226,4009 hasta $ 1900: 2 hijos × $ 75 por hijo = $ 150"},
        {"familia numerosa",
         con(cargo("971"), [](datosdocente& d) {
             // Both kinds of children are set, so the count is 2 + 1 = 3; that reaches the "3
             // hijos o más" rule of row "1003".
             d.hijos = d.hijosdisc = true;
             d.cantidadhijos = "2";
             d.cantidadhijosdisc = "1";
         }),
         "1003", "3 hijos contados, 3 hijos o más: $ 3"},
        {"cónyuge", ejemplos::cargo750hijos().datos, "1010", "cónyuge: $ 15"},
    };
    // Each case is built by explicado, so each gets a fresh record.
    for (const auto& c : casos) {
        const recibo r = explicado(c.datos, ',');
        const renglon* fila = buscar(r, c.cod);
        // Ends the test at the first missing row, so the next line never dereferences nullptr.
        ASSERT_NE(fila, nullptr) << c.caso << ": no hay fila " << c.cod;
        EXPECT_EQ(fila->explicacion, c.explicacion) << c.caso << ", fila " << c.cod;
    }
}

// Position 971 alone, with no deduction chosen: no deduction rows, so the deductions total reads
// "nada que sumar", and the net equals the haberes 1226,4009.
TEST(Explicacion, TotalSinNadaQueSumar) {
    const recibo r = explicado(cargo("971"), ',');
    EXPECT_EQ(r.explicaciontdescuentos, "nada que sumar: $ 0");
    EXPECT_EQ(r.explicacionliquido, "total de haberes $ 1226,4009 − total de descuentos $ 0 = $ 1226,4009");
}

// With '.' only the decimal separator changes, both in amounts and in intermediate values such as
// 84.980223; the wording stays the same.
TEST(Explicacion, NumerosConElSeparadorRegional) {
    const recibo r = explicado(ejemplos::cargo604().datos, '.');
    EXPECT_EQ(buscar(r, "505")->explicacion, "3 % del remunerativo $ 2832.6741 = 84.980223, redondeado a $ 84.9802");
    EXPECT_EQ(buscar(r, "001")->explicacion, "3146 puntos × $ 0.495 por punto = $ 1557.27");
}

// A receipt on another scale names it, prints its rates and explains with its
// values: nothing of the built-in scale is left in the receipt.
TEST(Explicacion, CitaLaEscalaConQueSeCalculo) {
    const datosdocente datos = ejemplos::cargo604().datos;
    // The test scale is used to read, to calculate and to build the receipt, so no step mixes in
    // the built-in scale.
    const datosleidos leidos = leerentradas(datos, ejemplos::escaladeprueba(), ',');
    registro traza;
    const liquidacion liq = calcular(leidos, ejemplos::escaladeprueba(), &traza);
    const recibo r = armarrecibo(datos, leidos, liq, ejemplos::escaladeprueba(), ',', &traza);
    EXPECT_EQ(r.escala, "Escala de prueba (vigente desde 2030-05-01)");
    // The test scale pays 0,6 per point, so 3146 × 0,6 = 1887,6.
    EXPECT_EQ(buscar(r, "001")->explicacion, "3146 puntos × $ 0,6 por punto = $ 1887,6");
    // The rate of row "505" is 5 % on this scale, both in its quantity cell and at the start of
    // its explanation.
    EXPECT_EQ(buscar(r, "505")->cantidad, "5 %");
    EXPECT_EQ(buscar(r, "505")->explicacion.substr(0, 4), "5 % ");
    // explicado always uses the built-in scale, so the same facts name that scale.
    EXPECT_EQ(explicado(datos, ',').escala, "Escala de referencia (vigente desde 2008-01-01)");
}

// Without the record the receipt carries no explanation; recording changes no
// amount, and a record used again holds only its last calculation.
TEST(Explicacion, SoloCuandoSePide) {
    const datosdocente datos = ejemplos::cargo604().datos;
    const datosleidos leidos = leerentradas(datos, ejemplos::escala(), ',');
    // Without the record argument, calcular and armarrecibo default to nullptr and take no notes.
    const liquidacion liq = calcular(leidos, ejemplos::escala());
    const recibo simple = armarrecibo(datos, leidos, liq, ejemplos::escala(), ',');
    for (int i = 0; i < simple.usados; ++i)
        EXPECT_EQ(simple.renglones[i].explicacion, "") << "fila " << simple.renglones[i].cod;
    // The four texts joined are empty only if each one is empty.
    EXPECT_EQ(simple.explicacionthaberes + simple.explicaciontdescuentos + simple.explicacionliquido +
                  simple.explicacionremunerativo,
              "");

    registro traza;
    // First fills the record with a different example (cargo750hijos), to show below that reusing
    // the record keeps none of it.
    calcular(leerentradas(ejemplos::cargo750hijos().datos, ejemplos::escala(), ','), ejemplos::escala(), &traza);
    // Recording changes no amount: the result with the record equals `liq`, calculated without
    // one.
    EXPECT_EQ(calcular(leidos, ejemplos::escala(), &traza), liq);
    // The receipt is built from the untraced `liq` but the reused record; its explanations come
    // from the record.
    const recibo reusado = armarrecibo(datos, leidos, liq, ejemplos::escala(), ',', &traza);
    const recibo nuevo = explicado(datos, ',');
    // Equal explanations to a fresh record mean the record keeps only its last calculation.
    for (int i = 0; i < nuevo.usados; ++i)
        EXPECT_EQ(reusado.renglones[i].explicacion, nuevo.renglones[i].explicacion)
            << "fila " << nuevo.renglones[i].cod;
    EXPECT_EQ(reusado.explicacionthaberes, nuevo.explicacionthaberes);
}

}  // namespace
}  // namespace haberes
