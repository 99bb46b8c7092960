// Scale files: the built-in scale, a second scale whose slips are worked out
// by hand, broken files, and the folders scales are found in.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "calcular.h"
#include "ejemplos.h"
#include "escalas.h"
#include "leerescala.h"
#include "periodo.h"

namespace haberes {
namespace {

// The folder that holds the test scale file, taken as the parent of the path in
// HABERES_ESCALA_PRUEBA; later tests look there for escala-prueba.toml and for a file that does
// not exist.
const std::filesystem::path carpetaprueba = std::filesystem::path(HABERES_ESCALA_PRUEBA).parent_path();
const std::filesystem::path referencia = HABERES_ESCALA_REFERENCIA;

// Reads in binary mode, so the bytes reach the tests exactly as stored, with no change to line
// endings; tests compare these bytes and edit them by plain text search.
std::string leer(const std::filesystem::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// Every slip and file test on the second scale goes through this reference, so the tests use the
// scale built by ejemplos::escaladeprueba and never a copy of their own.
const escalasalarial& escalaprueba() { return ejemplos::escaladeprueba(); }

// Everything of the built-in scale is what the reference file says: the
// values, each band and each zone.
TEST(EscalaIncluida, EsElArchivoDeReferencia) {
    // The built-in scale is compared with a fresh read of the reference file field by field; the
    // loops take their bounds from the built-in scale and index the read scale with the same
    // positions, and each failure names its band (counted from 1) or its zone (counted from 0).
    const escalasalarial& incluida = escalaincluida();
    const escalasalarial leida = leerarchivoescala(referencia);
    EXPECT_EQ(incluida.nombre, "Escala de referencia");
    EXPECT_EQ(incluida.vigentedesde, "2008-01-01");
    EXPECT_EQ(incluida.fuente, leida.fuente);
    EXPECT_EQ(incluida.valores, leida.valores);
    for (std::size_t i = 0; i < incluida.bandas.size(); ++i) {
        EXPECT_EQ(incluida.bandas[i].leyenda, leida.bandas[i].leyenda) << "banda " << i + 1;
        EXPECT_EQ(incluida.bandas[i].antig, leida.bandas[i].antig) << "banda " << i + 1;
        EXPECT_EQ(incluida.bandas[i].adicionalart23, leida.bandas[i].adicionalart23) << "banda " << i + 1;
    }
    for (std::size_t i = 0; i < incluida.zonas.size(); ++i) {
        EXPECT_EQ(incluida.zonas[i].nombre, leida.zonas[i].nombre) << "zona " << i;
        EXPECT_EQ(incluida.zonas[i].porcentaje, leida.zonas[i].porcentaje) << "zona " << i;
    }
    // Exact equality on doubles is intended here: each literal must be the same double the reader
    // produced from the same decimal text in the file.
    EXPECT_EQ(incluida.valor(escala::valorpunto), 0.495);
    EXPECT_EQ(incluida.valor(escala::limitesart23[4]), 2220);
    EXPECT_EQ(incluida.valor(escala::reajustes[2].parte), 0.75);
}

// Facts of a position with no band, no zone and no incentive.
datosdocente cargo3146() {
    // Every amount is given as text, as a form would hold it; the extra-time fields are "0" so
    // that only points, transport and IOSPER enter the slip.
    datosdocente d;
    d.categoria = categoria::cargo;
    d.punbas = "3146";
    d.jorcom = d.proljor = d.tardif = "0";
    d.opincentivo = false;
    d.transporte = true;
    d.cantkm = "100";
    d.Iosper = true;
    return d;
}

// Only the category, the hour count and IOSPER are set; everything else keeps the default of
// datosdocente, which the hand sums below take as no extras and no transport.
datosdocente horasmedio10() {
    datosdocente d;
    d.categoria = categoria::horasmedio;
    d.numerohorasmed = "10";
    d.Iosper = true;
    return d;
}

// Each expected figure is text with a comma as the decimal mark, compared with texto(',') of the
// matching amount, so trailing digits and rounding must match exactly.
struct cuentaamano {
    const char* nombre;
    datosdocente datos;
    // Worked out by hand on the test scale.
    const char *asignacion, *plus, *transporte, *iosper, *totalhaberes, *liquido;
};

// 3146 × 0,6 = 1887,6; plus 7 % of 1887,6 = 132,132; 100 km × 0,2 × 4 = 80;
// IOSPER 5 % of (1887,6 + 132,132) = 100,9866; haberes 1887,6 + 132,132 + 100
// (code 113) + 80 = 2199,732; net 2199,732 − 100,9866 = 2098,7454.
// 10 hours × 64,7 × 0,6 = 388,2; plus 27,174; IOSPER 5 % of 415,374 = 20,7687.
TEST(EscalaDePrueba, CadaValorVieneDelArchivo) {
    // Second case worked: 388,2 + 27,174 = 415,374 haberes with no transport; net 415,374 −
    // 20,7687 = 394,6053.
    const cuentaamano casos[] = {
        {"cargo de 3146 puntos, 100 km, IOSPER", cargo3146(), "1887,6", "132,132", "80", "100,9866", "2199,732",
         "2098,7454"},
        {"10 horas de nivel medio, IOSPER", horasmedio10(), "388,2", "27,174", "0", "20,7687", "415,374",
         "394,6053"},
    };
    // SCOPED_TRACE adds the case name to each failing EXPECT inside this iteration, so one loop
    // can check both slips.
    for (const cuentaamano& c : casos) {
        SCOPED_TRACE(c.nombre);
        // The comma passed here is the decimal mark the slip is worked out with, the same one
        // texto(',') uses below.
        const liquidacion l = calcular(c.datos, escalaprueba(), ',');
        EXPECT_EQ(l.asignacion.texto(','), c.asignacion);
        EXPECT_EQ(l.plusproductividad.texto(','), c.plus);
        EXPECT_EQ(l.transportekm.texto(','), c.transporte);
        EXPECT_EQ(l.desciosper.texto(','), c.iosper);
        EXPECT_EQ(l.totalhaberes.texto(','), c.totalhaberes);
        EXPECT_EQ(l.liquido.texto(','), c.liquido);
    }
}

// Two slips on two scales in one process: nothing of the first stays.
TEST(EscalaDePrueba, DosEscalasEnUnProceso) {
    const datosdocente d = cargo3146();
    // The order matters: the test scale, then the built-in one, then the test scale again; the
    // first and third slips must be equal as whole liquidacion values, which shows nothing from
    // the built-in scale stayed in between.
    const liquidacion prueba = calcular(d, escalaprueba(), ',');
    const liquidacion incluida = calcular(d, escalaincluida(), ',');
    const liquidacion otravez = calcular(d, escalaprueba(), ',');
    // 3146 × 0,495 = 1557,27 and 100 × 0,13472 × 4 = 53,888, against 1887,6 and 80 on the test
    // scale.
    EXPECT_EQ(incluida.asignacion.texto(','), "1557,27");  // 3146 × 0,495
    EXPECT_EQ(incluida.transportekm.texto(','), "53,888");  // 100 × 0,13472 × 4
    EXPECT_EQ(prueba, otravez);
    EXPECT_NE(prueba.asignacion, incluida.asignacion);
}

// One broken file: the reference file with the first occurrence of busca replaced, and the pieces
// of text its error message must contain.
struct archivoroto {
    const char* nombre;
    std::string busca;      // text of the reference file to change
    const char* reemplazo;  // what it becomes
    std::vector<std::string> mensaje;  // what the message must say
};

// Said in a case's message where the message must give the line of the
// text changed, whichever that is in the reference file.
const std::string enlalinea = "(la línea cambiada)";

// The line of the file at a place of its text, counted from 1.
int lineade(const std::string& texto, std::size_t donde) {
    return 1 + static_cast<int>(std::count(texto.begin(), texto.begin() + static_cast<std::ptrdiff_t>(donde), '\n'));
}

// The last of the [[bandas]] or [[zonas]] tables of a file, whole.
std::string ultimatabla(const std::string& texto, const std::string& cabecera) {
    // rfind finds the last header, and the table ends at the first blank line after it. The length
    // hasta + 1 − desde keeps the table's last newline and leaves out the blank line; with no
    // blank line after it, the table runs to the end of the file.
    const std::size_t desde = texto.rfind(cabecera);
    const std::size_t hasta = texto.find("\n\n", desde);
    return texto.substr(desde, hasta == std::string::npos ? std::string::npos : hasta + 1 - desde);
}

TEST(ArchivoDeEscala, CadaFallaDaSuMensajeYNingunaEscala) {
    // The reference is read once; each case below works on its own copy, so one case's change
    // never reaches another.
    const std::string base = leer(referencia);
    // The counts come from the scale's constants, so the expected messages stay right if the
    // number of bands or zones changes.
    const std::string bandas = std::to_string(escala::cantidadbandas);
    const std::string zonas = std::to_string(escala::cantidadzonas);
    const archivoroto casos[] = {
        {"encabezado sin cerrar", "[asignacion]", "[asignacion", {enlalinea, "falta cerrar el encabezado"}},
        // What the TOML parser refuses, in Spanish, from its own description.
        {"clave repetida", "valor_punto = 0.495", "valor_punto = 0.495\nvalor_punto = 0.5",
         {"clave «valor_punto»", "ya tiene un valor antes en el archivo: está repetida"}},
        {"tabla repetida", "[jornada]", "[asignacion]\n[jornada]",
         {"clave «asignacion»", "esa tabla ya está escrita antes en el archivo"}},
        {"tabla en línea completada después", "[asignacion]\nvalor_punto = 0.495",
         "asignacion = { valor_punto = 0.495 }\nasignacion.x = 1",
         {"clave «asignacion.x»", "vuelve a escribir un dato que ya está antes"}},
        {"valor que no se puede leer", "conyuge = 15", "conyuge = quince",
         {enlalinea, "clave «conyuge»", "un valor que no se puede leer"}},
        {"carácter de control en un texto", "fuente = \"", "fuente = \"\x01",
         {enlalinea, "clave «fuente»", "un carácter de control"}},
        {"texto sin la comilla que lo cierra", "nombre = \"Escala de referencia\"",
         "nombre = \"Escala de referencia", {enlalinea, "clave «nombre»", "falta la comilla que cierra un texto"}},
        {"texto de varias líneas que no se cierra", "fuente = \"", "fuente = \"\"\"",
         {"el archivo termina antes de tiempo"}},
        {"lista que no se cierra", "conyuge = 15", "conyuge = [15", {"falta una coma entre dos valores, o el cierre"}},
        {"tabla entre llaves sin cerrar", "[asignacion]\nvalor_punto = 0.495", "asignacion = { valor_punto = 0.495",
         {enlalinea, "clave «asignacion»", "falta cerrar con } una tabla escrita entre llaves"}},
        {"escape que TOML no tiene", "\"Común\"", "\"Com\\qún\"",
         {enlalinea, "clave «nombre»", "una barra invertida (\\) que no forma un escape"}},
        {"fecha imposible", "vigente_desde = 2008-01-01", "vigente_desde = 2008-13-01",
         {enlalinea, "clave «vigente_desde»", "una fecha que no es válida"}},
        {"dos valores en una línea", "conyuge = 15", "conyuge = 15 16",
         {enlalinea, "clave «conyuge»", "solo puede haber un comentario"}},
        {"número que empieza con cero", "conyuge = 15", "conyuge = 015",
         {enlalinea, "clave «conyuge»", "empieza con un cero"}},
        {"número con un punto y nada más", "conyuge = 15", "conyuge = 15.",
         {enlalinea, "clave «conyuge»", "un número mal escrito"}},
        {"línea que empieza con el signo igual", "[asignacion]", "= 1\n[asignacion]",
         {enlalinea, "una línea empieza con una clave, un encabezado [tabla] o un comentario"}},
        {"falta una clave", "tope = 161.8\n", "", {"clave «transporte.tope»", "falta este dato"}},
        {"clave desconocida", "valor_km = 0.13472", "valor_kms = 0.13472",
         {enlalinea, "clave «transporte.valor_kms»", "clave desconocida"}},
        {"tabla desconocida", "[familia]", "[familias]", {"clave «familias»", "clave desconocida"}},
        {"texto donde va un número", "valor_punto = 0.495", "valor_punto = \"0,495\"",
         {enlalinea, "clave «asignacion.valor_punto»", "debe ser un número"}},
        {"tasa mayor que 1", "iosper = 0.03", "iosper = 3",
         {"clave «descuentos.iosper»", "tasa entre 0 y 1"}},
        {"importe negativo", "conyuge = 15", "conyuge = -15", {"clave «familia.conyuge»", "no puede ser negativo"}},
        {"importe por hora en 0", "incentivo_por_hora = 7.33", "incentivo_por_hora = 0",
         {"clave «horas.medio.incentivo_por_hora»", "mayor que 0"}},
        {"límites que no suben", "[971, 1169, 1400, 1942, 2220]", "[971, 1169, 1400, 1300, 2220]",
         {"clave «art23.limites_columnas»", "debe ser mayor que"}},
        {"tramos que no suben", "limite_segundo_tramo = 2600", "limite_segundo_tramo = 1800",
         {"clave «familia.limite_segundo_tramo»", "debe ser mayor que"}},
        {"lista de límites corta", "[971, 1169, 1400, 1942, 2220]", "[971, 1169, 1400, 1942]",
         {"clave «art23.limites_columnas»", "lista de " + std::to_string(escala::limitesart23.size()) + " números"}},
        {"banda repetida", "antiguedad = 15\n", "antiguedad = 10\n", {"clave «bandas[3].antiguedad»", "repite"}},
        {"primera banda sin 0 %", "antiguedad = 0\n", "antiguedad = 5\n",
         {"clave «bandas[1].antiguedad»", "0 %"}},
        {"una banda menos", ultimatabla(base, "[[bandas]]"), "",
         {"clave «bandas»", "exactamente " + bandas, "tiene " + std::to_string(escala::cantidadbandas - 1)}},
        {"fila del art. 2 y 3 corta", "art23 = [0, 0, 80, 80, 0, 0, 0, 0]", "art23 = [0, 0, 80, 80, 0, 0, 0]",
         {"clave «bandas[1].art23»", "lista de " + std::to_string(escala::columnasart23)}},
        {"una zona menos", ultimatabla(base, "[[zonas]]"), "",
         {"clave «zonas»", "exactamente " + zonas, "tiene " + std::to_string(escala::cantidadzonas - 1)}},
        {"zona sin porcentaje", "porcentaje = 40\n", "", {"clave «zonas[3].porcentaje»", "falta este dato"}},
        {"fecha entre comillas", "vigente_desde = 2008-01-01", "vigente_desde = \"2008-01-01\"",
         {"clave «vigente_desde»", "fecha"}},
        {"nombre vacío", "nombre = \"Escala de referencia\"", "nombre = \"\"", {"clave «nombre»", "vacío"}},
        {"letra con acento en una clave", "iosper = 0.03", "ióspér = 0.03",
         {enlalinea, "fuera de un texto entre comillas"}},
    };
    // Each case has to throw errorescala; a successful read is itself a failure.
    for (const archivoroto& c : casos) {
        SCOPED_TRACE(c.nombre);
        std::string texto = base;
        // ASSERT_NE returns from the whole test, so if the reference file ever loses a searched
        // text, the cases after it are not run either.
        const std::size_t donde = texto.find(c.busca);
        ASSERT_NE(donde, std::string::npos);
        texto.replace(donde, c.busca.size(), c.reemplazo);
        try {
            // The second argument is only the name shown in messages; the text is read from
            // memory, not from disk.
            leerescala(texto, "rota.toml");
            ADD_FAILURE() << "se aceptó la escala";
        } catch (const errorescala& e) {
            const std::string mensaje = e.what();
            // Every message must begin with the file named as given, whatever the fault.
            EXPECT_NE(mensaje.find("El archivo de escala «rota.toml»"), std::string::npos) << mensaje;
            for (std::string parte : c.mensaje) {
                // The placeholder turns into "línea N", with N counted in the unchanged reference.
                // The text before the change is identical in both versions, so the changed text
                // starts on that same line in the broken file.
                if (parte == enlalinea) parte = "línea " + std::to_string(lineade(base, donde));
                EXPECT_NE(mensaje.find(parte), std::string::npos) << parte << " en: " << mensaje;
            }
        }
    }
}

// Joins veces copies of pedazo; zero or a negative count gives an empty string.
std::string repetido(std::string_view pedazo, int veces) {
    std::string texto;
    for (int i = 0; i < veces; ++i) texto += pedazo;
    return texto;
}

// The reference file (or `texto`) with one text changed.
std::string cambiado(std::string_view busca, std::string_view reemplazo, std::string texto = leer(referencia)) {
    const std::size_t donde = texto.find(busca);
    if (donde == std::string::npos) ADD_FAILURE() << "la escala de referencia no tiene «" << busca << "»";
    else texto.replace(donde, busca.size(), reemplazo);
    return texto;
}

// Files made to break the reader: each gives its message, never a crash (the
// nesting ones once overflowed the stack inside the TOML parser), and a name
// never carries a character that would disturb a menu or a terminal.
TEST(ArchivoDeEscala, ArchivosHostiles) {
    // Each hostile text is read whole from memory; the cases go from deep nesting, through long
    // keys and numbers out of range, to control and direction characters in names.
    const struct {
        const char* nombre;
        std::string texto;
        std::vector<std::string> mensaje;
    } casos[] = {
        {"250 000 niveles de clave con puntos (500 KB)", repetido("a.", 250'000) + "a = 1\n",
         {"(línea 1)", "más de 1000 puntos, corchetes y llaves"}},
        {"encabezado de tabla de 100 000 niveles", "[" + repetido("a.", 100'000) + "a]\nb = 1\n",
         {"(línea 1)", "más de 1000 puntos, corchetes y llaves"}},
        {"100 000 listas anidadas", "a = " + repetido("[", 100'000) + repetido("]", 100'000) + "\n",
         {"(línea 1)", "más de 1000 puntos, corchetes y llaves"}},
        {"10 000 tablas en línea anidadas", "a = " + repetido("{b = ", 10'000) + "1" + repetido("}", 10'000) + "\n",
         {"(línea 1)", "más de 1000 puntos, corchetes y llaves"}},
        // A multi-line text may end in up to five quotes, the last three closing it.
        {"300 000 niveles tras un texto de varias líneas que cierra con cuatro comillas dobles",
         "x = { a = \"\"\"q\"\"\"\", b" + repetido(".c", 300'000) + " = 1 }\n",
         {"(línea 1)", "más de 1000 puntos, corchetes y llaves"}},
        {"300 000 niveles tras un texto de varias líneas que cierra con cuatro comillas simples",
         "x = { a = '''q'''', b" + repetido(".c", 300'000) + " = 1 }\n",
         {"(línea 1)", "más de 1000 puntos, corchetes y llaves"}},
        {"300 000 niveles tras un texto de varias líneas con un numeral al empezar una",
         "x = \"\"\"\n# no es un comentario\n\"\"\"\"\"\na" + repetido(".c", 300'000) + " = 1\n",
         {"(línea 4)", "más de 1000 puntos, corchetes y llaves"}},
        {"300 000 niveles tras una comilla escapada", "x = \"\\\"\" ; a" + repetido(".c", 300'000) + " = 1\n",
         {"(línea 1)", "más de 1000 puntos, corchetes y llaves"}},
        // The deepest trees the parser is given: read whole, then refused.
        {"1001 niveles de clave con puntos, los más que se leen", repetido("a.", 1000) + "a = 1\n",
         {"(línea 1)", "anidadas a más de 16 niveles"}},
        {"1001 niveles de listas, los más que se leen", "a = " + repetido("[", 1000) + repetido("]", 1000) + "\n",
         {"(línea 1, clave «a»)", "anidadas a demasiados niveles"}},
        {"1002 niveles de clave con puntos", repetido("a.", 1001) + "a = 1\n",
         {"(línea 1)", "más de 1000 puntos, corchetes y llaves"}},
        {"niveles repartidos entre encabezado, clave y listas",
         "[a.b.c.d.e.f]\ng.h.i.j.k = [[[[[[[1]]]]]]]\n", {"(línea 2)", "anidadas a más de"}},
        {"clave de 5000 letras", repetido("a", 5000) + " = 1\n", {"(línea 1)", "clave de más de"}},
        {"clave entre comillas de 5000 letras", "\"" + repetido("a", 5000) + "\" = 1\n",
         {"(línea 1)", "clave de más de"}},
        {"entero de 27 cifras", cambiado("iosper = 0.03", "iosper = 123456789012345678901234567"),
         {"demasiado grande para la computadora", "un número de 27 cifras"}},
        {"entero de 20 cifras", cambiado("iosper = 0.03", "iosper = 99999999999999999999"),
         {"demasiado grande para la computadora", "(99999999999999999999)"}},
        {"1e308", cambiado("conyuge = 15", "conyuge = 1e308"),
         {"clave «familia.conyuge»", "demasiado grande", "dice un número de 309 cifras."}},
        {"1e308 con todas sus cifras", cambiado("conyuge = 15", "conyuge = 1" + std::string(308, '0') + ".0"),
         {"un número de más de 100 cifras"}},
        {"4.95e-400, que la computadora toma como 0", cambiado("valor_punto = 0.495", "valor_punto = 4.95e-400"),
         {"clave «asignacion.valor_punto»", "dice «4.95e-400»", "toma como 0"}},
        {"-4.95e-400, que la computadora toma como 0", cambiado("conyuge = 15", "conyuge = -4.95e-400"),
         {"clave «familia.conyuge»", "dice «-4.95e-400»", "toma como 0"}},
        {"4.95e-310, que la computadora guarda sin todas sus cifras",
         cambiado("valor_punto = 0.495", "valor_punto = 4.95e-310"),
         {"clave «asignacion.valor_punto»", "dice «4.95e-310»", "sin todas sus cifras"}},
        {"1e309, más de lo que la computadora guarda", cambiado("conyuge = 15", "conyuge = 1e309"),
         {"clave «conyuge»", "demasiado grande para la computadora (1e309)"}},
        {"-1e309", cambiado("conyuge = 15", "conyuge = -1e309"),
         {"clave «conyuge»", "demasiado grande para la computadora"}},
        {"negativo de 300 decimales", cambiado("conyuge = 15", "conyuge = -1e-300"),
         {"clave «familia.conyuge»", "no puede ser negativo", "dice un número negativo con 300 decimales."}},
        {"NUL en el nombre", cambiado("\"Escala de referencia\"", "\"Escala\\u0000\""),
         {"clave «nombre»", "U+0000", "en el carácter 7 del texto"}},
        {"ESC en el nombre", cambiado("\"Escala de referencia\"", "\"Escala\\u001b[31m\""),
         {"clave «nombre»", "el carácter de control U+001B"}},
        {"salto de línea en el nombre", cambiado("\"Escala de referencia\"", "\"Escala\\nde referencia\""),
         {"clave «nombre»", "un salto de línea"}},
        {"DEL en el nombre", cambiado("\"Escala de referencia\"", "\"Escala\\u007F\""),
         {"clave «nombre»", "U+007F"}},
        {"U+202E en el nombre", cambiado("\"Escala de referencia\"", "\"Escala \u202e10-10-8002\""),
         {"clave «nombre»", "dirección del texto (U+202E)"}},
        {"U+2066 en una banda", cambiado("\"Menos de 1 año\"", "\"Menos de\\u2066 1 año\""),
         {"clave «bandas[1].nombre»", "U+2066"}},
        {"tabulación en una zona", cambiado("\"Común\"", "\"Com\tún\""),
         {"clave «zonas[1].nombre»", "una tabulación"}},
        {"ESC en la fuente", cambiado("fuente = \"", "fuente = \"\\u001b]0;"),
         {"clave «fuente»", "U+001B"}},
        {"clave desconocida con ESC", cambiado("[asignacion]", "\"\\u001b[2J\" = 1\n[asignacion]"),
         {"clave «[U+001B][2J»", "clave desconocida"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        try {
            // The display name itself carries an ESC byte; the message must show it as [U+001B],
            // checked just below.
            leerescala(c.texto, "hostil\x1b.toml");
            ADD_FAILURE() << "se aceptó la escala";
        } catch (const errorescala& e) {
            const std::string mensaje = e.what();
            EXPECT_NE(mensaje.find("El archivo de escala «hostil[U+001B].toml»"), std::string::npos) << mensaje;
            for (const std::string& parte : c.mensaje) EXPECT_NE(mensaje.find(parte), std::string::npos) << mensaje;
            // The length 4 is given explicitly because the literal starts with a NUL and would
            // otherwise be an empty string; the message must hold no NUL, ESC, newline or tab at
            // all.
            EXPECT_EQ(mensaje.find_first_of(std::string("\0\x1b\n\t", 4)), std::string::npos) << mensaje;
        }
    }
}

// What text editors write is read as it means: the UTF-8 mark at the start,
// and a scale written with inline tables and dotted keys instead of headers.
TEST(ArchivoDeEscala, FormasQueSeAceptan) {
    // These inputs must read as the same scale: the name and all values equal to those of the
    // built-in scale.
    const escalasalarial& incluida = escalaincluida();
    const struct {
        const char* nombre;
        std::string texto;
    } casos[] = {
        {"con la marca UTF-8 al principio", "\xEF\xBB\xBF" + leer(referencia)},
        {"con 30 líneas de comentario de 80 puntos cada una",
         repetido("  # " + std::string(80, '.') + "\n", 30) + leer(referencia)},
        {"con una tabla en línea y una clave con puntos",
         cambiado("[jornada]\nvalor_punto", "jornada.valor_punto",
                  cambiado("[asignacion]\nvalor_punto = 0.495", "asignacion = { valor_punto = 0.495 }"))},
    };
    // Here a thrown errorescala is the failure, and its message is reported as the reason.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        try {
            // For the third case the inner cambiado runs first, so the outer one searches the text
            // that already has the inline table for asignacion.
            const escalasalarial e = leerescala(c.texto, "buena.toml");
            EXPECT_EQ(e.nombre, incluida.nombre);
            EXPECT_EQ(e.valores, incluida.valores);
        } catch (const errorescala& e) {
            ADD_FAILURE() << e.what();
        }
    }
}

// Every form of a TOML text reads as TOML reads it, accented letters included
// (they reach the parser as escapes), and a comment after it is a comment: a
// multi-line text may end in up to five quotes, the last three closing it.
TEST(ArchivoDeEscala, TextosEnCadaFormaDeTOML) {
    // This must match the reference file's line exactly, because cambiado finds and replaces it as
    // a whole.
    const std::string fuente = "fuente = \"Escala de referencia del simulador; adicional art. 2 y 3 y productividad "
                               "según el Decreto 5863/05\"";
    const struct {
        const char* nombre;
        std::string escrito;
        std::string leido;
    } casos[] = {
        {"entre comillas dobles, con escapes", R"("Decreto \"5863/05\" año \u00e1\\" # según)",
         "Decreto \"5863/05\" año á\\"},
        {"entre comillas simples", "'Decreto \"5863/05\" \\t' # según", "Decreto \"5863/05\" \\t"},
        {"de varias líneas, con dos comillas dobles más al cerrar",
         R"("""Decreto "5863/05""""" # según)", "Decreto \"5863/05\"\""},
        {"de varias líneas, con una comilla doble más al cerrar", R"("""Decreto "5863/05"""" # según)",
         "Decreto \"5863/05\""},
        {"de varias líneas, con dos comillas simples más al cerrar", "'''Decreto '5863/05''''' # según",
         "Decreto '5863/05''"},
        {"de varias líneas, con una comilla simple más al cerrar", "'''Decreto '5863/05'''' # según",
         "Decreto '5863/05'"},
        {"de varias líneas, con saltos de línea y una barra al final de una",
         "\"\"\"\nDecreto \\\n   5863/05 \\\"\"\" año\"\"\" # según", "Decreto 5863/05 \"\"\" año"},
        {"de varias líneas, entre comillas simples, con una línea que empieza con numeral",
         "'''\n# Decreto 5863/05 ''' # según", "# Decreto 5863/05 "},
    };
    // Worked example: '''Decreto '5863/05''''' ends in five quotes; the last three close the text
    // and the two before them are kept, giving Decreto '5863/05''. A backslash at the end of a
    // line drops the newline and the spaces that start the next line, so "Decreto \" followed by "
    // 5863/05" reads "Decreto 5863/05".
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        try {
            // Only the fuente line changes; the trailing "# según" in each case must be taken as a
            // comment, not as part of the text.
            const escalasalarial e = leerescala(cambiado(fuente, "fuente = " + c.escrito), "buena.toml");
            EXPECT_EQ(e.fuente, c.leido);
        } catch (const errorescala& e) {
            ADD_FAILURE() << e.what();
        }
    }
}

// A missing file and a folder given as a file both throw errorescala; only the missing file's
// message is checked, for "no existe".
TEST(ArchivoDeEscala, UnArchivoQueNoSePuedeLeer) {
    const std::filesystem::path falta = carpetaprueba / "no-existe.toml";
    // The inner catch checks the message and then rethrows, so EXPECT_THROW still sees the
    // exception and counts it.
    EXPECT_THROW(
        {
            try {
                leerarchivoescala(falta);
            } catch (const errorescala& e) {
                EXPECT_NE(std::string(e.what()).find("no existe"), std::string::npos) << e.what();
                throw;
            }
        },
        errorescala);
    EXPECT_THROW(leerarchivoescala(carpetaprueba), errorescala);
}

// A folder of its own for each test, removed afterwards.
class CarpetasDeEscalas : public ::testing::Test {
protected:
    // The folder name joins the process id and the test name, so tests and concurrent runs never
    // share a folder; remove_all first clears anything left behind by an earlier run under the
    // same name.
    void SetUp() override {
        raiz_ = std::filesystem::temp_directory_path() /
                ("escalas-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(raiz_);
        // An absolute data folder is passed, so the user folder lands under raiz_; the home path
        // given is never touched because the data folder takes precedence, as checked in the next
        // test.
        carpetas_ = carpetasdelentorno((raiz_ / "datos").c_str(), "/home/nadie");
        // The package folder is set by hand inside raiz_, so no installed scale takes part in
        // these tests.
        carpetas_.paquete = raiz_ / "paquete";
        std::filesystem::create_directories(carpetas_.paquete);
    }
    // Runs even after a failed ASSERT, so the files, links and the pipe made by a test are
    // removed.
    void TearDown() override { std::filesystem::remove_all(raiz_); }

    std::filesystem::path raiz_;
    carpetasescalas carpetas_;
};

TEST_F(CarpetasDeEscalas, LaCarpetaDelUsuarioSigueAXdg) {
    // With an absolute data folder the user folder is that folder plus simulador-haberes/escalas.
    // With no data folder, or a relative one, it falls back to the home folder's .local/share.
    // With neither, it is empty.
    EXPECT_EQ(carpetas_.usuario, raiz_ / "datos/simulador-haberes/escalas");
    EXPECT_EQ(carpetasdelentorno(nullptr, "/home/ana").usuario,
              std::filesystem::path("/home/ana/.local/share/simulador-haberes/escalas"));
    EXPECT_EQ(carpetasdelentorno("relativa", "/home/ana").usuario,
              std::filesystem::path("/home/ana/.local/share/simulador-haberes/escalas"));
    EXPECT_TRUE(carpetasdelentorno(nullptr, nullptr).usuario.empty());
}

// The scale in force is the latest not after today; a broken file is reported
// and skipped; a copy into the user's folder keeps a scale of the same name.
TEST_F(CarpetasDeEscalas, VigenteCopiaYArchivosRotos) {
    // The package folder gets the reference scale and a file cut off after "nombre = "; the test
    // scale is copied into the user folder through copiarausuario.
    std::filesystem::copy_file(referencia, carpetas_.paquete / "referencia.toml");
    std::ofstream(carpetas_.paquete / "rota.toml") << "nombre = ";
    const std::filesystem::path copia = copiarausuario(carpetaprueba / "escala-prueba.toml", carpetas_);
    EXPECT_EQ(copia, carpetas_.usuario / "escala-prueba.toml");

    const escalasencontradas encontradas = buscarescalas(carpetas_);
    // Two scales (reference and test) and one error, the one for the cut-off file.
    ASSERT_EQ(encontradas.escalas.size(), 2u);
    ASSERT_EQ(encontradas.errores.size(), 1u);
    EXPECT_NE(encontradas.errores[0].find("rota.toml"), std::string::npos);
    // The test scale takes effect on 2030-05-01 and the reference on 2008-01-01, so 2026-12-13
    // falls under the reference and 2030-05-01 itself under the test scale ("not after" includes
    // the same day); 2007-12-31 comes before both and gives nullptr.
    EXPECT_EQ(vigente(encontradas, "2026-12-13")->escala.nombre, "Escala de referencia");
    EXPECT_EQ(vigente(encontradas, "2030-05-01")->escala.nombre, "Escala de prueba");
    EXPECT_EQ(vigente(encontradas, "2007-12-31"), nullptr);

    // The same file again is not copied twice; another file of that name is kept.
    EXPECT_EQ(copiarausuario(carpetaprueba / "escala-prueba.toml", carpetas_), copia);
    // A file with different contents but the same name as the earlier copy is stored with a -2
    // suffix instead of overwriting the copy.
    std::filesystem::create_directories(raiz_ / "otra");
    std::filesystem::copy_file(referencia, raiz_ / "otra/escala-prueba.toml");
    EXPECT_EQ(copiarausuario(raiz_ / "otra/escala-prueba.toml", carpetas_),
              carpetas_.usuario / "escala-prueba-2.toml");
    // The first copy must still match its source byte for byte after the second copy.
    EXPECT_EQ(leer(copia), leer(carpetaprueba / "escala-prueba.toml"));
}

// Whatever stands in the folder under a scale's name is skipped with its
// reason, without waiting on it; the good scale beside them is offered.
TEST_F(CarpetasDeEscalas, LoQueNoEsUnArchivoDeEscala) {
    // Each entry below has a .toml name but is not a regular readable file; opening the pipe or
    // reading /dev/zero without care would wait or never end.
    const std::filesystem::path& u = carpetas_.usuario;
    std::filesystem::create_directories(u / "carpeta.toml");
    std::filesystem::copy_file(referencia, u / "buena.toml");
    ASSERT_EQ(::mkfifo((u / "tuberia.toml").c_str(), 0644), 0);
    // Two links that point at each other form a loop, and each one must be reported on its own.
    std::filesystem::create_symlink("lazo-b.toml", u / "lazo-a.toml");
    std::filesystem::create_symlink("lazo-a.toml", u / "lazo-b.toml");
    std::filesystem::create_symlink("/dev/zero", u / "dispositivo.toml");
    // A good scale whose file name holds ESC is still refused; its message must show the name with
    // [U+001B] and ask for a new name.
    std::filesystem::copy_file(referencia, u / "con\x1b[31mcolor.toml");
    struct esperado {
        std::string archivo;
        std::string razon;
    };
    std::vector<esperado> esperados = {
        {"carpeta.toml", "es una carpeta"},
        {"tuberia.toml", "tubería"},
        {"lazo-a.toml", "bucle de enlaces"},
        {"lazo-b.toml", "bucle de enlaces"},
        {"dispositivo.toml", "es un dispositivo"},
        {"con[U+001B][31mcolor.toml", "Cámbiele el nombre"},
    };
    // Root reads any file: an unreadable one can only be had as someone else.
    if (::geteuid() != 0) {
        // Permissions none makes the file unreadable to anyone but root, hence the euid check
        // around it.
        std::filesystem::copy_file(referencia, u / "ilegible.toml");
        std::filesystem::permissions(u / "ilegible.toml", std::filesystem::perms::none);
        esperados.push_back({"ilegible.toml", "no tiene permiso"});
    }
    // Only buena.toml is offered, with one error for each expected entry, and the user folder
    // listed exactly once among folders with errors.
    const escalasencontradas encontradas = buscarescalas(carpetas_);
    ASSERT_EQ(encontradas.escalas.size(), 1u);
    EXPECT_EQ(encontradas.escalas[0].archivo, u / "buena.toml");
    EXPECT_EQ(encontradas.errores.size(), esperados.size());
    EXPECT_EQ(encontradas.carpetasconerrores, std::vector<std::filesystem::path>{u});
    for (const esperado& e : esperados) {
        SCOPED_TRACE(e.archivo);
        // Each message is matched to its file by searching for the file name, so the order of the
        // errors does not matter.
        const auto mensaje = std::find_if(encontradas.errores.begin(), encontradas.errores.end(),
                                          [&](const std::string& m) { return m.find(e.archivo) != std::string::npos; });
        ASSERT_NE(mensaje, encontradas.errores.end());
        EXPECT_NE(mensaje->find(e.razon), std::string::npos) << *mensaje;
        EXPECT_EQ(mensaje->find('\x1b'), std::string::npos) << *mensaje;
    }
}

// A scale folder that is a loop of links is reported, not taken for missing.
TEST_F(CarpetasDeEscalas, UnaCarpetaQueNoSePuedeLeer) {
    // The parent is created first, so the link can be made at the user folder's own path; the link
    // points at its own name, a loop.
    std::filesystem::create_directories(carpetas_.usuario.parent_path());
    std::filesystem::create_symlink(carpetas_.usuario.filename(), carpetas_.usuario);
    const escalasencontradas encontradas = buscarescalas(carpetas_);
    ASSERT_EQ(encontradas.errores.size(), 1u);
    EXPECT_NE(encontradas.errores[0].find("La carpeta de escalas «" + carpetas_.usuario.string() + "»"),
              std::string::npos)
        << encontradas.errores[0];
    EXPECT_NE(encontradas.errores[0].find("bucle de enlaces"), std::string::npos) << encontradas.errores[0];
}

// Same name and date, other values: the user's file overrides the package's,
// saying so and naming both; two in one folder are both refused; a second
// copy of the same values is simply passed over.
TEST_F(CarpetasDeEscalas, UnaEscalaSeConocePorSuNombreYFecha) {
    // The first "0.6" in the test scale is replaced by "0.7", a change of a value that keeps the
    // name and date; the ASSERT_NE makes sure the replacement happened.
    const std::string prueba = leer(carpetaprueba / "escala-prueba.toml");
    std::string corregida = prueba;
    corregida.replace(corregida.find("0.6"), 3, "0.7");
    ASSERT_NE(corregida, prueba);
    std::filesystem::create_directories(carpetas_.usuario);
    std::ofstream(carpetas_.paquete / "prueba.toml") << prueba;
    std::ofstream(carpetas_.usuario / "corregida.toml") << corregida;
    std::ofstream(carpetas_.usuario / "copia.toml") << corregida;
    // User folder: two files with the same corrected values, so one scale is kept and the
    // duplicate is passed over with no error. The only error is the notice that it replaces the
    // package's file, and that notice names the package file's path.
    escalasencontradas encontradas = buscarescalas(carpetas_);
    ASSERT_EQ(encontradas.escalas.size(), 1u);
    EXPECT_EQ(encontradas.escalas[0].archivo.parent_path(), carpetas_.usuario);
    EXPECT_FALSE(mismaescala(encontradas.escalas[0].escala, leerarchivoescala(carpetas_.paquete / "prueba.toml")));
    ASSERT_EQ(encontradas.errores.size(), 1u);
    EXPECT_NE(encontradas.errores[0].find("reemplaza"), std::string::npos) << encontradas.errores[0];
    EXPECT_NE(encontradas.errores[0].find((carpetas_.paquete / "prueba.toml").string()), std::string::npos);

    // A third user file with the original values makes the user folder hold two different scales
    // under one name and date; both are refused, and the package's scale is offered again.
    std::ofstream(carpetas_.usuario / "vieja.toml") << prueba;
    encontradas = buscarescalas(carpetas_);
    ASSERT_EQ(encontradas.escalas.size(), 1u);  // the package's, no longer overridden
    EXPECT_EQ(encontradas.escalas[0].archivo.parent_path(), carpetas_.paquete);
    bool rechazadas = false;
    for (const std::string& error : encontradas.errores)
        rechazadas = rechazadas || (error.find("vieja.toml") != std::string::npos &&
                                    error.find("no se usa ninguno") != std::string::npos);
    EXPECT_TRUE(rechazadas) << ::testing::PrintToString(encontradas.errores);
}

// The months a slip may hold, their names, and texts that are none.
TEST(Periodo, MesesValidosYSusNombres) {
    // A valid period is four digits, a dash and a two-digit month, from 1900 on; a full-width
    // digit, a missing digit, another separator or a full date are all refused.
    const struct {
        const char* periodo;
        const char* nombre;  // empty: no month
    } casos[] = {
        {"2026-10", "octubre de 2026"}, {"2026-01", "enero de 2026"}, {"1900-12", "diciembre de 1900"},
        {"2026-13", ""},  {"2026-00", ""},  {"2026-1", ""},   {"26-10", ""},
        {"2026/10", ""},  {"1899-12", ""},  {"2026-10-01", ""}, {"", ""},  {"２026-10", ""},
    };
    for (const auto& c : casos) {
        // An empty expected name doubles as "not a valid period", which is why validity is tested
        // as *c.nombre != '\0'.
        EXPECT_EQ(periodovalido(c.periodo), *c.nombre != '\0') << c.periodo;
        EXPECT_EQ(nombreperiodo(c.periodo), c.nombre) << c.periodo;
    }
    // The label adds "Período: " to the month's name; for a text that is no period it is empty.
    EXPECT_EQ(rotuloperiodo("2026-10"), "Período: octubre de 2026");
    EXPECT_EQ(rotuloperiodo("octubre"), "");
    EXPECT_TRUE(periodovalido(periododehoy())) << periododehoy();
}

// A history of three dates: the built-in scale (2008) and scales of January
// and July 2026 in the user's folder. Each month takes the latest scale not
// after its first day.
TEST_F(CarpetasDeEscalas, CadaMesConLaEscalaVigenteEseMes) {
    const std::string prueba = leer(carpetaprueba / "escala-prueba.toml");
    // Makes a user scale from the test scale with a new name and date; the date replacement
    // overwrites exactly fecha.size() characters, which works because every date here has the same
    // ten characters as 2030-05-01.
    const auto instalar = [&](const std::string& archivo, const std::string& nombre, const std::string& fecha) {
        std::string texto = prueba;
        texto.replace(texto.find("Escala de prueba"), std::string("Escala de prueba").size(), nombre);
        texto.replace(texto.find("2030-05-01"), fecha.size(), fecha);
        std::filesystem::create_directories(carpetas_.usuario);
        std::ofstream(carpetas_.usuario / archivo) << texto;
    };
    instalar("julio.toml", "Escala de julio", "2026-07-01");
    instalar("enero.toml", "Escala de enero", "2026-01-01");
    const escalasencontradas encontradas = buscarescalas(carpetas_);
    // The streamed front() is only evaluated when the assertion fails, that is when the list is
    // not empty.
    ASSERT_TRUE(encontradas.errores.empty()) << encontradas.errores.front();

    const std::string incluida = escalaincluida().nombre;
    const struct {
        const char* periodo;
        std::string escala;
    } casos[] = {
        {"2026-03", "Escala de enero"}, {"2026-09", "Escala de julio"}, {"2026-01", "Escala de enero"},
        {"2026-06", "Escala de enero"}, {"2026-07", "Escala de julio"}, {"2025-12", incluida},
        {"2001-05", incluida},  // before every scale
    };
    for (const auto& c : casos) EXPECT_EQ(escaladelperiodo(encontradas, c.periodo).nombre, c.escala) << c.periodo;

    // The history in date order, the built-in scale in its place.
    std::vector<std::string> nombres;
    // The history holds pointers to the scales; the built-in one appears by its date, first,
    // before the two from 2026.
    for (const escaladehistoria& e : historia(encontradas)) nombres.push_back(e.escala->nombre);
    EXPECT_EQ(nombres, (std::vector<std::string>{incluida, "Escala de enero", "Escala de julio"}));

    // A slip kept with its scale finds it by name and date.
    EXPECT_EQ(escalallamada(encontradas, "Escala de julio (vigente desde 2026-07-01)")->nombre, "Escala de julio");
    EXPECT_EQ(escalallamada(encontradas, nombrecompleto(escalaincluida())), &escalaincluida());
    EXPECT_EQ(escalallamada(encontradas, "Escala de julio (vigente desde 2026-08-01)"), nullptr);
}

}  // namespace
}  // namespace haberes
