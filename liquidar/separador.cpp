// The decimal separator of the locale named in the environment.
#include "separador.h"

#include <langinfo.h>
#include <locale.h>

#include <string>
#include <string_view>

namespace haberes {
namespace {

// Languages whose locales write a decimal comma.
constexpr std::string_view idiomasconcoma[] = {
    "es", "pt", "de", "fr", "it", "nl", "ca", "gl", "eu", "ast", "an", "oc", "br", "lb",
    "ru", "uk", "be", "bg", "pl", "cs", "sk", "sl", "hr", "sr", "bs", "mk", "sq", "ro",
    "hu", "el", "tr", "az", "ka", "kk", "ky", "lt", "lv", "et", "fi", "sv", "da", "nb",
    "nn", "no", "is", "fo", "id", "vi", "mn", "tg", "tt", "fy", "li", "wa", "sc", "fur",
};
// Countries of those languages that write a decimal point, and the other way round.
constexpr std::string_view regionesconpunto[] = {
    "es_MX", "es_US", "es_PR", "es_DO", "es_GT", "es_HN", "es_NI", "es_PA", "es_SV",
    "de_CH", "de_LI", "fr_CH", "it_CH", "az_IR",
};
constexpr std::string_view regionesconcoma[] = {"en_DK"};

const char* elegido(const char* lcall, const char* lcnumeric, const char* lang) {
    for (const char* nombre : {lcall, lcnumeric, lang})
        if (nombre != nullptr && *nombre != '\0') return nombre;
    return nullptr;
}

// "es_AR.UTF-8@euro" -> "es_AR"; "es" stays "es".
std::string_view idiomayregion(std::string_view nombre) {
    return nombre.substr(0, nombre.find_first_of(".@"));
}

bool contiene(const auto& lista, std::string_view buscado) {
    for (std::string_view elemento : lista)
        if (elemento == buscado) return true;
    return false;
}

// Without the locale installed, the language and country decide.
char porelnombre(std::string_view nombre) {
    const std::string_view region = idiomayregion(nombre);
    const std::string_view idioma = region.substr(0, region.find('_'));
    if (contiene(regionesconpunto, region)) return '.';
    if (contiene(regionesconcoma, region)) return ',';
    return contiene(idiomasconcoma, idioma) ? ',' : '.';
}

// The installed locale's own separator, if it is one of the two the entries use.
char porlabiblioteca(const char* nombre) {
    const locale_t regional = newlocale(LC_NUMERIC_MASK, nombre, static_cast<locale_t>(nullptr));
    if (regional == static_cast<locale_t>(nullptr)) return '\0';
    const char* radix = nl_langinfo_l(RADIXCHAR, regional);
    const char separador = radix != nullptr && (radix[0] == ',' || radix[0] == '.') ? radix[0] : '\0';
    freelocale(regional);
    return separador;
}

}  // namespace

char separadordelentorno(const char* lcall, const char* lcnumeric, const char* lang) {
    const char* nombre = elegido(lcall, lcnumeric, lang);
    if (nombre == nullptr) return '.';
    const char instalado = porlabiblioteca(nombre);
    return instalado != '\0' ? instalado : porelnombre(nombre);
}

}  // namespace haberes
