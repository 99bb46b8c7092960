// The receipt built while the C library's numbers follow the Spanish regional
// setting, as the windows leave them (Qt takes the locale from the
// environment): every text is the one built under the "C" locale, and the
// fixed "7.0" of row 188 keeps its point. A process of its own, so that
// nothing is built before the locale is set.
#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <string>
#include <vector>

#include "cadena.h"
#include "ejemplos.h"
#include "recibo.h"

namespace haberes {
namespace {

constexpr const char* regional = "es_AR.UTF-8";

// Every text of the receipt with its explanations, one per line.
std::vector<std::string> textos(const datosdocente& datos, char separador) {
    const recibo r = liquidar(datos, ejemplos::escala(), separador, true).hecho;
    std::vector<std::string> t;
    for (int i = 0; i < r.usados; ++i) {
        const renglon& f = r.renglones[i];
        t.push_back(f.cod + " | " + f.cantidad.value_or("-") + " | " + f.descripcion + " | " +
                    f.haber.value_or("-") + " | " + f.descuento.value_or("-") + " | " + f.explicacion);
    }
    for (const std::string* s : {&r.numcargo, &r.punbasicos, &r.thaberes, &r.tdescuentos, &r.liquido,
                                 &r.explicacionthaberes, &r.explicaciontdescuentos, &r.explicacionliquido,
                                 &r.explicacionremunerativo})
        t.push_back(*s);
    return t;
}

TEST(ReciboEnLaConfiguracionRegional, TextosComoEnElLocaleC) {
    ASSERT_NE(std::setlocale(LC_NUMERIC, regional), nullptr)
        << regional << " no está generado (localedef -i es_AR -f UTF-8 es_AR.UTF-8)";
    ASSERT_STREQ(std::localeconv()->decimal_point, ",");
    const std::vector<ejemplos::ejemplo> casos = {ejemplos::cargo604(), ejemplos::cargo750hijos(),
                                                  ejemplos::horasmedio7coma5(), ejemplos::maslargo()};
    // Built first under the regional setting, so that no text is made, and
    // kept, under the "C" locale before.
    std::vector<std::vector<std::string>> enregional;
    for (const auto& e : casos)
        enregional.push_back(textos(e.datos, ','));
    ASSERT_NE(std::setlocale(LC_NUMERIC, "C"), nullptr);
    std::size_t k = 0;
    for (const auto& e : casos) {
        const std::vector<std::string> enc = textos(e.datos, ',');
        const std::vector<std::string>& t = enregional[k++];
        ASSERT_EQ(t.size(), enc.size()) << e.nombre;
        for (std::size_t i = 0; i < t.size(); ++i) EXPECT_EQ(t[i], enc[i]) << e.nombre;
        const auto fila188 =
            std::find_if(t.begin(), t.end(), [](const std::string& s) { return s.rfind("188 | ", 0) == 0; });
        ASSERT_NE(fila188, t.end()) << e.nombre;
        EXPECT_EQ(fila188->substr(0, 12), "188 | 7.0 | ") << e.nombre;
    }
}

}  // namespace
}  // namespace haberes
