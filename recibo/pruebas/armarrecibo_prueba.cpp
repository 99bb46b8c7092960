// The receipt rows, header and totals built from a finished calculation.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "calcular.h"
#include "ejemplos.h"
#include "recibo.h"
#include "renglones.h"

namespace haberes {
namespace {

// Builds an amount from ten-thousandths of a peso, the unit importe counts in. For example,
// dm(15572700) prints as "$1557,27".
importe dm(std::int64_t diezmilesimos) { return importe::desdediezmilesimos(diezmilesimos); }

// The receipt of the facts, read as the calculation reads them, with the
// amounts of the case.
recibo armar(const datosdocente& datos, const liquidacion& liq, char separador) {
    // The liquidacion is handed in, not computed, so each test sets only the amounts it checks.
    // Amounts left unset print as "$ 0", as rows 006 and 014 do in the first case.
    return armarrecibo(datos, leerentradas(datos, ejemplos::escala(), separador), liq, ejemplos::escala(), separador);
}

// Marks a cell that must be empty, such as the deductions cell of an earnings row.
const std::optional<std::string> oculto = std::nullopt;

// One expected receipt row, given as the texts of its cells. A nullopt cell must be empty in the
// receipt too.
struct filaesperada {
    std::string cod;
    std::optional<std::string> cantidad;
    std::string descripcion;
    std::optional<std::string> haber;
    std::optional<std::string> descuento;
};

// Compares every used row cell by cell and checks that the rest of the grid
// is empty.
void comparar(const recibo& obtenido, const std::vector<filaesperada>& esperadas,
              const std::string& caso) {
    // ASSERT leaves the function when the count differs, so the cell checks below run only when
    // the receipt has exactly the rows expected.
    ASSERT_EQ(obtenido.usados, static_cast<int>(esperadas.size())) << caso << ": usados";
    for (std::size_t i = 0; i < esperadas.size(); ++i) {
        const renglon& fila = obtenido.renglones[i];
        const filaesperada& esperada = esperadas[i];
        // Every failure message names the case, the row index and the expected code, so a wrong
        // cell can be found among many rows.
        const std::string donde = caso + ", fila " + std::to_string(i) + " (" + esperada.cod + ")";
        EXPECT_EQ(fila.cod, esperada.cod) << donde << ": cod";
        EXPECT_EQ(fila.cantidad, esperada.cantidad) << donde << ": cantidad";
        EXPECT_EQ(fila.descripcion, esperada.descripcion) << donde << ": descripcion";
        EXPECT_EQ(fila.haber, esperada.haber) << donde << ": haber";
        EXPECT_EQ(fila.descuento, esperada.descuento) << donde << ": descuento";
    }
    // The rows from usados up to filasrecibo must be blank in every cell. A row written past the
    // count would fail here.
    for (int i = obtenido.usados; i < filasrecibo; ++i) {
        const renglon& fila = obtenido.renglones[i];
        const std::string donde = caso + ", fila sin usar " + std::to_string(i);
        EXPECT_EQ(fila.cod, "") << donde;
        EXPECT_EQ(fila.descripcion, "") << donde;
        EXPECT_FALSE(fila.cantidad || fila.haber || fila.descuento) << donde;
    }
}

// The codes of the used rows, in receipt order. Comparing this list checks at once which rows
// appear and in what order.
std::vector<std::string> codigos(const recibo& obtenido) {
    std::vector<std::string> lista;
    for (int i = 0; i < obtenido.usados; ++i) lista.push_back(obtenido.renglones[i].cod);
    return lista;
}

const renglon* buscar(const recibo& obtenido, const std::string& cod) {
    for (int i = 0; i < obtenido.usados; ++i)
        if (obtenido.renglones[i].cod == cod) return &obtenido.renglones[i];
    return nullptr;
}

// Position 604 with 30 %, zone 2 and three deductions.
datosdocente datosejemploA() { return ejemplos::cargo604().datos; }

// The figures add up: 15572700 + 4671810 + 6229080 + 1100000 + 1000000 + 1853151 = 30426741 for
// earnings. Deductions are 849802 + 4532279 + 588535 = 5970616, and the net is 30426741 − 5970616
// = 24456125. IOSPER is 3 % of remunerativo: 28326741 × 0.03 ≈ 849802.
liquidacion liquidacionejemploA() {
    liquidacion liq;
    liq.asignacion = dm(15572700);
    liq.antiguedad = dm(4671810);
    // Row 078 prints "40 %", taken from this field, although the facts give zone 2.
    liq.zonapct = 40;
    liq.zonaimporte = dm(6229080);
    liq.incentivonacion = dm(1100000);
    liq.cod113 = dm(1000000);
    liq.plusproductividad = dm(1853151);
    liq.remunerativo = dm(28326741);
    liq.desciosper = dm(849802);
    liq.descaportejub = dm(4532279);
    liq.desculdep = dm(588535);
    liq.totalhaberes = dm(30426741);
    liq.totaldescuentos = dm(5970616);
    liq.liquido = dm(24456125);
    return liq;
}

// Amounts print with their trailing zeros dropped: 4671810 becomes "$ 467,181" and 1100000 becomes
// "$ 110". In these expectations, row 001 is the only amount written with no space after the "$".
TEST(ArmarRecibo, Cargo604ConComaDecimal) {
    const recibo r = armar(datosejemploA(), liquidacionejemploA(), ',');
    comparar(r,
             {
                 {"001", "1", "Asign. de la categoría", "$1557,27", oculto},
                 {"010", "30 %", "Antigüedad", "$ 467,181", oculto},
                 {"078", "40 %", "As. por zona", "$ 622,908", oculto},
                 {"006", "", "Adic. Art 2 y 3 Dcrto 5863/05", "$ 0", oculto},
                 {"014", "0,7", "Product Dcrto 5863/05", "$ 0", oculto},
                 {"084", "", "Incentivo de Nación", "$ 110", oculto},
                 {"113", "", "Negro de Nación", "$ 100", oculto},
                 {"188", "7.0", "Plus Productividad", "$ 185,3151", oculto},
                 {"505", "3 %", "IOSPER", oculto, "$ 84,9802"},
                 {"502", "16 %", "Aporte Jub.", oculto, "$ 453,2279"},
                 {"332", "2 %", "ULDEP", oculto, "$ 58,8535"},
             },
             ejemplos::cargo604().nombre);
    EXPECT_EQ(r.docente, "Perez Ana");
    EXPECT_EQ(r.titulonumcargo, "Código del cargo");
    EXPECT_EQ(r.numcargo, "604");
    EXPECT_EQ(r.punbasicos, "3146");
    EXPECT_EQ(r.carsel, " ASESOR PEDAGOGICO");
    EXPECT_TRUE(r.muestrapuntos);
    // The totals keep all four decimals of ten-thousandths: 30426741 prints as "$ 3042,6741".
    EXPECT_EQ(r.thaberes, "$ 3042,6741");
    EXPECT_EQ(r.tdescuentos, "$ 597,0616");
    EXPECT_EQ(r.liquido, "$ 2445,6125");
}

// The regional separator reaches amounts and row "014" only; "7.0", "0,6" and
// "4,5" are fixed texts.
TEST(ArmarRecibo, PuntoDecimalSoloEnLoQueSigueLaConfiguracion) {
    // Ticking Ley4035 and cajacomp adds rows 504 and 512. The expected code list puts 504 between
    // 502 and 332 and puts 512 after 332, which is the receipt's order rather than the order the
    // ticks were set.
    datosdocente datos = datosejemploA();
    datos.Ley4035 = true;
    datos.cajacomp = true;
    liquidacion liq = liquidacionejemploA();
    liq.descley4035 = dm(169960);
    liq.desccajacomp = dm(1274703);
    const recibo r = armar(datos, liq, '.');
    EXPECT_EQ(r.renglones[0].haber, "$1557.27");
    EXPECT_EQ(r.renglones[1].haber, "$ 467.181");
    EXPECT_EQ(buscar(r, "014")->cantidad, "0.7");
    EXPECT_EQ(buscar(r, "188")->cantidad, "7.0");
    EXPECT_EQ(buscar(r, "504")->cantidad, "0,6 %");
    // With '.' as separator, 169960 prints as "$ 16.996", while the rate "0,6 %" keeps its comma.
    EXPECT_EQ(buscar(r, "504")->descuento, "$ 16.996");
    EXPECT_EQ(buscar(r, "512")->cantidad, "4,5 %");
    EXPECT_EQ(r.thaberes, "$ 3042.6741");
    EXPECT_EQ(r.tdescuentos, "$ 597.0616");
    EXPECT_EQ(r.liquido, "$ 2445.6125");
    EXPECT_EQ(codigos(r), (std::vector<std::string>{"001", "010", "078", "006", "014", "084",
                                                    "113", "188", "505", "502", "504", "332",
                                                    "512"}));
}

// A position with every supplement box at "0", whose receipt shows no deduction rows. Most tests
// change one or a few of its fields.
datosdocente posicionsinnada() {
    datosdocente datos;
    datos.Docente = "Gomez Luis";
    datos.categoria = categoria::cargo;
    datos.codigocargo = "750";
    datos.cargox = " BIBLIOTECARIO";
    datos.puntosbasicos = "971";
    datos.punbas = "971";
    datos.jorcom = "0";
    datos.proljor = "0";
    datos.tardif = "0";
    return datos;
}

// Row 188 is shown at "$ 0" even with nothing set, and 800000 and 56000 print as "$ 80" and "$
// 5,6".
TEST(ArmarRecibo, PosicionSinSuplementosConYSinIncentivo) {
    liquidacion liq;
    liq.asignacion = dm(4806450);
    liq.adicart23 = dm(800000);
    liq.productividad = dm(56000);
    liq.incentivonacion = dm(1100000);
    liq.cod113 = dm(1000000);
    const recibo con = armar(posicionsinnada(), liq, ',');
    EXPECT_EQ(codigos(con),
              (std::vector<std::string>{"001", "006", "014", "084", "113", "188"}));
    EXPECT_EQ(buscar(con, "006")->haber, "$ 80");
    EXPECT_EQ(buscar(con, "014")->haber, "$ 5,6");
    EXPECT_EQ(buscar(con, "188")->haber, "$ 0");

    // With opincentivo cleared and the incentive amount at 0, row 084 drops out and the other rows
    // keep their order.
    datosdocente sinincentivo = posicionsinnada();
    sinincentivo.opincentivo = false;
    liq.incentivonacion = importe();
    const recibo sin = armar(sinincentivo, liq, ',');
    comparar(sin,
             {
                 {"001", "1", "Asign. de la categoría", "$480,645", oculto},
                 {"006", "", "Adic. Art 2 y 3 Dcrto 5863/05", "$ 80", oculto},
                 {"014", "0,7", "Product Dcrto 5863/05", "$ 5,6", oculto},
                 {"113", "", "Negro de Nación", "$ 100", oculto},
                 {"188", "7.0", "Plus Productividad", "$ 0", oculto},
             },
             "sin incentivo");
}

// The count goes to numerohorassup for horassup. Any other category writes it to numerohorasmed.
datosdocente horas(categoria cat, const std::string& cantidad) {
    datosdocente datos;
    datos.Docente = "Ruiz Eva";
    datos.categoria = cat;
    (cat == categoria::horassup ? datos.numerohorassup : datos.numerohorasmed) = cantidad;
    return datos;
}

TEST(ArmarRecibo, HorasDeNivelMedio) {
    datosdocente datos = horas(categoria::horasmedio, "12");
    datos.numhorascod06 = "25";
    datos.numhorasincen = "12";
    datos.numhorascod113 = "12";
    liquidacion liq;
    // 12 × 64.7 = 776.4, which the header prints as "776,4". Row 006 is typed as "25" and prints
    // "20", its cap for medium level.
    liq.puntoshoras = 12 * 64.7;
    liq.asignacion = dm(3843180);
    liq.adicart23 = dm(1880000);
    liq.incentivonacion = dm(440000);
    liq.cod113 = dm(400000);
    const recibo r = armar(datos, liq, ',');
    comparar(r,
             {
                 {"001", "12", "Hs. N. Medio", "$384,318", oculto},
                 {"006", "20", "Adic. Art 2 y 3 Dcrto 5863/05", "$ 188", oculto},
                 {"014", "0,7", "Product Dcrto 5863/05", "$ 0", oculto},
                 {"084", "12", "Incentivo de Nación", "$ 44", oculto},
                 {"113", "12", "Negro de Nación", "$ 40", oculto},
                 {"188", "7.0", "Plus Productividad", "$ 0", oculto},
             },
             "12 horas de nivel medio");
    EXPECT_EQ(r.titulonumcargo, "Cantidad de horas");
    EXPECT_EQ(r.numcargo, "12");
    EXPECT_EQ(r.punbasicos, "776,4");
    EXPECT_EQ(r.carsel, "Horas de nivel medio");
    EXPECT_FALSE(r.muestrapuntos);
}

TEST(ArmarRecibo, HorasConComaDecimal) {
    liquidacion liq;
    // 7.5 × 64.7 = 485.25, printed as "485,25" or "485.25" according to the separator. The
    // quantity itself appears as typed.
    liq.puntoshoras = 7.5 * 64.7;
    liq.asignacion = dm(2401987);
    const recibo coma = armar(horas(categoria::horasmedio, "7,5"), liq, ',');
    EXPECT_EQ(coma.renglones[0].cantidad, "7,5");
    EXPECT_EQ(coma.numcargo, "7,5");
    EXPECT_EQ(coma.punbasicos, "485,25");

    const recibo punto = armar(horas(categoria::horasmedio, "7.5"), liq, '.');
    EXPECT_EQ(punto.renglones[0].cantidad, "7.5");
    EXPECT_EQ(punto.punbasicos, "485.25");

    liquidacion sup;
    // 10 × 86.9 = 869 points, printed with no decimals.
    sup.puntoshoras = 10 * 86.9;
    const recibo superior = armar(horas(categoria::horassup, "10"), sup, ',');
    EXPECT_EQ(superior.renglones[0].descripcion, "Hs. N. Superior");
    EXPECT_EQ(superior.punbasicos, "869");
    EXPECT_EQ(superior.carsel, "Horas de nivel superior");
}

// Each hours quantity is written as typed below its cap and as the cap from
// the cap on.
TEST(ArmarRecibo, CantidadesDeHorasHastaSuTope) {
    // campo is a pointer to a member, so one table drives three different hour boxes.
    struct caso {
        categoria cat;
        std::string datosdocente::*campo;
        std::string cod;
        std::string tecleado;
        std::string esperado;
    };
    // The caps the rows show: 006 at 20 for medium and 15 for higher level, 084 at 30 and 24, 113
    // at 30 and 24. Below its cap a text is kept as typed, so "08" stays "08".
    const caso casos[] = {
        {categoria::horasmedio, &datosdocente::numhorascod06, "006", "19,5", "19,5"},
        {categoria::horasmedio, &datosdocente::numhorascod06, "006", "20", "20"},
        {categoria::horasmedio, &datosdocente::numhorascod06, "006", "20,5", "20"},
        {categoria::horasmedio, &datosdocente::numhorascod06, "006", "0", "0"},
        {categoria::horassup, &datosdocente::numhorascod06, "006", "14,99", "14,99"},
        {categoria::horassup, &datosdocente::numhorascod06, "006", "15", "15"},
        {categoria::horassup, &datosdocente::numhorascod06, "006", "40", "15"},
        {categoria::horasmedio, &datosdocente::numhorasincen, "084", "29,9", "29,9"},
        {categoria::horasmedio, &datosdocente::numhorasincen, "084", "31", "30"},
        {categoria::horassup, &datosdocente::numhorasincen, "084", "23", "23"},
        {categoria::horassup, &datosdocente::numhorasincen, "084", "24", "24"},
        {categoria::horassup, &datosdocente::numhorasincen, "084", "30", "24"},
        {categoria::horasmedio, &datosdocente::numhorascod113, "113", "08", "08"},
        {categoria::horasmedio, &datosdocente::numhorascod113, "113", "30", "30"},
        {categoria::horasmedio, &datosdocente::numhorascod113, "113", "100", "30"},
        {categoria::horassup, &datosdocente::numhorascod113, "113", "23,5", "23,5"},
        {categoria::horassup, &datosdocente::numhorascod113, "113", "25", "24"},
    };
    for (const caso& c : casos) {
        datosdocente datos = horas(c.cat, "40");
        // Writes the typed text through the member pointer into whichever box the case names.
        datos.*c.campo = c.tecleado;
        liquidacion liq;
        liq.incentivonacion = dm(10000);
        const recibo r = armar(datos, liq, ',');
        const renglon* fila = buscar(r, c.cod);
        const std::string nivel = c.cat == categoria::horassup ? "superior" : "medio";
        ASSERT_NE(fila, nullptr) << nivel << ", fila " << c.cod;
        EXPECT_EQ(fila->cantidad, c.esperado)
            << nivel << ", fila " << c.cod << ", tecleado \"" << c.tecleado << "\"";
    }
}

// Row 1003 counts every child: 2 ordinary plus 1 with a disability gives "3". Row 1010 has no
// quantity. The family rows follow the position's rows in code order 1001, 1002, 1003, 1010.
TEST(ArmarRecibo, AsignacionesFamiliares) {
    datosdocente datos = posicionsinnada();
    datos.hijos = true;
    datos.cantidadhijos = "2";
    datos.hijosdisc = true;
    datos.cantidadhijosdisc = "1";
    datos.conyuge = true;
    liquidacion liq;
    liq.salfamhijo = dm(1500000);
    liq.salfamhijodisc = dm(4000000);
    liq.familianumerosa = dm(30000);
    liq.salfamcony = dm(150000);
    const recibo r = armar(datos, liq, ',');
    EXPECT_EQ(codigos(r), (std::vector<std::string>{"001", "006", "014", "113", "188", "1001",
                                                    "1002", "1003", "1010"}));
    const std::vector<filaesperada> familia = {
        {"1001", "2", "Sal fam hijo", "$ 150", oculto},
        {"1002", "1", "Sal fam hijo diferenciado", "$ 400", oculto},
        {"1003", "3", "Familia numerosa", "$ 3", oculto},
        {"1010", oculto, "Sal fam Cony", "$ 15", oculto},
    };
    for (const filaesperada& esperada : familia) {
        const renglon* fila = buscar(r, esperada.cod);
        ASSERT_NE(fila, nullptr) << esperada.cod;
        EXPECT_EQ(fila->cantidad, esperada.cantidad) << esperada.cod << ": cantidad";
        EXPECT_EQ(fila->descripcion, esperada.descripcion) << esperada.cod;
        EXPECT_EQ(fila->haber, esperada.haber) << esperada.cod << ": haber";
        EXPECT_EQ(fila->descuento, std::nullopt) << esperada.cod << ": descuento";
    }
}

// A count left in a box whose tick was removed counts 0, also for "1003".
TEST(ArmarRecibo, CuentaSinMarcarNoSumaFamiliaNumerosa) {
    // Three ticked children are needed for row 1003. Here two ticked children plus three unticked
    // children with a disability give neither 1002 nor 1003.
    datosdocente datos = posicionsinnada();
    datos.hijos = true;
    datos.cantidadhijos = "2";
    datos.cantidadhijosdisc = "3";
    EXPECT_EQ(codigos(armar(datos, liquidacion(), ',')),
              (std::vector<std::string>{"001", "006", "014", "113", "188", "1001"}));
    datos.cantidadhijos = "3";
    EXPECT_EQ(buscar(armar(datos, liquidacion(), ','), "1003")->cantidad, "3");
}

// Row 440 sits in the deductions column, and its amount comes from reajuste: 22430 prints as "$
// 2,243".
TEST(ArmarRecibo, InasistenciasEnLaColumnaDeDescuentos) {
    datosdocente datos = posicionsinnada();
    datos.dinasist = "2";
    liquidacion liq;
    liq.reajuste = dm(22430);
    const recibo r = armar(datos, liq, ',');
    const renglon* fila = buscar(r, "440");
    ASSERT_NE(fila, nullptr);
    EXPECT_EQ(fila->cantidad, "2");
    EXPECT_EQ(fila->descripcion, "Reajuste cod. 188");
    EXPECT_EQ(fila->haber, std::nullopt);
    EXPECT_EQ(fila->descuento, "$ 2,243");
    // Absences ticked that reduce nothing leave no row.
    EXPECT_EQ(buscar(armar(datos, liquidacion(), ','), "440"), nullptr);
}

// Every row a position's receipt can show, both "052" rows and "172" among
// them, in the order of the receipt's table.
TEST(ArmarRecibo, ElReciboMasLargoMuestraCadaFilaDeSuCategoria) {
    // Every box is filled so that each row a position can show appears. The two "052" rows are
    // Jornada completa and Prol. de Jornada.
    datosdocente datos = posicionsinnada();
    datos.jorcom = "155";
    datos.proljor = "300";
    datos.tardif = "17";
    datos.antig = 120;
    datos.porcantig = "120 %";
    datos.zona = 4;
    datos.transporte = true;
    datos.cantkm = "10";
    datos.hijos = true;
    datos.cantidadhijos = "1";
    datos.hijosdisc = true;
    datos.cantidadhijosdisc = "2";
    datos.conyuge = true;
    datos.dinasist = "1,5";
    datos.Iosper = datos.Osplad = datos.APORTEJUB = datos.Ley4035 = datos.ULDEP =
        datos.cajacomp = datos.Seguro3011 = true;
    liquidacion liq;
    liq.jornadas = dm(2252250);
    liq.tareadiferenciada = dm(84150);
    liq.zonapct = 100;
    liq.incentivonacion = dm(1100000);
    liq.conminimo = true;
    liq.adicminimo = dm(1234567);
    liq.reajuste = dm(10000);
    const recibo r = armar(datos, liq, ',');
    std::vector<std::string> todas;
    // The expected list is the receipt table filtered to rows for any category or for positions,
    // in the table's order.
    for (const renglonposible& posible : renglonesposibles())
        if (posible.solo == categoria::ninguna || posible.solo == categoria::cargo)
            todas.push_back(std::string(posible.cod) + " " + std::string(posible.descripcion));
    std::vector<std::string> mostradas;
    for (int i = 0; i < r.usados; ++i) mostradas.push_back(r.renglones[i].cod + " " + r.renglones[i].descripcion);
    EXPECT_EQ(mostradas, todas);
    // The longest position receipt fills exactly as many rows as renglonesalavez() gives.
    EXPECT_EQ(r.usados, renglonesalavez());
    EXPECT_EQ(r.renglones[1].descripcion, "Jornada completa");
    EXPECT_EQ(r.renglones[2].descripcion, "Prol. de Jornada");
    // Both "052" rows print the same amount, taken from liq.jornadas: 2252250 prints as "$
    // 225,225".
    EXPECT_EQ(r.renglones[1].haber, "$ 225,225");
    EXPECT_EQ(r.renglones[2].haber, "$ 225,225");
    EXPECT_EQ(r.renglones[3].haber, "$ 8,415");
    EXPECT_EQ(r.renglones[4].cantidad, "120 %");
    EXPECT_EQ(r.renglones[5].cantidad, "100 %");
    EXPECT_EQ(r.renglones[11].descripcion, "Adic para mínimo");
    EXPECT_EQ(r.renglones[11].haber, "$ 123,4567");
    EXPECT_EQ(r.renglones[12].descripcion, "transporte por KM");
    EXPECT_EQ(r.renglones[17].cantidad, "1,5");
    const std::vector<std::string> tasas = {"3 %",   "3 %", "16 %", "0,6 %",
                                            "4,5 %", "2 %", "2 %"};
    const std::vector<std::string> codigotasa = {"505", "508", "502", "504",
                                                 "512", "332", "510"};
    for (std::size_t i = 0; i < tasas.size(); ++i)
        EXPECT_EQ(buscar(r, codigotasa[i])->cantidad, tasas[i]) << codigotasa[i];
    // Every row fills exactly one amount column, earnings or deductions, never both and never
    // neither.
    for (int i = 0; i < r.usados; ++i) {
        const renglon& fila = r.renglones[i];
        EXPECT_NE(fila.haber.has_value(), fila.descuento.has_value())
            << "fila " << i << " (" << fila.cod << "): exactly one amount column";
    }
}

// Position supplements appear from 1 point on.
TEST(ArmarRecibo, SuplementosDeLaPosicion) {
    struct caso {
        std::string jorcom, proljor, tardif;
        std::vector<std::string> esperados;
    };
    // In these cases, any value of 1 in jorcom or proljor gives row 052. A tardif of "0,5" already
    // gives row 016, and "-1" gives neither row.
    const caso casos[] = {
        {"0", "0", "0", {}},
        {"1", "0", "0", {"052"}},
        {"0", "1", "0", {"052"}},
        {"0", "0", "0,5", {"016"}},
        {"0", "0", "-1", {}},
    };
    for (const caso& c : casos) {
        datosdocente datos = posicionsinnada();
        datos.jorcom = c.jorcom;
        datos.proljor = c.proljor;
        datos.tardif = c.tardif;
        const recibo r = armar(datos, liquidacion(), ',');
        std::vector<std::string> suplementos;
        for (const std::string& cod : codigos(r))
            if (cod == "052" || cod == "016") suplementos.push_back(cod);
        EXPECT_EQ(suplementos, c.esperados) << "jorcom \"" << c.jorcom << "\", proljor \""
                                            << c.proljor << "\", tardif \"" << c.tardif << "\"";
    }
    // Hours never show position supplements even with stale position boxes.
    datosdocente hs = horas(categoria::horasmedio, "5");
    // Stale position boxes are filled on an hours slip to show that the category, not the boxes,
    // decides.
    hs.jorcom = "155";
    hs.tardif = "17";
    EXPECT_EQ(buscar(armar(hs, liquidacion(), ','), "052"), nullptr);
    EXPECT_EQ(buscar(armar(hs, liquidacion(), ','), "016"), nullptr);
}

// The whole path, calculation and receipt, for each shared example slip.
TEST(ArmarRecibo, EjemplosCalculados) {
    // Runs the whole path: calcular on the example's facts, then armar on its result, both with
    // ','.
    for (const ejemplos::ejemplo& e : {ejemplos::cargo604(), ejemplos::cargo750hijos(),
                                       ejemplos::horasmedio7coma5(), ejemplos::maslargo()}) {
        const recibo r = armar(e.datos, calcular(e.datos, ejemplos::escala(), ','), ',');
        std::string filas;
        // Joins the codes with single spaces, the form in which the examples store their expected
        // rows.
        for (const std::string& cod : codigos(r)) filas += (filas.empty() ? "" : " ") + cod;
        EXPECT_EQ(filas, e.filas) << e.nombre;
        EXPECT_EQ(r.thaberes, e.thaberes) << e.nombre;
        EXPECT_EQ(r.tdescuentos, e.tdescuentos) << e.nombre;
        EXPECT_EQ(r.liquido, e.liquido) << e.nombre;
    }
}

}  // namespace
}  // namespace haberes
