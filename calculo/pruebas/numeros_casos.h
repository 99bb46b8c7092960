/*
 * Two tables of double conversions feed one checker. escrituras holds a value, a form, a precision
 * and the expected text. lecturas holds a text, a format, and the expected error, number of
 * characters read and value. fallas runs every case through haberes::escribirdoble and
 * haberes::leerdoble and collects a description of each mismatch through the two distinto
 * overloads. The result is empty when every case agrees. Values read are compared bit for bit, so
 * the sign of a zero and the last bit of rounding both count.
 */
#pragma once
// Cases of writing and reading doubles, with what GCC's std::to_chars and
// std::from_chars give for each: the native tests check both the standard
// library and escribirdoble/leerdoble against them, the web build's test
// runs the same cases in WebAssembly. Plain C++: no test framework here.
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "numeros.h"

namespace casosnumeros {

// How a double is written: the shortest form (chars_format{} as the plain
// std::to_chars call), or fixed or scientific, shortest (precision -1) or
// with that many digits after the point.
enum class forma { menor, fija, cientifica };

// A precision of -1 means the shortest text that reads back to the same double, in the chosen
// forma. Any other precision is the number of digits after the point.
struct escritura {
    const char* que;  // what the case holds
    double valor;
    forma como;
    int precision;
    std::string texto;
};

// error is std::errc{} on success. On result_out_of_range, std::from_chars still points past the
// whole number, so leidos counts it. On invalid_argument, leidos is 0.
struct lectura {
    const char* que;
    std::string texto;
    std::chars_format formato;
    std::errc error;
    int leidos;    // characters read
    double valor;  // when read; the value left untouched otherwise
};

constexpr std::chars_format general = std::chars_format::general;
constexpr std::chars_format fija = std::chars_format::fixed;
constexpr std::chars_format cientifica = std::chars_format::scientific;
// No case expects 42, so a failed reading that still wrote its output shows up as a mismatch.
constexpr double intacto = 42;  // what `valor` holds before a reading
constexpr double masgrande = DBL_MAX;
constexpr double menornormal = DBL_MIN;
// The smallest positive subnormal is 2^-1074. The largest subnormal lies one step below DBL_MIN.
constexpr double menorsubnormal = 0x1p-1074;
constexpr double mayorsubnormal = 0x0.fffffffffffffp-1022;

// Builds the long runs of zeros in fixed-notation texts; for example, ceros(3) is "000".
inline std::string ceros(int n) { return std::string(static_cast<std::size_t>(n), '0'); }

// 1e308 and the largest double as whole numbers, every digit.
inline const std::string enteros1e308 =
    "1000000000000000010979063629440455417404923096773118463368106829031575854049114915371633289784946888"
    "9906124966972117251561159028374314008832830700919814604603127166450293302718569748969958855904333838"
    "4466165001178426897626212945177628091195786707458122783970171784415105291802893207873272974885715430"
    "223118336";
// Both strings have 309 digits. The digits of 1e308 past the seventeenth show that the double
// nearest 1e308 is slightly above it. enterosmayor serves both as a text to write and as a text to
// read back as DBL_MAX.
inline const std::string enterosmayor =
    "1797693134862315708145274237317043567980705675258449965989174768031572607800285387605895586327668781"
    "7154045895351438246423432132688946418276846754670353751698604991057655128207624549009038932894407586"
    "8508455133942304583236903222948165808559332123348274797826204144723168738177180919299881250404026184"
    "124858368";

// Cases sit at the edges: signed zeros, the normal and subnormal extremes, infinities and NaN.
// Some cases check how the shortest form chooses a layout. 2^60 is written as 19 digits because
// its exponent form takes 21 characters. For 1e21 + 131072, the fixed text and
// 1.0000000000000001e+21 are both 22 characters, and std::to_chars prefers fixed on a tie.
inline std::vector<escritura> escrituras() {
    using enum forma;
    // With a precision, the exact binary value decides. The double for 0.05 is slightly above
    // 0.05, so one decimal gives 0.1. The double for 0.35 is slightly below, so it gives 0.3. 0.25
    // and 2.5 are exact ties and go to the even digit.
    return {
        {"cero", 0.0, menor, -1, "0"},
        {"cero negativo", -0.0, menor, -1, "-0"},
        {"cero fijo", 0.0, fija, -1, "0"},
        {"cero negativo fijo", -0.0, fija, -1, "-0"},
        {"cero científico", 0.0, cientifica, -1, "0e+00"},
        {"cero negativo científico", -0.0, cientifica, -1, "-0e+00"},
        {"cero negativo con un decimal", -0.0, fija, 1, "-0.0"},
        {"0,1", 0.1, menor, -1, "0.1"},
        {"0,1 + 0,2", 0.1 + 0.2, menor, -1, "0.30000000000000004"},
        {"0,1 + 0,2 fijo", 0.1 + 0.2, fija, -1, "0.30000000000000004"},
        {"0,1 + 0,2 científico", 0.1 + 0.2, cientifica, -1, "3.0000000000000004e-01"},
        {"0,1 + 0,2 con 14 decimales", 0.1 + 0.2, cientifica, 14, "3.00000000000000e-01"},
        {"1e308", 1e308, menor, -1, "1e+308"},
        {"1e308 científico", 1e308, cientifica, -1, "1e+308"},
        {"1e308 fijo, cada cifra", 1e308, fija, -1, enteros1e308},
        {"1e308 con un decimal", 1e308, fija, 1, enteros1e308 + ".0"},
        {"el mayor", masgrande, menor, -1, "1.7976931348623157e+308"},
        {"el mayor fijo, cada cifra", masgrande, fija, -1, enterosmayor},
        {"el mayor con 14 decimales", masgrande, cientifica, 14, "1.79769313486232e+308"},
        {"el menor normal", menornormal, menor, -1, "2.2250738585072014e-308"},
        {"el menor normal fijo", menornormal, fija, -1, "0." + ceros(307) + "22250738585072014"},
        {"el mayor subnormal", mayorsubnormal, menor, -1, "2.225073858507201e-308"},
        {"el menor subnormal", menorsubnormal, menor, -1, "5e-324"},
        {"el menor subnormal fijo", menorsubnormal, fija, -1, "0." + ceros(323) + "5"},
        {"el menor subnormal con 14 decimales", menorsubnormal, cientifica, 14, "4.94065645841247e-324"},
        {"el menor subnormal con un decimal", menorsubnormal, fija, 1, "0.0"},
        {"1e23 con exponente", 1e23, menor, -1, "1e+23"},
        {"1e23 fijo: sus cifras exactas", 1e23, fija, -1, "99999999999999991611392"},
        {"2^60 entero, más corto que con exponente", 0x1p60, menor, -1, "1152921504606846976"},
        {"2^60 científico", 0x1p60, cientifica, -1, "1.152921504606847e+18"},
        {"2^70 fijo", 0x1p70, fija, -1, "1180591620717411303424"},
        {"1e21 + 131072, empate de largo: sin exponente", 1e21 + 131072, menor, -1, "1000000000000000131072"},
        {"2^53 + 1 no existe", 9007199254740993.0, menor, -1, "9007199254740992"},
        {"1e-5 con exponente", 1e-5, menor, -1, "1e-05"},
        {"1e-5 fijo", 1e-5, fija, -1, "0.00001"},
        {"1e-7 científico", 1e-7, cientifica, -1, "1e-07"},
        {"0,05 con un decimal: sube (su doble pasa de la mitad)", 0.05, fija, 1, "0.1"},
        {"0,35 con un decimal: baja (su doble no llega)", 0.35, fija, 1, "0.3"},
        {"0,25 con un decimal: empate, al par", 0.25, fija, 1, "0.2"},
        {"2,5 sin decimales: empate, al par", 2.5, fija, 0, "2"},
        {"7,5 sin decimales: empate, al par", 7.5, fija, 0, "8"},
        {"100000000000000,5 con 14 decimales: empate, al par", 100000000000000.5, cientifica, 14,
         "1.00000000000000e+14"},
        {"100000000000001,5 con 14 decimales: empate, al par", 100000000000001.5, cientifica, 14,
         "1.00000000000002e+14"},
        {"0,5 científico sin decimales", 0.5, cientifica, 0, "5e-01"},
        {"3146 puntos a $ 0,495", 3146 * 0.495, menor, -1, "1557.27"},
        {"3146 puntos a $ 0,495, con 14 decimales", 3146 * 0.495, cientifica, 14, "1.55727000000000e+03"},
        {"plus de productividad 185,31513 fijo", 185.31513, fija, -1, "185.31513"},
        {"una hora de nivel medio: 64,7 puntos a $ 0,495", 64.7 * 0.495, fija, -1, "32.0265"},
        {"972,63955 fijo", 972.63955000000001, fija, -1, "972.63955"},
        {"972,6395500000001 fijo", 972.6395500000001, fija, -1, "972.6395500000001"},
        {"tasa de 7 % en por ciento", 0.07 * 100, fija, -1, "7.000000000000001"},
        {"tasa de 7 % con un decimal", 0.07 * 100, fija, 1, "7.0"},
        {"tasa de 0,6 % con 14 decimales", 0.006 * 100, cientifica, 14, "6.00000000000000e-01"},
        {"tasa de 4,5 %", 0.045 * 100, menor, -1, "4.5"},
        {"123456,78915 con un decimal", 123456.78915, fija, 1, "123456.8"},
        {"infinito", INFINITY, menor, -1, "inf"},
        {"menos infinito fijo", -INFINITY, fija, -1, "-inf"},
        {"infinito con un decimal", INFINITY, fija, 1, "inf"},
        {"no es un número", NAN, menor, -1, "nan"},
        {"no es un número, negativo", -NAN, cientifica, 3, "-nan"},
    };
}

inline std::vector<lectura> lecturas() {
    const std::errc bien{};
    // fuera covers both overflow and underflow. 1e400, the text just past DBL_MAX, 1e-400, and the
    // text just under half of 2^-1074 (which would round to zero) all report it. valor stays at
    // intacto.
    const std::errc fuera = std::errc::result_out_of_range;
    // nada marks text where no number starts, such as a leading '+' or space, an empty text or a
    // sign alone.
    const std::errc nada = std::errc::invalid_argument;
    // 9007199254740993 lies halfway between 2^53 and 2^53 + 2 and goes to the even 2^53. Any
    // nonzero digit after it, even 500 zeros later, tips it up, so every digit has to be read. An
    // 'e' with no digits is not part of the number: "1e" reads one character.
    return {
        {"cero", "0", general, bien, 1, 0.0},
        {"cero negativo", "-0", general, bien, 2, -0.0},
        {"cero con decimales", "0.000", fija, bien, 5, 0.0},
        {"0,1", "0.1", fija, bien, 3, 0.1},
        {"0,1 + 0,2", "0.30000000000000004", general, bien, 19, 0.1 + 0.2},
        {"1e308", "1e308", general, bien, 5, 1e308},
        {"el mayor", "1.7976931348623157e308", general, bien, 22, masgrande},
        {"el mayor, cada cifra", enterosmayor, fija, bien, static_cast<int>(enterosmayor.size()), masgrande},
        {"apenas bajo la mitad hacia el infinito", "1.7976931348623158e308", general, bien, 22, masgrande},
        {"pasado el mayor", "1.7976931348623159e308", general, fuera, 22, intacto},
        {"1e400", "1e400", general, fuera, 5, intacto},
        {"-1e400", "-1e400", general, fuera, 6, intacto},
        {"1e-400", "1e-400", general, fuera, 6, intacto},
        {"-1e-400 sin exponente", "-0." + ceros(399) + "1", fija, fuera, 403, intacto},
        {"el menor normal", "2.2250738585072014e-308", general, bien, 23, menornormal},
        {"el mayor subnormal", "2.225073858507201e-308", general, bien, 22, mayorsubnormal},
        {"un subnormal", "1e-320", general, bien, 6, 1e-320},
        {"el menor subnormal", "4.9406564584124654e-324", general, bien, 23, menorsubnormal},
        {"apenas bajo la mitad del menor subnormal", "2.4703282292062327e-324", general, fuera, 23, intacto},
        {"apenas sobre la mitad del menor subnormal", "2.4703282292062328e-324", general, bien, 23,
         menorsubnormal},
        {"2^53 + 1: empate, al par", "9007199254740993", general, bien, 16, 9007199254740992.0},
        {"2^53 + 3: empate, al par", "9007199254740995", general, bien, 16, 9007199254740996.0},
        {"2^53 + 1 y un poco: sube", "9007199254740993.0000000000000000001", fija, bien, 36, 9007199254740994.0},
        {"0,1 y 800 ceros", "0.1" + ceros(800), fija, bien, 803, 0.1},
        {"2^53 + 1 y 1e-501: sube", "9007199254740993." + ceros(500) + "1", fija, bien, 518, 9007199254740994.0},
        {"2^53 + 1 y 500 ceros: empate, al par", "9007199254740993." + ceros(500), fija, bien, 517, 9007199254740992.0},
        {"3146 × 0,495", "1557.27", fija, bien, 7, 3146 * 0.495},
        {"valor del punto", "0.495", fija, bien, 5, 0.495},
        {"puntos de una hora de nivel superior", "86.9", fija, bien, 4, 86.9},
        {"972,63955", "972.63955000000001", general, bien, 18, 972.63955000000001},
        {"fijo no lee el exponente", "1e5", fija, bien, 1, 1.0},
        {"científico exige el exponente", "15", cientifica, nada, 0, intacto},
        {"científico", "1.5e1", cientifica, bien, 5, 15.0},
        {"exponente sin cifras", "1e", general, bien, 1, 1.0},
        {"exponente con signo y sin cifras", "1e+", general, bien, 1, 1.0},
        {"coma", "1,5", general, bien, 1, 1.0},
        {"sin entero", ".5", general, bien, 2, 0.5},
        {"sin decimales", "1.", general, bien, 2, 1.0},
        {"ceros delante", "00012.5e-1", general, bien, 10, 1.25},
        {"infinito", "inf", general, bien, 3, INFINITY},
        {"menos infinito", "-infinity", general, bien, 9, -INFINITY},
        {"no es un número", "nan", general, bien, 3, NAN},
        {"con signo más", "+1", general, nada, 0, intacto},
        {"con espacio delante", " 1", general, nada, 0, intacto},
        {"vacío", "", general, nada, 0, intacto},
        {"un signo solo", "-", general, nada, 0, intacto},
        {"letras", "abc", general, nada, 0, intacto},
    };
}

// A failure's description, or empty when `escrito` is the case's text.
inline std::string distinto(const escritura& c, std::string_view escrito) {
    // An empty string means the case passed; fallas keeps only non-empty results.
    if (escrito == c.texto) return {};
    return std::string(c.que) + ": se esperaba «" + c.texto + "» y se escribió «" + std::string(escrito) + "»";
}

// NaN never equals itself, so any two NaNs match, whatever their sign. Otherwise comparing bytes
// tells -0.0 from 0.0, which == would treat as equal.
inline bool mismodoble(double a, double b) {
    if (std::isnan(a) || std::isnan(b)) return std::isnan(a) && std::isnan(b);
    // Bit for bit (std::bit_cast is missing from the web build's library).
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// Both doubles are written in scientific form with 17 digits after the point, which is enough to
// tell any two doubles apart. The longest such text, for example "-4.94065645841246544e-324", fits
// in 40 characters. The error codes are shown as integers.
inline std::string distinto(const lectura& c, std::errc error, int leidos, double valor) {
    if (error == c.error && leidos == c.leidos && mismodoble(valor, c.valor)) return {};
    char visto[40];
    char esperado[40];
    const auto v = haberes::escribirdoble(visto, visto + sizeof visto, valor, std::chars_format::scientific, 17);
    const auto e = haberes::escribirdoble(esperado, esperado + sizeof esperado, c.valor, std::chars_format::scientific, 17);
    return std::string(c.que) + ": se esperaba " + std::string(esperado, e.ptr) + " (error " +
           std::to_string(static_cast<int>(c.error)) + ", " + std::to_string(c.leidos) + " caracteres) y se leyó " +
           std::string(visto, v.ptr) + " (error " + std::to_string(static_cast<int>(error)) + ", " +
           std::to_string(leidos) + " caracteres)";
}

// escribirdoble and leerdoble on every case: the failures' descriptions.
inline std::vector<std::string> fallas() {
    std::vector<std::string> fallidas;
    for (const escritura& c : escrituras()) {
        // 400 characters hold the longest expected text: the smallest subnormal in fixed form,
        // "0." plus 323 zeros plus "5", 326 characters.
        char cifras[400];
        char* const fin = cifras + sizeof cifras;
        std::to_chars_result r{};
        // forma::menor calls the overload with no format, as the plain std::to_chars call does. A
        // negative precision calls the overload with a format but no precision, which gives the
        // shortest text in that format.
        if (c.como == forma::menor)
            r = haberes::escribirdoble(cifras, fin, c.valor);
        else {
            const auto formato = c.como == forma::fija ? std::chars_format::fixed : std::chars_format::scientific;
            r = c.precision < 0 ? haberes::escribirdoble(cifras, fin, c.valor, formato)
                                : haberes::escribirdoble(cifras, fin, c.valor, formato, c.precision);
        }
        // On an error the buffer holds no meaningful text, so only the failure to write is
        // reported.
        const std::string problema = r.ec == std::errc() ? distinto(c, std::string_view(cifras, static_cast<std::size_t>(r.ptr - cifras)))
                                                          : std::string(c.que) + ": no se escribió";
        if (!problema.empty()) fallidas.push_back(problema);
    }
    for (const lectura& c : lecturas()) {
        // Starting at intacto lets cases that expect an error check that leerdoble left valor
        // unchanged.
        double valor = intacto;
        const char* inicio = c.texto.data();
        const auto r = haberes::leerdoble(inicio, inicio + c.texto.size(), valor, c.formato);
        // r.ptr - inicio is the number of characters leerdoble consumed, which is compared with
        // leidos.
        const std::string problema = distinto(c, r.ec, static_cast<int>(r.ptr - inicio), valor);
        if (!problema.empty()) fallidas.push_back(problema);
    }
    return fallidas;
}

}  // namespace casosnumeros
