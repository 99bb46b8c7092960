// One line of liquidar-haberes: facts in, slip or error out.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "ejemplos.h"
#include "liquidarlinea.h"

namespace haberes {
namespace {

using json = nlohmann::json;

// Position 604 with 30 %, zone 2 and three deductions.
const std::string ejemploA = ejemplos::cargo604().json;
// Every line names the scale it was computed with.
const std::string nombreescala = "Escala de referencia (vigente desde 2008-01-01)";

// Runs one line that must succeed and returns its parsed output.
json liquidarbien(const std::string& linea, char separador) {
    // ok starts false, so the expectation also fails if liquidarlinea never sets it. The output is
    // parsed even then, and json::parse throws if that output is not valid JSON.
    bool ok = false;
    // This overload takes the line, the built-in example scale, the decimal separator that numbers
    // in the line must use, and ok as an out parameter. It returns the output text, which is
    // either a slip or an error.
    const std::string salida = liquidarlinea(linea, ejemplos::escala(), separador, ok);
    EXPECT_TRUE(ok) << "línea: " << linea << "\nsalida: " << salida;
    return json::parse(salida);
}

// Lists the row codes in the order of the receipt, so a comparison checks both which rows appear
// and their order.
std::vector<std::string> codigos(const json& salida) {
    std::vector<std::string> lista;
    for (const json& fila : salida["recibo"]["renglones"]) lista.push_back(fila["cod"]);
    return lista;
}

// Returns the first row with the code. When none matches, it records a failure and returns a
// static null JSON, so there is always a valid reference to hand back and the test goes on.
const json& renglon(const json& salida, const std::string& cod) {
    for (const json& fila : salida["recibo"]["renglones"])
        if (fila["cod"] == cod) return fila;
    static const json ninguno;
    ADD_FAILURE() << "no row " << cod;
    return ninguno;
}

// The amounts chain together: asignacion 1557.27 = 3146 × 0.495. Seniority 467.181 = 1557.27 × 30
// %. Zone 2 at 40 % gives 622.908. Adding 185.3151 gives remunerativo 2832.6741. totalhaberes
// 3042.6741 less 597.0616 of deductions leaves liquido 2445.6125.
TEST(LiquidarLinea, Cargo604ConZonaYTresDescuentos) {
    const json salida = liquidarbien(ejemploA, ',');
    const json& liq = salida["liquidacion"];
    EXPECT_EQ(liq["asignacion"], "1557.27");
    EXPECT_EQ(liq["antiguedad"], "467.181");
    EXPECT_EQ(liq["zonapct"], 40);
    EXPECT_EQ(liq["zonaimporte"], "622.908");
    EXPECT_EQ(liq["plusproductividad"], "185.3151");
    EXPECT_EQ(liq["remunerativo"], "2832.6741");
    EXPECT_EQ(liq["adicminimo"], "0");
    EXPECT_EQ(liq["conminimo"], false);
    EXPECT_EQ(liq["puntoshoras"], 0);
    EXPECT_EQ(liq["totalhaberes"], "3042.6741");
    EXPECT_EQ(liq["liquido"], "2445.6125");
    const json& rec = salida["recibo"];
    EXPECT_EQ(codigos(salida), (std::vector<std::string>{"001", "010", "078", "006", "014", "084",
                                                         "113", "188", "505", "502", "332"}));
    EXPECT_EQ(rec["usados"], 11);
    // The whole first row is pinned, including how its amount is written with the comma separator.
    // The column a row does not use is JSON null, not absent.
    EXPECT_EQ(rec["renglones"][0],
              json({{"cod", "001"}, {"cantidad", "1"}, {"descripcion", "Asign. de la categoría"},
                    {"haber", "$1557,27"}, {"descuento", nullptr}}));
    // Deduction rows carry their amount in "descuento" and null in "haber", the reverse of the
    // rows of pay.
    EXPECT_EQ(renglon(salida, "332")["descuento"], "$ 58,8535");
    EXPECT_EQ(renglon(salida, "332")["haber"], nullptr);
    EXPECT_EQ(rec["docente"], "Perez Ana");
    EXPECT_EQ(rec["titulonumcargo"], "Código del cargo");
    EXPECT_EQ(rec["numcargo"], "604");
    EXPECT_EQ(rec["punbasicos"], "3146");
    EXPECT_EQ(rec["carsel"], " ASESOR PEDAGOGICO");
    EXPECT_EQ(rec["muestrapuntos"], true);
    const ejemplos::ejemplo e = ejemplos::cargo604();
    EXPECT_EQ(rec["thaberes"], e.thaberes);
    EXPECT_EQ(rec["tdescuentos"], e.tdescuentos);
    EXPECT_EQ(rec["liquido"], e.liquido);
}

// The minimum supplement, children and spouse; every field given as typed.
TEST(LiquidarLinea, Cargo750ConHijosYCamposExplicitos) {
    // Every numeric field is given as a string, and each tick as true or false. With only 971
    // points, the minimum supplement adds 416.5107 and conminimo becomes true.
    const json salida = liquidarbien(
        R"({"categoria":"cargo","codigocargo":"750","cargox":" BIBLIOTECARIO","puntosbasicos":"971",)"
        R"("punbas":"971","jorcom":"0","proljor":"0","tardif":"0","hijos":true,"cantidadhijos":"2",)"
        R"("conyuge":true,"Iosper":true,"APORTEJUB":true})",
        ',');
    EXPECT_EQ(salida["liquidacion"]["adicminimo"], "416.5107");
    EXPECT_EQ(salida["liquidacion"]["conminimo"], true);
    EXPECT_EQ(salida["recibo"]["thaberes"], ejemplos::cargo750hijos().thaberes);
    EXPECT_EQ(salida["recibo"]["liquido"], ejemplos::cargo750hijos().liquido);
    EXPECT_EQ(codigos(salida), (std::vector<std::string>{"001", "006", "014", "084", "113", "188",
                                                         "172", "1001", "1010", "505", "502"}));
    // The children row takes its quantity from cantidadhijos, while the spouse row has no quantity
    // and a fixed amount of $ 15.
    EXPECT_EQ(renglon(salida, "1001")["cantidad"], "2");
    EXPECT_EQ(renglon(salida, "1010")["cantidad"], nullptr);
    EXPECT_EQ(renglon(salida, "1010")["haber"], "$ 15");
}

// 7,5 hours give 485.25 points, which is 64.7 points per hour. The receipt shows hours in place of
// a position number, and muestrapuntos is false for hours.
TEST(LiquidarLinea, HorasPorElSeparadorRegional) {
    const json coma =
        liquidarbien(R"({"categoria":"horasmedio","numerohorasmed":"7,5"})", ',');
    EXPECT_EQ(coma["liquidacion"]["puntoshoras"], 485.25);
    EXPECT_EQ(coma["recibo"]["punbasicos"], "485,25");
    EXPECT_EQ(coma["recibo"]["numcargo"], "7,5");
    EXPECT_EQ(coma["recibo"]["carsel"], "Horas de nivel medio");
    EXPECT_EQ(coma["recibo"]["muestrapuntos"], false);
    // The same hours written with a point and read with '.' give the same asignacion. The
    // separator changes only how numbers are read and written, never the amount.
    const json punto = liquidarbien(R"({"categoria":"horasmedio","numerohorasmed":"7.5"})", '.');
    EXPECT_EQ(punto["recibo"]["punbasicos"], "485.25");
    EXPECT_EQ(punto["liquidacion"]["asignacion"], coma["liquidacion"]["asignacion"]);
}

// "codigo" fills the position as the dialog does; an explicit field wins, and
// the seniority percent text follows "antig" unless given.
TEST(LiquidarLinea, CodigoYCamposQueLoCompletan) {
    // "codigo" sets the receipt's shown points to 3146, but the explicit punbas wins for the
    // calculation: 1000 × 0.495 = 495. antig 120 appears as "120 %" on row 010.
    const json conpuntos = liquidarbien(
        R"({"categoria":"cargo","codigo":"604","punbas":"1000","antig":120,"opincentivo":false})",
        ',');
    EXPECT_EQ(conpuntos["liquidacion"]["asignacion"], "495");
    EXPECT_EQ(conpuntos["recibo"]["punbasicos"], "3146");
    EXPECT_EQ(renglon(conpuntos, "010")["cantidad"], "120 %");
    // The exact list of rows is pinned, so any row added or lost with these fields is caught.
    EXPECT_EQ(codigos(conpuntos),
              (std::vector<std::string>{"001", "010", "006", "014", "113", "188", "172"}));
    // Entry 114: 971 points and 620 prolongación de jornada points.
    const json jornada = liquidarbien(R"({"categoria":"cargo","codigo":"664"})", ',');
    // Entry 664 has prolongación de jornada points, so its amount is nonzero and row 052 appears.
    // The position name carries both counts of points.
    EXPECT_NE(jornada["liquidacion"]["prolongacion"], "0");
    EXPECT_EQ(renglon(jornada, "052")["descripcion"], "Prol. de Jornada");
    EXPECT_EQ(jornada["recibo"]["carsel"], " JEFE DPTO. EDUCACION FISICA (transformado) 971 + 620");
}

// --explicar adds an "explicacion" to every row and an "explicacion" object
// for the totals and the remunerative base; without it there is none.
TEST(LiquidarLinea, ExplicacionesSoloSiSePiden) {
    // Without the explain flag, no row and no receipt may carry an "explicacion" key, not even an
    // empty one.
    const json simple = liquidarbien(ejemploA, ',');
    for (const json& fila : simple["recibo"]["renglones"])
        EXPECT_FALSE(fila.contains("explicacion")) << fila.dump();
    EXPECT_FALSE(simple["recibo"].contains("explicacion"));

    bool ok = false;
    // The extra true argument asks for explanations. liquidacion must equal the plain run, so
    // explaining never changes an amount.
    const json explicada = json::parse(liquidarlinea(ejemploA, ejemplos::escala(), ',', ok, true));
    ASSERT_TRUE(ok) << explicada.dump();
    EXPECT_EQ(explicada["liquidacion"], simple["liquidacion"]);
    EXPECT_EQ(renglon(explicada, "001")["explicacion"], "3146 puntos × $ 0,495 por punto = $ 1557,27");
    for (const json& fila : explicada["recibo"]["renglones"])
        EXPECT_TRUE(fila["explicacion"].is_string() && !fila["explicacion"].empty()) << fila.dump();
    const json& totales = explicada["recibo"]["explicacion"];
    // The net is explained from the totals with the comma separator: 3042,6741 − 597,0616 =
    // 2445,6125.
    EXPECT_EQ(totales["liquido"], "total de haberes $ 3042,6741 − total de descuentos $ 597,0616 = $ 2445,6125");
    for (const char* total : {"thaberes", "tdescuentos", "remunerativo"})
        EXPECT_TRUE(totales[total].is_string() && !totales[total].empty()) << total;
}

// Names reach the output as UTF-8; the tab and quotes of entry 291 are escaped
// by the JSON writer and survive the round trip.
TEST(LiquidarLinea, NombresDelCatalogoIntactos) {
    bool ok = false;
    // The name of entry 795 holds a tab and quotes. The raw output must have no literal tab byte,
    // since the JSON writer escapes it, and parsing must give the original characters back.
    const std::string comillas = liquidarlinea(R"({"categoria":"cargo","codigo":"795"})", ejemplos::escala(), ',', ok);
    ASSERT_TRUE(ok) << comillas;
    EXPECT_EQ(comillas.find('\t'), std::string::npos) << comillas;
    EXPECT_EQ(json::parse(comillas)["recibo"]["carsel"],
              "\" VICEDIRECTOR DPTO APLICACION DE 2DA CATEGORIA\t\"");
    const std::string acento = liquidarlinea(R"({"categoria":"cargo","codigo":"978"})", ejemplos::escala(), ',', ok);
    ASSERT_TRUE(ok) << acento;
    EXPECT_NE(acento.find(" DIRECTOR DPTO APLICACIÓN L. V."), std::string::npos) << acento;
}

// Every bad line gives {"error": ...} naming the field and what is wrong.
TEST(LiquidarLinea, LineasConError) {
    struct caso {
        std::string linea;
        char separador;
        std::vector<std::string> mensaje;  // parts the message must hold
    };
    // A refused value is quoted up to 40 characters, then an ellipsis: "[0," and so on to the
    // twentieth 0 is exactly 40 characters. Byte positions count from 1: in the Docente case, 0xE9
    // is the 34th byte. In the next case, 0xFF follows a 21-byte object and is the 22nd.
    const caso casos[] = {
        {"esto no es JSON", ',', {"no es JSON"}},
        {R"({"categoria":"cargo","codigo":"604")", ',', {"no es JSON"}},
        {"[1, 2]", ',', {"objeto"}},
        {R"({"codigo":"604"})", ',', {"«categoria»"}},
        {R"({"categoria":"cargos","codigo":"604"})", ',', {"«categoria»", "«cargos»"}},
        {R"({"categoria":"cargo","codigo":"123"})", ',', {"«codigo»", "«123»"}},
        {R"({"categoria":"cargo","codigo":604})", ',', {"«codigo»", "texto"}},
        {R"({"categoria":"cargo","punbas":3146})", ',', {"«punbas»", "texto"}},
        {R"({"categoria":"cargo","punbas":"tres mil"})", ',', {"«punbas»", "entero"}},
        {R"({"categoria":"horasmedio","numerohorasmed":"7.5"})", ',',
         {"«numerohorasmed»", "«7.5»", "«,»"}},
        {R"({"categoria":"horasmedio","numerohorasmed":"7,5"})", '.', {"«numerohorasmed»"}},
        {R"({"categoria":"cargo","codigo":"604","hijos":true,"cantidadhijos":"300"})", ',',
         {"«cantidadhijos»", "255"}},
        {R"({"categoria":"cargo","codigo":"604","antig":25})", ',', {"«antig»"}},
        {R"({"categoria":"cargo","codigo":"604","antig":"30"})", ',', {"«antig»", "entero"}},
        {R"({"categoria":"cargo","codigo":"604","antig":4294967326})", ',', {"«antig»"}},
        {R"({"categoria":"cargo","codigo":"604","zona":5})", ',', {"«zona»"}},
        {R"({"categoria":"cargo","codigo":"604","zona":18446744073709551615})", ',', {"«zona»"}},
        {R"({"categoria":"cargo","codigo":"604","zona":2.0})", ',', {"«zona»"}},
        {R"({"categoria":"cargo","codigo":"604","Iosper":1})", ',', {"«Iosper»", "true"}},
        {R"({"categoria":"cargo","codigo":"604","iosper":true})", ',', {"«iosper»", "desconocido"}},
        {R"({"categoria":"cargo","codigo":"604","Docente":null})", ',', {"«Docente»"}},
        // A refused value is quoted as it stands in the line, cut at 40 characters.
        {R"({"categoria":"cargo","codigo":"604","antig":3e1})", ',', {"«antig»", "no «3e1»"}},
        {R"({"categoria":"cargo","Docente":[[[1]]]})", ',', {"«Docente»", "no «[[[1]]]»"}},
        {R"({"categoria":"cargo","Docente":"a","zona":[0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0]})", ',',
         {"«zona»", "no «[0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0…»"}},
        {R"({"categoria":"cargo","codigo":"604","zona":"\u0032"})", ',', {"«zona»", R"(no «"\u0032"»)"}},
        {R"({"categoria":"cargo","Docente":[1,)" + std::string(100, '[') + std::string(101, ']') + "}", ',',
         {"«Docente»", "no «[1,[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[…»"}},
        // A number beyond any reading is called too large.
        {R"({"categoria":"cargo","codigo":"604","antig":18446744073709551616})", ',',
         {"«antig»", "«18446744073709551616»", "demasiado grande"}},
        {R"({"categoria":"cargo","codigo":"604","tardif":"9223372036854775808"})", ',',
         {"«tardif»", "«9223372036854775808»", "demasiado grande"}},
        {R"({"categoria":"cargo","codigo":"604","zona":1e400})", ',', {"«zona»", "«1e400»", "demasiado grande"}},
        // Bytes that are not UTF-8, named with their position.
        {"{\"categoria\":\"cargo\",\"Docente\":\"P\xE9rez\"}", ',', {"UTF-8", "0xE9", "posición 34"}},
        {"{\"categoria\":\"cargo\"}\xFF", ',', {"UTF-8", "0xFF", "posición 22"}},
        {R"({"categoria":"cargo","Docente":"a\udc00b"})", ',', {"no es JSON", "sustituto"}},
    };
    // ok starts true, so each case must actively turn it false.
    for (const caso& c : casos) {
        bool ok = true;
        const std::string salida = liquidarlinea(c.linea, ejemplos::escala(), c.separador, ok);
        EXPECT_FALSE(ok) << "línea: " << c.linea;
        const json leida = json::parse(salida, nullptr, false);
        // An error answer holds exactly two members: the message and the full name of the scale it
        // would have used. Any extra key fails the size check.
        ASSERT_TRUE(leida.is_object() && leida.size() == 2 && leida.contains("error") && leida["escala"] == nombreescala &&
                    leida["error"].is_string())
            << "línea: " << c.linea << "\nsalida: " << salida;
        const std::string mensaje = leida["error"];
        for (const std::string& parte : c.mensaje)
            EXPECT_NE(mensaje.find(parte), std::string::npos)
                << "línea: " << c.linea << "\nmensaje: " << mensaje << "\nfalta: " << parte;
    }
}

// A line of a later format is computed without the fields this program does
// not know, which its notice names; in a line of no later format such a field
// is refused, as before formats.
TEST(LiquidarLinea, UnaLineaDeUnFormatoMasNuevo) {
    const std::string linea = ejemplos::cargo604().json;
    const std::string nueva = R"({"formato":2,"Escuela":"N° 12",)" + linea.substr(1);
    // A fixed scale with no installed scales, so the choice of scale plays no part here.
    const escalasdelinea escalas{&ejemplos::escala(), nullptr, {}};
    std::string sola;
    std::string salida;
    // aviso starts with other text, so the checks prove each call overwrites it: with the notice
    // for a newer format, and with empty text when there is none.
    std::string aviso = "de antes";
    ASSERT_TRUE(liquidarlinea(linea, escalas, ',', true, sola));
    EXPECT_TRUE(liquidarlinea(nueva, escalas, ',', true, salida, &aviso)) << salida;
    // The format-2 line must compute exactly what the plain line does, so the unknown field is
    // dropped without effect on the output.
    EXPECT_EQ(salida, sola);
    EXPECT_EQ(aviso, "es de un formato más nuevo (2) que el que lee este programa (1): no se usa su campo «Escuela», "
                     "que este programa no conoce.");
    // Without "formato", the same unknown field makes the line fail, and the notice from the
    // previous call is cleared.
    EXPECT_FALSE(liquidarlinea(R"({"Escuela":"N° 12",)" + linea.substr(1), escalas, ',', true, salida, &aviso));
    EXPECT_NE(salida.find("campo desconocido «Escuela»"), std::string::npos) << salida;
    EXPECT_EQ(aviso, "");
}

// A slip kept with July's scale and read for November, when November's is in
// force: its "escala" still chooses, the answer is the one July's scale gives,
// and the notice names both; with a later format, both notices, one per line.
TEST(LiquidarLinea, LaEscalaGuardadaQueNoEsLaDelMesSeAvisa) {
    // Two copies of the test scale, renamed and dated July and November 2026, stand as the
    // installed history. The file names are given, but no file is written.
    escalasencontradas instaladas;
    for (const auto& [nombre, fecha] : {std::pair{"Escala de julio", "2026-07-01"}, {"Escala de noviembre", "2026-11-01"}}) {
        escalasalarial e = ejemplos::escaladeprueba();
        e.nombre = nombre;
        e.vigentedesde = fecha;
        instaladas.escalas.push_back({std::string(nombre) + ".toml", e});
    }
    const escalasalarial& julio = instaladas.escalas[0].escala;
    const std::string linea = ejemplos::cargo604().json;
    // Puts the given fields right after the opening brace, dropping the line's own first character
    // and writing it back with a comma.
    const auto con = [&linea](const std::string& campos) { return "{" + campos + "," + linea.substr(1); };
    const std::string guardada = R"x("escala":"Escala de julio (vigente desde 2026-07-01)")x";
    const escalasdelinea escalas{nullptr, &instaladas, "2026-12"};
    std::string dejulio;
    // The expected answer is computed with July's scale given directly, so the saved "escala" can
    // be shown to win over November's.
    ASSERT_TRUE(liquidarlinea(con(R"("periodo":"2026-11")"), escalasdelinea{&julio, nullptr, {}}, ',', true, dejulio));
    const std::string avisojulio = "se guardó con la escala «Escala de julio (vigente desde 2026-07-01)»; para "
                                   "noviembre de 2026 rige «Escala de noviembre (vigente desde 2026-11-01)»: se "
                                   "liquida con la que nombra su campo «escala».";
    const struct {
        std::string campos;
        std::string aviso;
    } casos[] = {
        {R"("periodo":"2026-11",)" + guardada, avisojulio},
        {R"("periodo":"2026-08",)" + guardada, ""},
        {R"("formato":2,"Escuela":"N° 12","periodo":"2026-11",)" + guardada,
         "es de un formato más nuevo (2) que el que lee este programa (1): no se usa su campo «Escuela», que este "
         "programa no conoce.\n" + avisojulio},
    };
    // For 2026-08 July's scale is already the one in force, so no notice is given. With a newer
    // format, its notice comes first and the one about the scale follows, joined by a newline.
    for (const auto& c : casos) {
        std::string salida;
        std::string aviso = "de antes";
        EXPECT_TRUE(liquidarlinea(con(c.campos), escalas, ',', true, salida, &aviso)) << c.campos << ": " << salida;
        EXPECT_EQ(aviso, c.aviso) << c.campos;
        if (c.campos.find("2026-11") != std::string::npos) {
            EXPECT_EQ(salida, dejulio) << c.campos;
        }
    }
}

// A position chosen without its points cannot be calculated: the calculation's
// own message is passed on, led by the field.
TEST(LiquidarLinea, ErrorDelCalculo) {
    // A single space as punbas passes the field checks but leaves the calculation without points.
    // Its own message is passed on behind "el campo «punbas»: ".
    bool ok = true;
    const json salida =
        json::parse(liquidarlinea(R"({"categoria":"cargo","codigo":"604","punbas":" "})", ejemplos::escala(), ',', ok));
    EXPECT_FALSE(ok);
    ASSERT_TRUE(salida.contains("error")) << salida.dump();
    const std::string mensaje = salida["error"];
    EXPECT_TRUE(mensaje.starts_with("el campo «punbas»: ") && mensaje.find("No hay un cargo elegido") != std::string::npos)
        << mensaje;
}

// Lines made to break the tool. Each gives one error line that names its field
// (or says what is wrong with the line) and what is accepted, quoting at most
// the start of a long value.
TEST(LiquidarLinea, LineasHostiles) {
    // The inputs are built near 1 MB each. The nested value is 800000 brackets. ceros grows by
    // ",0" to about 500000 zeros. muchascampos adds fields until it passes 1 MB, and its trailing
    // comma is then swapped for the closing brace.
    const std::string largo(100'000, '9');
    const std::string anidado = std::string(400'000, '[') + std::string(400'000, ']');
    const std::string ceros = [] {
        std::string t = "0";
        while (t.size() < 1'000'000) t += ",0";
        return t;
    }();
    const std::string muchascampos = [] {
        std::string t = "{";
        for (int i = 0; t.size() < 1'000'000; ++i) t += "\"a" + std::to_string(i) + "\":0,";
        t.back() = '}';
        return t;
    }();
    struct caso {
        std::string descripcion;
        std::string linea;
        std::vector<std::string> mensaje;  // parts the message must hold
    };
    // The object before the null byte is 26 bytes, so the null byte is reported at position 27.
    // The string's length 33 is those 26 bytes, the null byte and the 6 after it. The limit for
    // absences follows the period: November 2026 has 30 days.
    const caso casos[] = {
        {"byte nulo tras el objeto", std::string(R"({"categoria":"horasmedio"})" "\0basura", 33),
         {"carácter nulo", "posición 27"}},
        {"byte nulo dentro de un texto", std::string(R"({"categoria":"horas)" "\0" R"(medio"})", 27),
         {"carácter nulo"}},
        {"campo repetido", R"({"categoria":"cargo","codigo":"604","zona":1,"zona":2})",
         {"«zona»", "más de una vez"}},
        {"categoría repetida", R"({"categoria":"cargo","codigo":"604","categoria":"horasmedio"})",
         {"«categoria»", "más de una vez"}},
        {"1e400 en zona", R"({"categoria":"cargo","codigo":"604","zona":1e400})",
         {"«zona»", "número entero de -1 a 4", "«1e400»"}},
        {"1e400 en un texto", R"({"categoria":"cargo","Docente":1e400})",
         {"«Docente»", "texto entre comillas", "«1e400»"}},
        {"-1e400 en una marca", R"({"categoria":"cargo","Iosper":-1e400})", {"«Iosper»", "true o false"}},
        {"1e400 dentro de un arreglo", R"({"categoria":"cargo","zona":[1,[1e400]]})", {"«zona»", "-1 a 4"}},
        {"1e400 en un campo desconocido", R"({"categoria":"cargo","otro":1e400})", {"desconocido", "«otro»"}},
        {"1e400 solo", "1e400", {"objeto JSON"}},
        {"entero de 20 cifras en zona", R"({"categoria":"cargo","codigo":"604","zona":18446744073709551616})",
         {"«zona»", "número entero de -1 a 4"}},
        {"entero de 25 cifras en antig", R"({"categoria":"cargo","codigo":"604","antig":1000000000000000000000000})",
         {"«antig»", "0, 10, 15"}},
        {"zona con decimales", R"({"categoria":"cargo","codigo":"604","zona":2.5})",
         {"«zona»", "número entero de -1 a 4", "«2.5»"}},
        {"puntos negativos", R"({"categoria":"cargo","codigo":"604","punbas":"-5"})",
         {"«punbas»", "(«-5»): escriba un número entero de puntos entre 0 y 32767"}},
        {"jornada de 40000 puntos", R"({"categoria":"cargo","codigo":"604","jorcom":"40000"})",
         {"«jorcom»", "entre 0 y 32767"}},
        {"kilómetros con transporte", R"({"categoria":"cargo","codigo":"604","transporte":true,"cantkm":"x"})",
         {"«cantkm»", "entre 0 y 32767"}},
        {"horas negativas", R"({"categoria":"horassup","numerohorassup":"-1"})",
         {"«numerohorassup»", "entre 0 y 120"}},
        {"100000 horas", R"({"categoria":"horasmedio","numerohorasmed":"100000"})",
         {"El dato «Número de horas N. Medio» no es válido («100000»): escriba un número de horas entre 0 y 120"}},
        {"40 días de inasistencia", R"({"categoria":"cargo","codigo":"604","periodo":"2026-11","dinasist":"40"})",
         {"El dato «Inasistencias» no es válido («40»): escriba un número de días entre 0 y 30 (los días de noviembre de 2026)"}},
        {"1,5 hijos", R"({"categoria":"cargo","codigo":"604","hijos":true,"cantidadhijos":"1,5"})",
         {"El dato «Hijos» no es válido («1,5»): escriba una cantidad entera entre 0 y 255."}},
        {"cargo sin código", R"({"categoria":"cargo"})", {"«codigo»"}},
        {"número ilegible de 100000 cifras", R"({"categoria":"horasmedio","numerohorasmed":")" + largo + "x\"}",
         {"«numerohorasmed»", "…"}},
        {"categoría de 100000 letras", R"({"categoria":")" + largo + "\"}", {"«categoria»", "…"}},
        {"código de 100000 cifras", R"({"categoria":"cargo","codigo":")" + largo + "\"}", {"«codigo»", "…"}},
        {"campo de nombre largo", "{\"" + largo + "\":1}", {"desconocido", "…"}},
        {"texto largo donde va una marca", R"({"categoria":"cargo","Iosper":")" + largo + "\"}",
         {"«Iosper»", "true o false", "…"}},
        {"800000 corchetes anidados", R"({"categoria":"cargo","Docente":)" + anidado + "}",
         {"«Docente»", "texto entre comillas"}},
        {"arreglo de 500000 ceros", R"({"categoria":"cargo","Docente":[)" + ceros + "]}", {"«Docente»"}},
        {"cien mil campos desconocidos", muchascampos, {"desconocido", "«a0»"}},
        {"un arreglo, no un objeto", "[" + ceros + "]", {"objeto JSON"}},
        {"algo tras el objeto", R"({"categoria":"horasmedio"} x)", {"no es JSON"}},
        {"más de 1 MiB", std::string(largomaximolinea + 1, ' '), {"1048576 bytes"}},
    };
    for (const caso& c : casos) {
        bool ok = true;
        const std::string salida = liquidarlinea(c.linea, ejemplos::escala(), ',', ok);
        EXPECT_FALSE(ok) << c.descripcion;
        const json leida = json::parse(salida, nullptr, false);
        ASSERT_TRUE(leida.is_object() && leida.size() == 2 && leida.contains("error") && leida["escala"] == nombreescala &&
                    leida["error"].is_string())
            << c.descripcion << "\nsalida: " << salida.substr(0, 500);
        const std::string mensaje = leida["error"];
        // No message may pass 400 bytes, however long the line, so long values must be quoted only
        // by their start.
        EXPECT_LE(mensaje.size(), 400u) << c.descripcion << "\nmensaje: " << mensaje.substr(0, 500);
        for (const std::string& parte : c.mensaje)
            EXPECT_NE(mensaje.find(parte), std::string::npos)
                << c.descripcion << "\nmensaje: " << mensaje.substr(0, 500) << "\nfalta: " << parte;
    }
}

