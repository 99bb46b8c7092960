// The decimal separator taken from the locale the environment names.
#include <gtest/gtest.h>

#include "separador.h"

namespace haberes {
namespace {

// The three variables are passed straight to separadordelentorno instead of being set in the
// environment. A result may come from the installed locale's radix or, failing that, from the
// language and country tables, so each expectation has to hold either way.
TEST(SeparadorDelEntorno, PorElNombreDeLaConfiguracion) {
    struct caso {
        const char* lcall;
        const char* lcnumeric;
        const char* lang;
        // The separator the call should return, either ',' or '.'.
        char esperado;
    };
    // The rows with no name or only empty names check the '.' fallback. es_MX and de_CH check that
    // a country overrides its language's comma.
    const caso casos[] = {
        {nullptr, nullptr, "es_AR.UTF-8", ','},
        {nullptr, nullptr, "es_ES", ','},
        {nullptr, nullptr, "pt_BR.UTF-8", ','},
        {nullptr, nullptr, "de_DE.UTF-8@euro", ','},
        {nullptr, nullptr, "fr_FR.UTF-8", ','},
        {nullptr, nullptr, "it_IT.UTF-8", ','},
        {nullptr, nullptr, "es_MX.UTF-8", '.'},
        {nullptr, nullptr, "de_CH.UTF-8", '.'},
        {nullptr, nullptr, "en_US.UTF-8", '.'},
        {nullptr, nullptr, "C.UTF-8", '.'},
        {nullptr, nullptr, "C", '.'},
        {nullptr, nullptr, "POSIX", '.'},
        {nullptr, nullptr, nullptr, '.'},
        {"", "", "", '.'},
        // LC_ALL first, then LC_NUMERIC, then LANG; an empty one does not count.
        {"C", nullptr, "es_AR.UTF-8", '.'},
        {"es_AR.UTF-8", "en_US.UTF-8", "en_US.UTF-8", ','},
        {"", "es_AR.UTF-8", "en_US.UTF-8", ','},
        {nullptr, "en_US.UTF-8", "es_AR.UTF-8", '.'},
        {"", "", "es_AR.UTF-8", ','},
    };
    for (const caso& c : casos) {
        // Every row runs inside this one test, so the message names all three values, with null
        // printed as "(sin definir)", to identify the failing row.
        EXPECT_EQ(separadordelentorno(c.lcall, c.lcnumeric, c.lang), c.esperado)
            << "LC_ALL=" << (c.lcall ? c.lcall : "(sin definir)")
            << " LC_NUMERIC=" << (c.lcnumeric ? c.lcnumeric : "(sin definir)")
            << " LANG=" << (c.lang ? c.lang : "(sin definir)");
    }
}

}  // namespace
}  // namespace haberes
