// The JSON writer: the bytes liquidar-haberes' answers and the slip files
// have always had, for every escape, number form and structure.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <string_view>

#include "escritorjson.h"

namespace haberes {
namespace {

// Runs the given steps on a writer over a fresh empty string and returns that string. The writer
// sits in its own block, so the text is returned only after the writer's lifetime has ended, the
// same order the later tests follow.
template <typename Escribir>
std::string escrito(Escribir escribir) {
    std::string texto;
    {
        escritorjson json(texto);
        escribir(json);
    }
    return texto;
}

std::string comotexto(std::string_view valor) {
    // Writes one string value at top level, with no enclosing object or array, so the result is
    // just the quoted, escaped text.
    return escrito([&](escritorjson& j) { j.texto(valor); });
}

TEST(EscritorJson, TextosConSusEscapes) {
    // The control-character case passes an explicit length of 32 because its literal begins with a
    // NUL byte. A const char* construction would stop there and test an empty string.
    const struct {
        const char* caso;
        std::string valor;
        std::string esperado;
    } casos[] = {
        {"vacío", "", R"("")"},
        {"ASCII", "Perez Ana / 604", R"("Perez Ana / 604")"},
        {"comillas y barra invertida", R"(a"b\c)", R"("a\"b\\c")"},
        {"cada carácter de control, con cifras hexadecimales minúsculas",
         std::string("\0\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0a\x0b\x0c\x0d\x0e\x0f"
                     "\x10\x11\x12\x13\x14\x15\x16\x17\x18\x19\x1a\x1b\x1c\x1d\x1e\x1f",
                     32),
         R"("\u0000\u0001\u0002\u0003\u0004\u0005\u0006\u0007\b\t\n\u000b\f\r\u000e\u000f)"
         R"(\u0010\u0011\u0012\u0013\u0014\u0015\u0016\u0017\u0018\u0019\u001a\u001b\u001c\u001d\u001e\u001f")"},
        {"una barra invertida seguida de u00AB no es un escape", "\\u00AB\x1f", R"("\\u00AB\u001f")"},
        {"DEL y lo que no es ASCII van como están", "\x7f ñandú € 𝄞 \u2028", "\"\x7f ñandú € 𝄞 \u2028\""},
        {"un byte que no es UTF-8 pasa a U+FFFD", "a\xff" "b\xc3", "\"a\xEF\xBF\xBD" "b\xEF\xBF\xBD\""},
        {"una secuencia sobrelarga o un sustituto tampoco son caracteres", "\xc0\xaf\xed\xa0\x80",
         "\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\""},
    };
    // The case name is printed on failure. In the last case, each of the five bytes of
    // "\xc0\xaf\xed\xa0\x80" becomes its own U+FFFD, giving five replacements.
    for (const auto& c : casos) EXPECT_EQ(comotexto(c.valor), c.esperado) << c.caso;
    // A name gets the same escapes.
    EXPECT_EQ(escrito([](escritorjson& j) {
                  j.abrirobjeto();
                  j.clave("a\"\x1f");
                  j.texto("");
                  j.cerrarobjeto();
              }),
              R"({"a\"\u001f":""})");
}

TEST(EscritorJson, RealesEnSuFormaMasCorta) {
    // Integral values keep a trailing ".0". Exponent form starts at 1e-05 below and at 1e+15
    // above, so 123456789012345.0 stays fixed. NaN and infinity are written as null.
    const struct {
        double valor;
        const char* esperado;
    } casos[] = {
        {0.0, "0.0"},
        {-0.0, "-0.0"},
        {3, "3.0"},
        {485.25, "485.25"},
        {-7.5, "-7.5"},
        {0.1 + 0.2, "0.30000000000000004"},
        {0.0001, "0.0001"},
        {0.00001, "1e-05"},
        {0.000015, "1.5e-05"},
        {123456789012345.0, "123456789012345.0"},
        {1e15, "1e+15"},
        {1.25e16, "1.25e+16"},
        {1.5e300, "1.5e+300"},
        {5e-324, "5e-324"},
        {std::numeric_limits<double>::quiet_NaN(), "null"},
        {std::numeric_limits<double>::infinity(), "null"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(escrito([&](escritorjson& j) { j.real(c.valor); }), c.esperado) << c.valor;
}

// Objects and arrays nested, each kind of value, and the writer appending to
// a text that already holds something.
TEST(EscritorJson, EstructuraCompacta) {
    // The writer appends, so the "antes " already in the text must survive at the front.
    std::string texto = "antes ";
    {
        escritorjson j(texto);
        j.abrirobjeto();
        j.clave("enteros");
        j.abrirarreglo();
        j.entero(0);
        j.entero(-1);
        // The most negative 64-bit value is expected in full, as -9223372036854775808.
        j.entero(std::numeric_limits<std::int64_t>::min());
        j.cerrararreglo();
        j.clave("vacios");
        j.abrirarreglo();
        j.abrirobjeto();
        j.cerrarobjeto();
        j.abrirarreglo();
        j.cerrararreglo();
        j.cerrararreglo();
        j.clave("marcas");
        j.abrirarreglo();
        j.marca(true);
        j.marca(false);
        j.nulo();
        j.cerrararreglo();
        // clavetexto gives the same bytes as clave followed by texto.
        j.clavetexto("texto", "x");
        j.clave("real");
        j.real(1.5);
        j.cerrarobjeto();
    }
    // No whitespace is written. Commas separate members even after a closed nested object or
    // array.
    EXPECT_EQ(texto, R"(antes {"enteros":[0,-1,-9223372036854775808],"vacios":[{},[]],)"
                     R"("marcas":[true,false,null],"texto":"x","real":1.5})");
}

// A line far longer than the room the text had grows it as it goes.
TEST(EscritorJson, TextoLargo) {
    const std::string largo(100000, 'x');
    std::string texto;
    // The small reserve forces the text to grow many times while the writer appends.
    texto.reserve(8);
    {
        escritorjson j(texto);
        j.abrirarreglo();
        for (int i = 0; i < 3; ++i) j.texto(largo + "\x01");
        j.cerrararreglo();
    }
    const std::string uno = "\"" + largo + "\\u0001\"";
    EXPECT_EQ(texto, "[" + uno + "," + uno + "," + uno + "]");
}

}  // namespace
}  // namespace haberes
