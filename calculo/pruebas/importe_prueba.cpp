/*
 * Tests importe, a signed 64-bit count of ten-thousandths, together with the haberes::textoreal
 * function. The tests cover how a double is rounded to that unit, how conversions and arithmetic
 * throw fueraderango instead of wrapping, and how importe and textoreal write decimal text with a
 * given separator. Each test walks a table of cases and puts the failing input in the message.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "importe.h"

using haberes::fueraderango;
using haberes::importe;

namespace {

// Pairs a double with the ten-thousandths count that importe::desdereal should give for it.
struct casoredondeo {
    double real;
    std::int64_t diezmilesimos;
};

// The exact value of the double decides; multiplying by 10000 first would give
// 2 for 0.00025 (whose double lies just above the half) and 1234567892 for
// 123456.78915 (whose double lies just below it).
TEST(Importe, RedondeaElValorExactoDelRealAlDiezmilesimoMasCercanoConEmpatesAlPar) {
    // Ties go to even: 0.03125 is exactly 1/32, so 312.5 ten-thousandths become 312, and 0.09375
    // (3/32) becomes 938. 3146 * 0.495 lands on 1557.27, which is 15572700.
    const casoredondeo casos[] = {
        {0.00025, 3},           {0.00015, 1},         {123456.78915, 1234567891},
        {0.03125, 312},         {0.09375, 938},       {-0.03125, -312},
        {-0.00025, -3},         {3146 * 0.495, 15572700}, {185.31513, 1853151},
        {0.0, 0},               {-0.0, 0},            {1e-300, 0},
        {4.9e-324, 0},          {0.00005000000000001, 1}, {900719925474.0991, 9007199254740991},
    };
    for (const auto& c : casos)
        EXPECT_EQ(importe::desdereal(c.real).diezmilesimos(), c.diezmilesimos) << "real " << c.real;
}

// Beyond 9.2e14 units the count would pass INT64_MAX (about 9.22e18), so 1e15, the infinities and
// NaN must throw. 9.2e14 must not.
TEST(Importe, FueraDeRangoEsUnErrorNuncaUnDesborde) {
    const double fuera[] = {1e15, -1e15, 1e300, INFINITY, -INFINITY, NAN};
    for (double x : fuera) EXPECT_THROW(importe::desdereal(x), fueraderango) << x;
    EXPECT_NO_THROW(importe::desdereal(9.2e14));

    const auto maximo = importe::desdediezmilesimos(std::numeric_limits<std::int64_t>::max());
    const auto minimo = importe::desdediezmilesimos(std::numeric_limits<std::int64_t>::min());
    EXPECT_THROW(maximo + importe::desdediezmilesimos(1), fueraderango);
    EXPECT_THROW(minimo - importe::desdediezmilesimos(1), fueraderango);
    EXPECT_THROW(maximo * 2, fueraderango);
    // desdeentero takes whole units, and INT64_MAX / 1000 times 10000 is about 9.2e19, far past
    // INT64_MAX.
    EXPECT_THROW(importe::desdeentero(std::numeric_limits<std::int64_t>::max() / 1000), fueraderango);
}

// Up to four decimals are written, trailing zeros and a bare separator are dropped, and thousands
// are never grouped. INT64_MIN is written in full, with its negative sign.
TEST(Importe, TextoSinAgruparYSinCerosFinales) {
    const struct {
        std::int64_t diezmilesimos;
        char separador;
        const char* texto;
    } casos[] = {
        {1100000, ',', "110"},         {4009317, ',', "400,9317"}, {5000, ',', "0,5"},
        {5000, '.', "0.5"},            {-123000, ',', "-12,3"},    {0, ',', "0"},
        {1, ',', "0,0001"},            {-1, '.', "-0.0001"},       {30426741, ',', "3042,6741"},
        {10000000000000, ',', "1000000000"},
        {std::numeric_limits<std::int64_t>::min(), '.', "-922337203685477.5808"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(importe::desdediezmilesimos(c.diezmilesimos).texto(c.separador), c.texto) << c.diezmilesimos;
}

// At most fifteen significant digits are kept: 0.1 + 0.2 gives 0,3, and 123456789012345678 gives
// 123456789012346000. Large values are written with no exponent.
TEST(Importe, TextoDeUnRealConQuinceCifrasComoMaximo) {
    const struct {
        double real;
        char separador;
        const char* texto;
    } casos[] = {
        {0.7, ',', "0,7"},         {647.0, ',', "647"},      {3 * 64.7, ',', "194,1"},
        {7.5 * 64.7, ',', "485,25"}, {10 * 86.9, '.', "869"}, {-2.5, '.', "-2.5"},
        {0.1 + 0.2, ',', "0,3"},   {1e-6 * 64.7, ',', "0,0000647"}, {1e20, '.', "100000000000000000000"},
        {123456789012345678.0, '.', "123456789012346000"}, {0.0, ',', "0"},
    };
    for (const auto& c : casos) EXPECT_EQ(haberes::textoreal(c.real, c.separador), c.texto) << c.real;
}

}  // namespace
