// Texts quoted in messages: whole when short, by their first 40 characters
// and "…" when longer, never cut inside a character.
#include <gtest/gtest.h>

#include <string>

#include "cita.h"

using namespace haberes;

namespace {

TEST(Cita, CortaLosTextosLargosSinPartirCaracteres) {
    const std::string cuarenta(40, '7');
    const std::string enes = [] {
        std::string t;
        for (int i = 0; i < 45; ++i) t += "ñ";
        return t;
    }();
    std::string ene40;
    for (int i = 0; i < 40; ++i) ene40 += "ñ";
    const struct {
        const char* caso;
        std::string texto;
        std::string citado;
    } casos[] = {
        {"vacío", "", "«»"},
        {"corto", "7.5", "«7.5»"},
        {"40 caracteres, entero", cuarenta, "«" + cuarenta + "»"},
        {"41 caracteres", cuarenta + "8", "«" + cuarenta + "…»"},
        {"un millón de cifras", std::string(1'000'000, '9'), "«" + std::string(40, '9') + "…»"},
        {"letras de dos bytes", enes, "«" + ene40 + "…»"},
        {"de dos bytes tras 39", std::string(39, 'a') + "ñb", "«" + std::string(39, 'a') + "ñ…»"},
        // Bytes that are not UTF-8: the quote stays short all the same (a lone
        // continuation byte counts as a character after three others).
        {"bytes de continuación sueltos", std::string(1000, '\x80'), "«" + std::string(160, '\x80') + "…»"},
        {"bytes 0xff", std::string(50, '\xff'), "«" + std::string(40, '\xff') + "…»"},
    };
    for (const auto& c : casos) EXPECT_EQ(citar(c.texto), c.citado) << c.caso;
}

}  // namespace