// As in the windows, a number is checked only where the calculation reads it
// for the slip's category and ticks: a stale or empty entry elsewhere changes
// nothing.
TEST(LiquidarLinea, CamposQueElCalculoNoLeeNoSeRevisan) {
    // Each extra field is stale or invalid, but it belongs to another category or to a tick that
    // is off. The liquidation with it must equal the one without it.
    const struct {
        const char* caso;
        std::string base;
        std::string extra;
    } casos[] = {
        {"horas medio con datos de cargo", R"({"categoria":"horasmedio","numerohorasmed":"10")",
         R"("punbas":"","jorcom":"abc","proljor":"-5","tardif":"x")"},
        {"horas superior con horas de medio", R"({"categoria":"horassup","numerohorassup":"3")",
         R"("numerohorasmed":"x")"},
        {"cargo con horas", R"({"categoria":"cargo","codigo":"604")",
         R"("numerohorasmed":"abc","numhorascod06":"-1","numhorasincen":"","numhorascod113":"1.5")"},
        {"kilómetros sin transporte", R"({"categoria":"cargo","codigo":"604")",
         R"("transporte":false,"cantkm":"x")"},
        {"hijos sin sus marcas", R"({"categoria":"cargo","codigo":"604")",
         R"("cantidadhijos":"-3","cantidadhijosdisc":"300")"},
    };
    for (const auto& c : casos) {
        const json sin = liquidarbien(c.base + "}", ',');
        const json con = liquidarbien(c.base + "," + c.extra + "}", ',');
        EXPECT_EQ(con["liquidacion"], sin["liquidacion"]) << c.caso;
    }
}

}  // namespace
}  // namespace haberes
