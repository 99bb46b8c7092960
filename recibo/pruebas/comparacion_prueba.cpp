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

// An amount as a slip prints it: in cents, rounded half away from zero or cut.
std::string encentavos(importe monto, bool cortado = false) {
    const std::int64_t centavos = (monto.diezmilesimos() + (cortado ? 0 : 50)) / 100;
    const std::int64_t resto = centavos % 100;
    return std::to_string(centavos / 100) + "," + (resto < 10 ? "0" : "") + std::to_string(resto);
}

// The slip the province would pay for these facts, every row in cents.
cobrado pagadopor(const datosdocente& d, bool cortado = false) {
    const liquidado c = calcularde(d);
    cobrado pagado;
    for (const codigoconocido& k : codigosconocidos()) {
        bool muestra = false;
        for (int i = 0; i < c.hecho.usados; ++i) muestra = muestra || c.hecho.renglones[i].cod == k.cod;
        if (muestra) pagado.push_back({std::string(k.cod), encentavos(monto(c.liq, k.monto), cortado)});
    }
    return pagado;
}

struct resultado {
    comparacion comparada;
    diagnostico causas;
};

resultado cotejar(const datosdocente& d, const cobrado& pagado, bool completo = false) {
    const liquidado c = calcularde(d);
    resultado r;
    r.comparada = comparar(c.hecho, c.liq, pagado, ',', completo);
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

// An amount in cents agrees with a computed amount it is rounded (half a
// cent up) or cut to; one with more decimals agrees only with itself.
TEST(Comparacion, UnImporteEnCentavosEsIgualRedondeadoOCortado) {
    struct caso {
        const char* tecleado;
        std::int64_t calculado;  // ten-thousandths
        bool coinciden;
    } casos[] = {
        {"1557,27", 15572700, true},   {"$ 1557,27", 15572700, true}, {"$1557,27", 15572700, true},
        // 1193,2864: rounded 1193,29, cut 1193,28.
        {"1193,29", 11932864, true},   {"1193,28", 11932864, true},   {"1193,27", 11932864, false},
        {"1193,30", 11932864, false},  {"1193,2800", 11932864, true}, {"1193,2864", 11932864, true},
        {"1193,2865", 11932864, false},
        // 289,856: rounded 289,86, cut 289,85.
        {"289,85", 2898560, true},     {"289,86", 2898560, true},     {"289,84", 2898560, false},
        // At the edges: half a cent rounds up; a cent less a ten-thousandth is still cut.
        {"1193,29", 11932850, true},   {"1193,29", 11932849, false},  {"1193,29", 11932999, true},
        {"1193,29", 11933000, false},  {"1193,28", 11932850, true},
        {"467,18", 4671810, true},     {"467,19", 4671810, false},    {"467,181", 4671810, true},
        {"467,1810", 4671810, true},   {"467,1811", 4671810, false},  {"467,182", 4671810, false},
        {"467", 4671810, false},       {"467", 4670000, true},        {"467,1", 4671000, true},
        {"467,1", 4671810, false},
        // $ 0 is what an amount within a cent of it either way is cut to.
        {"0", 0, true},                {"0", 99, true},               {"0", -99, true},
        {"0", 100, false},             {"0", -100, false},            {"0,01", 50, true},
        {"0,01", 49, false},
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

// A row paid in cents that does not agree shows its difference to the cent,
// half a cent away from 0; one typed with more than cents, as it is.
TEST(Comparacion, LaDiferenciaSeDaAlCentavo) {
    const datosdocente d = ejemplos::cargo604().datos;  // 001 is $ 1557,27, 505 $ 84,9802
    struct caso {
        const char* cod;
        const char* tecleado;
        estado esperado;
        const char* diferencia;
    } casos[] = {
        {"001", "1557,28", estado::difiere, "0,01"},   {"001", "1557,25", estado::difiere, "-0,02"},
        {"505", "84,97", estado::difiere, "-0,01"},    {"505", "85", estado::difiere, "0,02"},
        {"505", "84,99", estado::difiere, "0,01"},     {"505", "84,98", estado::igual, "-0,0002"},
        {"505", "84,9803", estado::difiere, "0,0001"}, {"505", "84,9752", estado::difiere, "-0,005"},
    };
    for (const caso& c : casos) {
        const comparacion r = cotejar(d, {{c.cod, c.tecleado}}).comparada;
        const filacomparada* f = fila(r, c.cod);
        ASSERT_NE(f, nullptr) << c.cod;
        EXPECT_EQ(f->estado, c.esperado) << c.cod << " " << c.tecleado;
        EXPECT_EQ(f->diferencia.texto(','), c.diferencia) << c.cod << " " << c.tecleado;
    }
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
    // A row left out is "sin dato" unless the paid slip is said to be complete.
    for (const bool completo : {false, true}) {
        const comparacion c = cotejar(d, pagado, completo).comparada;
        const filacomparada* incentivo = fila(c, "084");
        ASSERT_NE(incentivo, nullptr);
        EXPECT_EQ(incentivo->estado, completo ? estado::solocalculado : estado::sindato) << completo;
        EXPECT_EQ(incentivo->diferencia, completo ? importe::desdeentero(-110) : importe()) << completo;
        const filacomparada* desconocido = fila(c, "999");
        ASSERT_NE(desconocido, nullptr);
        EXPECT_EQ(desconocido->estado, estado::solocobrado);
        EXPECT_FALSE(desconocido->monto);
        const filacomparada* transporte = fila(c, "029");
        ASSERT_NE(transporte, nullptr);
        EXPECT_EQ(transporte->estado, estado::solocobrado);
        EXPECT_EQ(transporte->descripcion, "transporte por KM");
        EXPECT_EQ(c.totales[0].estado, estado::difiere);
        EXPECT_EQ(c.totales[0].diferencia, importe::desdereal(-42.67));  // to the cent
        EXPECT_EQ(c.totales[1].estado, estado::ilegible);
        EXPECT_EQ(c.totales[2].estado, estado::igual);
        EXPECT_TRUE(c.hayilegibles);
    }
}

// Totals written close when earnings and deductions that agree with them
// leave a net pay that agrees with the one written: a cent or two of the
// province's rounding is no fault, a typing slip is.
TEST(Comparacion, TotalesEscritosQueNoCierran) {
    const liquidado l = calcularde(ejemplos::cargo604().datos);
    struct caso {
        const char* haberes;
        const char* descuentos;
        const char* liquido;
        bool cierran;
    } casos[] = {
        {"1550,73", "344,64", "1206,09", true},  {"1550,73", "344,64", "1256,09", false},
        {"1550,73", "344,64", "1206,10", true},  {"1550,73", "344,64", "1206,11", false},
        {"1550,73", "344,64", "1206,07", true},  {"1550,73", "344,64", "1206,06", false},
        {"1550,7312", "344,6412", "1206,09", true}, {"1550,7312", "344,6412", "1206,0901", false},
        {"1550,73", "", "1256,09", true},        {"1550,73", "344,64", "doce", true},
    };
    for (const caso& c : casos) {
        const cobrado pagado = {{"thaberes", c.haberes}, {"tdescuentos", c.descuentos}, {"liquido", c.liquido}};
        const auto totales = totalesquenocierran(comparar(l.hecho, l.liq, pagado, ','));
        EXPECT_EQ(!totales, c.cierran) << c.haberes << " - " << c.descuentos << " = " << c.liquido;
        if (totales) {
            EXPECT_EQ(totales->haberes.texto(','), std::string(c.haberes)) << c.haberes;
            EXPECT_EQ(totales->liquido.texto(','), std::string(c.liquido)) << c.liquido;
        }
    }
}

// Totals that do not add up are said first and no change is sought to give
// them; the rows are compared and explained as always.
TEST(Causas, TotalesQueNoCierranSeDicenYNoSeExplican) {
    const datosdocente d = ejemplos::cargo604().datos;
    const std::string dicho =
        "Los totales escritos no cierran: haberes \u2212 descuentos = $ 1206,09, líquido escrito $ 1256,09.";
    const cobrado totales = {{"thaberes", "1550,73"}, {"tdescuentos", "344,64"}, {"liquido", "1256,09"}};

    const resultado solos = cotejar(d, totales);
    EXPECT_EQ(solos.causas.resumen, dicho);
    EXPECT_FALSE(solos.causas.todas);
    EXPECT_TRUE(solos.causas.filas.empty());

    cobrado igual = pagadopor(d);
    igual.insert(igual.end(), totales.begin(), totales.end());
    EXPECT_EQ(cotejar(d, igual).causas.resumen, dicho + " Cada renglón coincide con lo cobrado.");

    cobrado otrabanda = pagadopor(ejemplos::con(d, [](datosdocente& x) { x.antig = 50; }));
    otrabanda.insert(otrabanda.end(), totales.begin(), totales.end());
    const resultado r = cotejar(d, otrabanda);
    EXPECT_TRUE(r.causas.resumen.starts_with(dicho + " Un solo cambio explica")) << r.causas.resumen;
    ASSERT_TRUE(r.causas.todas);
    EXPECT_EQ(r.causas.todas->cambio, (cambio{dato::antiguedad, 50}));
    for (const causasfila& f : r.causas.filas) EXPECT_FALSE(estotal(f.cod)) << f.cod;
}

// Blank, absent and typed: a blank box is not compared; a row marked absent
// is paid $ 0; a total not typed is summed only when every row has an amount.
TEST(Comparacion, BlancoEsSinDatoYAusenteEsCero) {
    const datosdocente d = ejemplos::cargo604().datos;
    cobrado pagado = pagadopor(d);
    for (importecobrado& c : pagado) {
        if (c.cod == "001") c.texto = "  ";
        if (c.cod == "084") c = {c.cod, "", true};
    }
    const comparacion c = cotejar(d, pagado).comparada;
    EXPECT_EQ(fila(c, "001")->estado, estado::sindato);
    EXPECT_FALSE(tecleado(*fila(c, "001")));
    EXPECT_EQ(fila(c, "084")->estado, estado::solocalculado);
    EXPECT_TRUE(fila(c, "084")->ausente);
    EXPECT_EQ(fila(c, "084")->diferencia, importe::desdeentero(-110));
    // Earnings and the net pay lack the blank row; every deduction was typed.
    EXPECT_EQ(c.totales[0].estado, estado::sindato);
    EXPECT_EQ(c.totales[1].estado, estado::igual);
    EXPECT_EQ(c.totales[2].estado, estado::sindato);

    // Every row of the receipt absent from a complete paid slip that gives
    // its amount as $ 0 agrees.
    const liquidado l = calcularde(d);
    liquidacion ceros = l.liq;
    for (const codigoconocido& k : codigosconocidos()) ceros.*descripcion(k.monto).miembro = importe();
    const comparacion nada = comparar(l.hecho, ceros, {}, ',', true);
    for (const filacomparada& f : nada.filas)
        if (f.calculado) {
            EXPECT_EQ(f.estado, estado::igual) << f.cod;
        }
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
        const resultado r = cotejar(c.base, pagadopor(ejemplos::con(c.base, c.cambiar)), true);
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
        EXPECT_FALSE(haydiferencias(cotejar(aplicado, pagadopor(ejemplos::con(c.base, c.cambiar)), true).comparada))
            << c.nombre;
    }
}

// Whether the province rounds or cuts the cents, a slip paid for other hours
// agrees row by row with those hours, and the search finds them.
TEST(Causas, LasHorasPagadasSeEncuentranConCentavosRedondeadosOCortados) {
    const datosdocente tecleadas = ejemplos::con(ejemplos::horasmedio7coma5().datos,
                                                 [](datosdocente& d) { d.numerohorasmed = "17"; });
    const datosdocente pagadas = ejemplos::con(tecleadas, [](datosdocente& d) { d.numerohorasmed = "16"; });
    for (const bool cortado : {false, true}) {
        const cobrado pagado = pagadopor(pagadas, cortado);
        EXPECT_FALSE(haydiferencias(cotejar(pagadas, pagado, true).comparada)) << "cortado " << cortado;
        const resultado r = cotejar(tecleadas, pagado, true);
        ASSERT_TRUE(r.causas.todas) << "cortado " << cortado << ": " << r.causas.resumen;
        EXPECT_EQ(r.causas.todas->cambio, (cambio{dato::horas, 16})) << r.causas.resumen;
        EXPECT_NE(r.causas.resumen.find("Con 16 horas de nivel medio"), std::string::npos) << r.causas.resumen;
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

// No single entry explains two unrelated changes; the pair is named.
TEST(Causas, DosCambiosJuntosSeNombranJuntos) {
    const datosdocente d = cargoconhijos();
    struct caso {
        const char* nombre;
        void (*cambiar)(datosdocente&);
        std::vector<std::string> nombrados;
    } casos[] = {
        {"cónyuge y OSPLAD",
         [](datosdocente& x) {
             x.conyuge = true;
             x.Osplad = true;
         },
         {"«Conyuge» marcado", "«OSPLAD» marcado"}},
        {"banda y zona",
         [](datosdocente& x) {
             x.antig = 50;
             x.zona = 3;
         },
         {"la banda «" + ejemplos::banda(50) + "»", "la ubicación «" + ejemplos::zona(3) + "»"}},
    };
    for (const caso& c : casos) {
        const cobrado pagado = pagadopor(ejemplos::con(d, c.cambiar));
        const resultado r = cotejar(d, pagado, true);
        ASSERT_TRUE(r.causas.todas) << c.nombre << ": " << r.causas.resumen;
        EXPECT_TRUE(r.causas.todas->segundo) << c.nombre;
        EXPECT_TRUE(r.causas.resumen.starts_with("Dos cambios juntos explican todo: con ")) << r.causas.resumen;
        for (const std::string& n : c.nombrados)
            EXPECT_NE(r.causas.resumen.find(n), std::string::npos) << c.nombre << ": " << r.causas.resumen;
        // Both made, every row agrees.
        const datosdocente ambos =
            aplicar(aplicar(d, r.causas.todas->cambio, ','), *r.causas.todas->segundo, ',');
        EXPECT_FALSE(haydiferencias(cotejar(ambos, pagado, true).comparada)) << c.nombre;
    }
}

// What was typed alone is explained, and nothing else is said of it: the net
// pay alone, a total higher by a deduction not typed, three rows that agree.
TEST(Causas, SeExplicaLoTecleadoAunqueSeaPoco) {
    const datosdocente horas = ejemplos::horasmedio7coma5().datos;
    const liquidado diez = calcularde(ejemplos::con(horas, [](datosdocente& x) { x.numerohorasmed = "10"; }));
    {
        // The net pay alone, and the hours row left blank.
        const resultado r = cotejar(horas, {{"001", ""}, {"liquido", encentavos(diez.liq.liquido)}});
        ASSERT_TRUE(r.causas.todas) << r.causas.resumen;
        EXPECT_EQ(r.causas.todas->cambio, (cambio{dato::horas, 10})) << r.causas.resumen;
        EXPECT_EQ(r.causas.resumen.find(" 0 horas"), std::string::npos) << r.causas.resumen;
        for (const causasfila& f : r.causas.filas) EXPECT_EQ(f.cod, "liquido");
    }
    {
        const datosdocente d = cargoconhijos();
        const liquidado caja = calcularde(ejemplos::con(d, [](datosdocente& x) { x.cajacomp = true; }));
        cobrado pagado = pagadopor(d);
        pagado.push_back({"tdescuentos", encentavos(caja.liq.totaldescuentos)});
        const resultado r = cotejar(d, pagado);
        ASSERT_TRUE(r.causas.todas) << r.causas.resumen;
        EXPECT_EQ(r.causas.todas->cambio, (cambio{dato::descuento, 1, 5})) << r.causas.resumen;
        EXPECT_TRUE(r.causas.resumen.starts_with("Un solo cambio explica todas las diferencias.")) << r.causas.resumen;
    }
    {
        const datosdocente d = cargoconhijos();
        cobrado pagado = pagadopor(d);
        pagado.resize(3);
        const resultado r = cotejar(d, pagado);
        EXPECT_FALSE(r.causas.todas);
        EXPECT_TRUE(r.causas.filas.empty());
        EXPECT_FALSE(haydiferencias(r.comparada));
        EXPECT_EQ(r.causas.resumen.find("Cada renglón"), std::string::npos) << r.causas.resumen;
    }
}

// A change offered for one amount moves no other typed amount away from
// what was paid, and the summary never says all agrees beside an amount that
// cannot be read.
TEST(Causas, NingunaCausaAlejaOtroImporteYLoIlegibleSeDice) {
    const datosdocente d = cargoconhijos();
    cobrado pagado = pagadopor(d);
    for (importecobrado& k : pagado)
        if (k.cod == "001") k.texto = "1557,50";
    const resultado r = cotejar(d, pagado);
    for (const causasfila& f : r.causas.filas)
        for (const causa& k : f.causas) {
            const comparacion con = cotejar(aplicar(d, k.cambio, ','), pagado).comparada;
            for (std::size_t i = 0; i < con.filas.size() && i < r.comparada.filas.size(); ++i)
                if (r.comparada.filas[i].estado == estado::igual && con.filas[i].cod == r.comparada.filas[i].cod) {
                    EXPECT_EQ(con.filas[i].estado, estado::igual) << k.texto;
                }
        }
    cobrado ilegible = pagadopor(d);
    ilegible.push_back({"liquido", "dos mil"});
    const resultado i = cotejar(d, ilegible);
    EXPECT_EQ(i.causas.resumen.find("coincide con lo cobrado."), std::string::npos) << i.causas.resumen;
    EXPECT_NE(i.causas.resumen.find("no se pueden leer"), std::string::npos) << i.causas.resumen;
}

// A paid slip said to be complete has no row besides those typed: a change
// that would give such a row an amount is never offered, though without the
// tick the same change explains the net pay typed.
TEST(Causas, NingunaCausaDaImporteAUnRenglonAusente) {
    const datosdocente d = ejemplos::cargo604().datos;
    const liquidado conkm = calcularde(ejemplos::con(d, [](datosdocente& x) {
        x.transporte = true;
        x.cantkm = "40";
    }));
    cobrado pagado = pagadopor(d);
    pagado.push_back({"liquido", encentavos(conkm.liq.liquido)});
    const auto cambiosde = [](const diagnostico& g) {
        std::vector<causa> todas;
        if (g.todas) todas.push_back(*g.todas);
        for (const causasfila& f : g.filas) todas.insert(todas.end(), f.causas.begin(), f.causas.end());
        return todas;
    };
    const resultado abierto = cotejar(d, pagado);
    ASSERT_TRUE(abierto.causas.todas) << abierto.causas.resumen;
    EXPECT_EQ(abierto.causas.todas->cambio.dato, dato::cantkm) << abierto.causas.resumen;

    const resultado completo = cotejar(d, pagado, true);
    EXPECT_TRUE(completo.comparada.completo);
    for (const causa& k : cambiosde(completo.causas)) {
        datosdocente con = aplicar(d, k.cambio, ',');
        if (k.segundo) con = aplicar(con, *k.segundo, ',');
        for (const filacomparada& f : cotejar(con, pagado, true).comparada.filas)
            EXPECT_NE(f.estado, estado::solocalculado) << f.cod << ": " << k.texto;
    }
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
        "Ningún dato cambiado por sí solo hace que la asignación dé lo cobrado ($ 1557,5) sin alejar de lo "
        "cobrado otro importe escrito. Se calculó así: 3146"))
        << r.causas.filas[0].sincausa;
    // Each deduction is named with its own article.
    for (const codigoconocido& k : codigosconocidos())
        if (k.monto == campo::desccajacomp) {
            const datosdocente caja = ejemplos::con(d, [](datosdocente& x) { x.cajacomp = true; });
            const resultado sin = cotejar(caja, {{std::string(k.cod), "1"}});
            ASSERT_FALSE(sin.causas.filas.empty());
            EXPECT_NE(sin.causas.filas.front().sincausa.find("que la Caja compensadora dé"), std::string::npos)
                << sin.causas.filas.front().sincausa;
        }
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
