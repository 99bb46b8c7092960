/*
 * Tests the readers of lectura.h on text in the user's regional format. Each reader takes the text
 * and the decimal separator and returns an empty optional when the text is refused. The tables fix
 * what counts as a number, how whole numbers round and keep to their range, and how amounts are
 * read exactly in ten-thousandths.
 */
#include <gtest/gtest.h>

#include <optional>

#include "lectura.h"

using namespace haberes;

namespace {

// Only the separator passed marks decimals. The other mark is never taken as grouping, so "1.500"
// with ',' is refused rather than read as 1500. Spaces may surround the number but not split it. A
// 300-digit whole number is refused, while a fraction too small for a double is read as 0.
TEST(Lectura, RealesSoloConElSeparadorRegional) {
    const struct {
        const char* texto;
        char separador;
        std::optional<double> valor;
    } casos[] = {
        {"7,5", ',', 7.5},   {"7.5", '.', 7.5},   {" 12 ", ',', 12.0},   {"-3,25", ',', -3.25},
        {"+4", ',', 4.0},    {",5", ',', 0.5},    {"5,", ',', 5.0},      {"0", ',', 0.0},
        // The other mark, grouping, letters, exponents and empty text are not numbers.
        {"7.5", ',', std::nullopt},    {"7,5", '.', std::nullopt},  {"1.500", ',', std::nullopt},
        {"1.500,5", ',', std::nullopt}, {"", ',', std::nullopt},     {"   ", ',', std::nullopt},
        {",", ',', std::nullopt},      {"-", ',', std::nullopt},    {"1e3", '.', std::nullopt},
        {"abc", ',', std::nullopt},    {"12a", ',', std::nullopt},  {"inf", '.', std::nullopt},
        {"nan", '.', std::nullopt},    {"1 2", ',', std::nullopt},  {"--1", ',', std::nullopt},
        {"1,2,3", ',', std::nullopt},  {"0x10", '.', std::nullopt},
        // Below the smallest double: read as 0, as the exact amount reading does.
        {"0,00000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
         "00000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
         "00000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
         "00000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000001",
         ',', 0.0},
        {"1000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
         "0000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
         "0000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000",
         ',', std::nullopt},
    };
    // EXPECT_EQ on optionals treats std::nullopt as equal only to an empty result, so a refused
    // case also fails when a value is read.
    for (const auto& c : casos) EXPECT_EQ(leerreal(c.texto, c.separador), c.valor) << "«" << c.texto << "» con «" << c.separador << "»";
}

// Fractions round to nearest with ties to even: 2,5 gives 2, 3,5 gives 4, and -0,4 gives 0, which
// the byte reader accepts. The range is checked after rounding, so 32767,5 becomes 32768 and is
// refused for 16 bits.
TEST(Lectura, EnterosRedondeanAlParYRespetanSuRango) {
    const struct {
        const char* texto;
        std::optional<std::int16_t> entero16;
        std::optional<std::uint8_t> byte;
    } casos[] = {
        {"3146", 3146, std::nullopt},  {"2,5", 2, 2},         {"3,5", 4, 4},       {"0,4", 0, 0},
        {"255", 255, 255},             {"256", 256, std::nullopt}, {"-1", -1, std::nullopt},
        {"-0,4", 0, 0},                {"32767", 32767, std::nullopt}, {"32767,5", std::nullopt, std::nullopt},
        {"-32768", -32768, std::nullopt}, {"-32769", std::nullopt, std::nullopt}, {"", std::nullopt, std::nullopt},
        {"3.0", std::nullopt, std::nullopt}, {" 7 ", 7, 7},
    };
    // Each text goes through both readers, so one table shows how the two ranges differ.
    for (const auto& c : casos) {
        EXPECT_EQ(leerentero16(c.texto, ','), c.entero16) << "16 bits: «" << c.texto << "»";
        EXPECT_EQ(leerbyte(c.texto, ','), c.byte) << "0 a 255: «" << c.texto << "»";
    }
}

// Amounts come from the decimal digits with ties to even. 0,00005 is half a ten-thousandth and
// gives 0, 0,00015 gives 2, 0,000051 is past the half and gives 1, and -2,00005 gives -20000.
// 922337203685477,5807 is exactly INT64_MAX. With a trailing 5 the tie rounds to the even 5808,
// which overflows, so the text is refused.
TEST(Lectura, ImportesSeLeenExactos) {
    const struct {
        const char* texto;
        char separador;
        std::optional<std::int64_t> diezmilesimos;
    } casos[] = {
        {"150", ',', 1500000},     {"17,5", ',', 175000},      {"0,00005", ',', 0},   {"0,00015", ',', 2},
        {"0,000051", ',', 1},      {"0,00025", ',', 2},        {"0,00035", ',', 4},  {"-2,00005", ',', -20000},
        {"1.25", '.', 12500},      {"1.25", ',', std::nullopt}, {"", ',', std::nullopt},
        {"922337203685477,5807", ',', INT64_MAX}, {"922337203685477,58075", ',', std::nullopt},
        {"99999999999999999999", ',', std::nullopt},
    };
    for (const auto& c : casos) {
        const auto leido = leerimporte(c.texto, c.separador);
        // A case with no expected value must be refused. ASSERT_TRUE ends the test before an empty
        // leido could be dereferenced.
        if (!c.diezmilesimos) {
            EXPECT_FALSE(leido) << "«" << c.texto << "»";
        } else {
            ASSERT_TRUE(leido) << "«" << c.texto << "»";
            EXPECT_EQ(leido->diezmilesimos(), *c.diezmilesimos) << "«" << c.texto << "»";
        }
    }
}

}  // namespace
