/*
 * Checks, names and dates "AAAA-MM" periods by reading digits straight from fixed positions. Only
 * periodovalido and nombreperiodo check their input; primerdia and diasdelmes trust the caller to
 * have validated it, and rotuloperiodo passes on nombreperiodo's empty result.
 */
#include "periodo.h"

#include <array>

#include "escalas.h"

namespace haberes {
namespace {

constexpr std::array<const char*, 12> meses = {"enero",  "febrero", "marzo",     "abril",   "mayo",      "junio",
                                                "julio",  "agosto",  "septiembre", "octubre", "noviembre", "diciembre"};
constexpr std::string_view rotulo = "Período: ";
constexpr const char* primeranio = "1900";

bool digito(char c) { return c >= '0' && c <= '9'; }

}  // namespace

bool periodovalido(std::string_view p) {
    if (p.size() != 7 || p[4] != '-') return false;
    for (const std::size_t i : {0, 1, 2, 3, 5, 6})
        if (!digito(p[i])) return false;
    const int mes = (p[5] - '0') * 10 + (p[6] - '0');
    // With four digits in place, comparing the text against "1900" gives the same order as
    // comparing the numbers.
    return mes >= 1 && mes <= 12 && p.substr(0, 4) >= primeranio;
}

std::string periododehoy() { return fechadehoy().substr(0, 7); }

std::string primerdia(std::string_view periodo) { return std::string(periodo) + "-01"; }

int diasdelmes(std::string_view periodo) {
    constexpr std::array<int, 12> dias = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const int anio = (periodo[0] - '0') * 1000 + (periodo[1] - '0') * 100 + (periodo[2] - '0') * 10 + (periodo[3] - '0');
    const int mes = (periodo[5] - '0') * 10 + (periodo[6] - '0');
    // Gregorian rule: 2024 is a leap year, 1900 is not (divisible by 100 but not 400), and 2000 is
    // (divisible by 400).
    const bool bisiesto = (anio % 4 == 0 && anio % 100 != 0) || anio % 400 == 0;
    return dias[static_cast<std::size_t>(mes - 1)] + (mes == 2 && bisiesto ? 1 : 0);
}

std::string nombreperiodo(std::string_view periodo) {
    if (!periodovalido(periodo)) return {};
    const int mes = (periodo[5] - '0') * 10 + (periodo[6] - '0');
    return std::string(meses[static_cast<std::size_t>(mes - 1)]) + " de " + std::string(periodo.substr(0, 4));
}

std::string rotuloperiodo(std::string_view periodo) {
    const std::string nombre = nombreperiodo(periodo);
    // An invalid period stays empty here, with no lone caption.
    return nombre.empty() ? nombre : std::string(rotulo) + nombre;
}

}  // namespace haberes
