// fmt finds the shortest digits (Dragonbox) and writes exact fixed and
// scientific forms (with big-number arithmetic where the value needs it);
// fast_float reads (the algorithm GCC's own from_chars runs). Both are
// compiled here, header-only, so the desktop and the web build run the same
// code. No thousands separator from std::locale: fmt then leaves the C++
// locale machinery out of the web build.
#define FMT_HEADER_ONLY 1
#define FMT_STATIC_THOUSANDS_SEPARATOR ','
#include "numeros.h"

#include <cmath>
#include <cstring>
#include <iterator>
#include <fast_float/fast_float.h>
#include <fmt/format.h>
#include <string_view>

namespace haberes {
namespace {

// The shortest digits of a finite magnitude, without leading or trailing
// zeros: the value is cifras × 10^exponente ("0" and 0 for zero).
struct decimalcorto {
    char cifras[24] = {};
    int largo = 0;
    int exponente = 0;
};

// fmt's plain form ("{}") holds the shortest digits, with a point and an
// exponent where it chose them: "1e+23", "0.0001", "1.5e-07", "4.35".
decimalcorto mascorto(double magnitud) {
    char escrito[40];
    const auto hecho = fmt::format_to_n(escrito, sizeof escrito, "{}", magnitud);
    const std::string_view texto(escrito, hecho.size);
    const std::size_t e = texto.find('e');
    const std::string_view mantisa = texto.substr(0, e);
    decimalcorto d;
    if (e != std::string_view::npos) {
        const std::string_view potencia = texto.substr(e + 1);
        std::from_chars(potencia.data() + (potencia.front() == '+'), potencia.data() + potencia.size(), d.exponente);
    }
    bool trasdelpunto = false;
    for (char c : mantisa) {
        if (c == '.') {
            trasdelpunto = true;
            continue;
        }
        if (trasdelpunto) --d.exponente;
        if (d.largo == 0 && c == '0') continue;  // leading zeros
        d.cifras[d.largo++] = c;
    }
    while (d.largo > 0 && d.cifras[d.largo - 1] == '0') {
        --d.largo;
        ++d.exponente;
    }
    if (d.largo == 0) {  // zero
        d.cifras[d.largo++] = '0';
        d.exponente = 0;
    }
    return d;
}

using texto = fmt::memory_buffer;

void poner(texto& t, std::string_view s) { t.append(s.data(), s.data() + s.size()); }

// "1.2345e+06", "5e-324": the exponent signed, with two digits at least.
void cientifica(const decimalcorto& d, texto& t) {
    t.push_back(d.cifras[0]);
    if (d.largo > 1) {
        t.push_back('.');
        t.append(d.cifras + 1, d.cifras + d.largo);
    }
    const int potencia = d.exponente + d.largo - 1;
    fmt::format_to(std::back_inserter(t), "e{}{:02}", potencia < 0 ? '-' : '+', std::abs(potencia));
}

// "1234.5", "0.00015", "120". A whole number whose shortest digits end before
// its units is written with its exact digits, as GCC's to_chars writes it
// ("as printf would"): 1e23 is 99999999999999991611392.
void fija(double magnitud, const decimalcorto& d, texto& t) {
    if (d.exponente > 0) {
        fmt::format_to(std::back_inserter(t), "{:.0f}", magnitud);
        return;
    }
    const int enteras = d.largo + d.exponente;  // digits before the point
    if (enteras <= 0) {
        poner(t, "0.");
        for (int i = 0; i < -enteras; ++i) t.push_back('0');
        t.append(d.cifras, d.cifras + d.largo);
    } else {
        t.append(d.cifras, d.cifras + enteras);
        if (enteras < d.largo) {
            t.push_back('.');
            t.append(d.cifras + enteras, d.cifras + d.largo);
        }
    }
}

// "inf", "-inf", "nan", "-nan", as GCC writes them in every format.
bool nofinito(double valor, texto& t) {
    if (std::isfinite(valor)) return false;
    if (std::signbit(valor)) t.push_back('-');
    poner(t, std::isinf(valor) ? "inf" : "nan");
    return true;
}

std::to_chars_result copiar(const texto& t, char* inicio, char* fin) {
    if (static_cast<std::size_t>(fin - inicio) < t.size()) return {fin, std::errc::value_too_large};
    std::memcpy(inicio, t.data(), t.size());
    return {inicio + t.size(), std::errc()};
}

enum class forma { menor, fija, cientifica };

std::to_chars_result mascortoen(char* inicio, char* fin, double valor, forma f) {
    texto t;
    if (!nofinito(valor, t)) {
        if (std::signbit(valor)) t.push_back('-');
        const double magnitud = std::fabs(valor);
        const decimalcorto d = mascorto(magnitud);
        if (f == forma::cientifica) {
            cientifica(d, t);
        } else if (f == forma::fija) {
            fija(magnitud, d, t);
        } else {
            texto conexponente;
            cientifica(d, conexponente);
            texto sinexponente;
            fija(magnitud, d, sinexponente);
            const texto& menor = sinexponente.size() <= conexponente.size() ? sinexponente : conexponente;
            t.append(menor.data(), menor.data() + menor.size());
        }
    }
    return copiar(t, inicio, fin);
}

}  // namespace

std::to_chars_result escribirdoble(char* inicio, char* fin, double valor) {
    return mascortoen(inicio, fin, valor, forma::menor);
}

std::to_chars_result escribirdoble(char* inicio, char* fin, double valor, std::chars_format formato) {
    if (formato == std::chars_format::fixed) return mascortoen(inicio, fin, valor, forma::fija);
    if (formato == std::chars_format::scientific) return mascortoen(inicio, fin, valor, forma::cientifica);
    return {inicio, std::errc::invalid_argument};
}

std::to_chars_result escribirdoble(char* inicio, char* fin, double valor, std::chars_format formato,
                                   int precision) {
    if ((formato != std::chars_format::fixed && formato != std::chars_format::scientific) || precision < 0)
        return {inicio, std::errc::invalid_argument};
    texto t;
    if (!nofinito(valor, t)) {
        if (formato == std::chars_format::fixed)
            fmt::format_to(std::back_inserter(t), "{:.{}f}", valor, precision);
        else
            fmt::format_to(std::back_inserter(t), "{:.{}e}", valor, precision);
    }
    return copiar(t, inicio, fin);
}

std::from_chars_result leerdoble(const char* inicio, const char* fin, double& valor, std::chars_format formato) {
    fast_float::chars_format comoleer = fast_float::chars_format::general;
    if (formato == std::chars_format::fixed)
        comoleer = fast_float::chars_format::fixed;
    else if (formato == std::chars_format::scientific)
        comoleer = fast_float::chars_format::scientific;
    else if (formato != std::chars_format::general)
        return {inicio, std::errc::invalid_argument};
    double leido = 0;
    const auto r = fast_float::from_chars(inicio, fin, leido, comoleer);
    if (r.ec != std::errc()) return {r.ptr, r.ec};
    // fast_float gives infinity or zero where the number lies beyond the
    // doubles; std::from_chars calls that out of range and keeps `valor`.
    const std::string_view numero(inicio + (*inicio == '-'), static_cast<std::size_t>(r.ptr - inicio - (*inicio == '-')));
    const bool escrito = !numero.empty() && (numero.front() == '.' || (numero.front() >= '0' && numero.front() <= '9'));
    const std::string_view mantisa = numero.substr(0, numero.find_first_of("eE"));
    const bool desborda = std::isinf(leido) && escrito;
    const bool seanula = leido == 0 && mantisa.find_first_of("123456789") != std::string_view::npos;
    if (desborda || seanula) return {r.ptr, std::errc::result_out_of_range};
    valor = leido;
    return {r.ptr, std::errc()};
}

}  // namespace haberes
