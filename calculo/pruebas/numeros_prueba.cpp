/*
 * Checks the number writer and reader (escribirdoble, leerdoble) against GCC's std::to_chars and
 * std::from_chars. It runs the shared case table, confirms the table itself matches the standard
 * library, and then compares both sides on seeded random doubles and random texts. It ends with
 * the buffer-too-small and unsupported-format errors. Every comparison prints the double's bits in
 * hex, so a failing value can be rebuilt.
 */
#include <gtest/gtest.h>

#include <bit>
#include <optional>
#include <random>
#include <string>

#include "numeros.h"
#include "numeros_casos.h"

using haberes::escribirdoble;
using haberes::leerdoble;

namespace {

// What GCC's standard library writes for a case, the reference both builds follow.
std::string delestandar(const casosnumeros::escritura& c) {
    // 400 characters hold the longest fixed form a double takes: about 309 integer digits, a sign,
    // a point and the 20 decimals used here.
    char cifras[400];
    char* const fin = cifras + sizeof cifras;
    const auto formato = c.como == casosnumeros::forma::fija ? std::chars_format::fixed : std::chars_format::scientific;
    // forma::menor asks for the shortest round-tripping text. A negative precision asks for the
    // shortest text in the chosen format. Otherwise the case's precision is used.
    const auto r = c.como == casosnumeros::forma::menor ? std::to_chars(cifras, fin, c.valor)
                   : c.precision < 0                    ? std::to_chars(cifras, fin, c.valor, formato)
                                                        : std::to_chars(cifras, fin, c.valor, formato, c.precision);
    // A failed write becomes "(error)" so that distinto can compare it with the table like any
    // other text.
    return r.ec == std::errc() ? std::string(cifras, r.ptr) : "(error)";
}

TEST(Numeros, EscribenYLeenCadaCasoDeLaTabla) {
    // Each string fallas returns is one case the writer or reader got wrong; an empty list means
    // the whole table passed.
    for (const std::string& falla : casosnumeros::fallas()) ADD_FAILURE() << falla;
}

// The table says what the standard library does, so the web build, which runs
// the same table, is held to GCC's to_chars and from_chars.
TEST(Numeros, LaTablaEsLoQueHaceLaBibliotecaEstandar) {
    for (const auto& c : casosnumeros::escrituras())
        EXPECT_EQ(casosnumeros::distinto(c, delestandar(c)), "");
    for (const auto& c : casosnumeros::lecturas()) {
        // valor starts as intacto so the table can also check that an erroring from_chars leaves
        // the target untouched.
        double valor = casosnumeros::intacto;
        const char* inicio = c.texto.data();
        const auto r = std::from_chars(inicio, inicio + c.texto.size(), valor, c.formato);
        // The pointer difference is the number of characters from_chars consumed, which the case
        // compares with its own count.
        EXPECT_EQ(casosnumeros::distinto(c, r.ec, static_cast<int>(r.ptr - inicio), valor), "");
    }
}

void comparaescritura(double valor, std::chars_format formato, int precision) {
    char nuestro[400];
    char estandar[400];
    const auto a = escribirdoble(nuestro, nuestro + sizeof nuestro, valor, formato, precision);
    const auto b = std::to_chars(estandar, estandar + sizeof estandar, valor, formato, precision);
    // ASSERT ends this call on mismatched error codes, so the texts are only compared when both
    // writes agree on success or failure.
    ASSERT_EQ(a.ec, b.ec) << std::bit_cast<std::uint64_t>(valor);
    EXPECT_EQ(std::string(nuestro, a.ptr), std::string(estandar, b.ptr))
        << "precisión " << precision << ", bits " << std::hex << std::bit_cast<std::uint64_t>(valor);
}

void compara(const std::string& escrito, double valor, const std::string& estandar) {
    EXPECT_EQ(escrito, estandar) << "bits " << std::hex << std::bit_cast<std::uint64_t>(valor);
}

void comparalectura(const std::string& texto, std::chars_format formato) {
    double nuestro = casosnumeros::intacto;
    double estandar = casosnumeros::intacto;
    const auto a = leerdoble(texto.data(), texto.data() + texto.size(), nuestro, formato);
    const auto b = std::from_chars(texto.data(), texto.data() + texto.size(), estandar, formato);
    // Both targets start as intacto, so on an error an untouched value must match too. mismodoble
    // decides whether the two results count as the same double.
    EXPECT_TRUE(a.ec == b.ec && a.ptr == b.ptr && casosnumeros::mismodoble(nuestro, estandar)) << "«" << texto << "»";
}

std::string cortodelestandar(double valor, std::optional<std::chars_format> formato) {
    char cifras[400];
    const auto r = formato ? std::to_chars(cifras, cifras + sizeof cifras, valor, *formato)
                           : std::to_chars(cifras, cifras + sizeof cifras, valor);
    return std::string(cifras, r.ptr);
}

std::string cortonuestro(double valor, std::optional<std::chars_format> formato) {
    char cifras[400];
    const auto r = formato ? escribirdoble(cifras, cifras + sizeof cifras, valor, *formato)
                           : escribirdoble(cifras, cifras + sizeof cifras, valor);
    return std::string(cifras, r.ptr);
}

// Every form, on doubles of every magnitude (random bit patterns) and on
// values near the ones a slip holds (a random count of ten-thousandths, and
// the same times a rate), each written and read back as the standard library
// does. Seeded: a failure names the bits of its double.
TEST(Numeros, IgualesALaBibliotecaEstandarEnDoblesAlAzar) {
    // A fixed seed gives the same 20000 values on every run.
    std::mt19937_64 azar(20260614);
    std::uniform_int_distribution<int> decimales(0, 20);
    std::uniform_int_distribution<int> cientificos(0, 17);
    // ±10^11 ten-thousandths spans ±10,000,000 with four decimals.
    std::uniform_int_distribution<std::int64_t> diezmilesimos(-100'000'000'000, 100'000'000'000);
    for (int i = 0; i < 20000; ++i) {
        double valor = std::bit_cast<double>(azar());
        // Even i replaces the random bits: i % 4 == 0 keeps the amount, and i % 4 == 2 multiplies
        // it by 0.495, e.g. 12345 → 1.2345 × 0.495 = 0.6110775.
        if (i % 2 == 0) valor = static_cast<double>(diezmilesimos(azar)) / 10000.0 * (i % 4 == 0 ? 1.0 : 0.495);
        // Random bit patterns can be NaN or infinity, which are skipped.
        if (!std::isfinite(valor)) continue;
        for (const std::optional<std::chars_format> formato :
             {std::optional<std::chars_format>(), std::optional(std::chars_format::fixed),
              std::optional(std::chars_format::scientific)}) {
            const std::string escrito = cortonuestro(valor, formato);
            compara(escrito, valor, cortodelestandar(valor, formato));
            // The shortest form is read back as general, the form std::to_chars writes without a
            // format.
            comparalectura(escrito, formato.value_or(std::chars_format::general));
        }
        comparaescritura(valor, std::chars_format::fixed, decimales(azar));
        comparaescritura(valor, std::chars_format::scientific, cientificos(azar));
    }
}

// Texts of random digits, a point and an exponent near the ends of the
// doubles, and whole numbers just past 2^53, read as the standard library
// reads them (the rounding of long texts, underflow and overflow).
TEST(Numeros, LeenComoLaBibliotecaEstandarTextosAlAzar) {
    std::mt19937_64 azar(20260615);
    std::uniform_int_distribution<int> cifra(0, 9);
    std::uniform_int_distribution<int> largo(1, 40);
    // Exponents from -345 to 330 pass beyond both the smallest subnormal (about 1e-324) and the
    // largest double (about 1.8e308), reaching underflow and overflow.
    std::uniform_int_distribution<int> potencia(-345, 330);
    for (int i = 0; i < 20000; ++i) {
        std::string texto = i % 3 == 0 ? "-" : "";
        const int cifras = largo(azar);
        // punto falls in 0..cifras; at 0 or cifras no point is written, e.g. cifras 5 and punto 2
        // give "12.345".
        const int punto = largo(azar) % (cifras + 1);
        for (int j = 0; j < cifras; ++j) {
            if (j == punto && j > 0) texto += '.';
            texto += static_cast<char>('0' + cifra(azar));
        }
        // The same digits are read plainly as fixed, with 'e' as general, and with 'E' as
        // scientific.
        comparalectura(texto, std::chars_format::fixed);
        comparalectura(texto + "e" + std::to_string(potencia(azar)), std::chars_format::general);
        comparalectura(texto + "E" + std::to_string(potencia(azar)), std::chars_format::scientific);
    }
}

TEST(Numeros, SinLugarOFormatoQueNoSabeEsUnErrorComoEnElEstandar) {
    // Four characters force each overflow: 0.125 needs five, 1e23 fixed needs 24, and 7.0000 needs
    // six. 0.25 fills the buffer exactly.
    char cifras[4];
    char* const fin = cifras + sizeof cifras;
    EXPECT_EQ(escribirdoble(cifras, fin, 0.125).ec, std::errc::value_too_large);
    // As with std::to_chars, a write that does not fit returns the end of the buffer.
    EXPECT_EQ(escribirdoble(cifras, fin, 0.125).ptr, fin);
    EXPECT_EQ(escribirdoble(cifras, fin, 1e23, std::chars_format::fixed).ec, std::errc::value_too_large);
    EXPECT_EQ(escribirdoble(cifras, fin, 7.0, std::chars_format::fixed, 4).ec, std::errc::value_too_large);
    const auto justo = escribirdoble(cifras, fin, 0.25);
    EXPECT_EQ(std::string(cifras, justo.ptr), "0.25");

    // Hex output and a precision with general are refused as invalid arguments.
    EXPECT_EQ(escribirdoble(cifras, fin, 1.0, std::chars_format::hex).ec, std::errc::invalid_argument);
    EXPECT_EQ(escribirdoble(cifras, fin, 1.0, std::chars_format::general, 3).ec, std::errc::invalid_argument);
    double valor = casosnumeros::intacto;
    const std::string hexadecimal = "1p3";
    EXPECT_EQ(leerdoble(hexadecimal.data(), hexadecimal.data() + hexadecimal.size(), valor, std::chars_format::hex).ec,
              std::errc::invalid_argument);
    // A refused read leaves the target as it was.
    EXPECT_EQ(valor, casosnumeros::intacto);
}

}  // namespace
