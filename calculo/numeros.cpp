// fmt finds the shortest digits (its Dragonbox) and writes exact fixed and
// scientific forms (with big-number arithmetic where the value needs it);
// fast_float reads (the algorithm GCC's own from_chars runs). Both are
// compiled here, header-only, so the desktop and the web build run the same
// code. No thousands separator from std::locale: fmt then leaves the C++
// locale machinery out of the web build.
#define FMT_HEADER_ONLY 1
#define FMT_STATIC_THOUSANDS_SEPARATOR ','
#include "numeros.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <fast_float/fast_float.h>
#include <fmt/compile.h>
#include <fmt/format.h>
#include <string_view>

namespace haberes {
namespace {

// A text being written, with room for the longest shortest form: a
// subnormal in fixed form, "-0." and 323 zeros and 17 digits.
struct escrito {
    char letras[400];
    std::size_t largo = 0;

    void poner(char c) { letras[largo++] = c; }
    void poner(std::string_view s) {
        std::memcpy(letras + largo, s.data(), s.size());
        largo += s.size();
    }
    std::string_view texto() const { return {letras, largo}; }
};

// The shortest digits of a finite magnitude, without leading or trailing
// zeros: the value is cifras × 10^exponente ("0" and 0 for zero).
struct decimalcorto {
    char cifras[24] = {};
    int largo = 0;
    int exponente = 0;
};

// fmt's own Dragonbox, under fmt::detail: fmt has no public call for the
// digits alone, and writing its plain form to read them back costs four
// times as long.
decimalcorto mascorto(double magnitud) {
    decimalcorto d;
    if (magnitud == 0) {
        d.cifras[d.largo++] = '0';
        return d;
    }
    const auto decimal = fmt::detail::dragonbox::to_decimal(magnitud);
    std::uint64_t significando = decimal.significand;
    d.exponente = decimal.exponent;
    while (significando % 10 == 0) {
        significando /= 10;
        ++d.exponente;
    }
    d.largo = static_cast<int>(std::to_chars(d.cifras, std::end(d.cifras), significando).ptr - d.cifras);
    return d;
}

// "1.2345e+06", "5e-324": the exponent signed, with two digits at least.
void cientifica(const decimalcorto& d, escrito& t) {
    t.poner(d.cifras[0]);
    if (d.largo > 1) {
        t.poner('.');
        t.poner(std::string_view(d.cifras + 1, static_cast<std::size_t>(d.largo - 1)));
    }
    const int potencia = d.exponente + d.largo - 1;
    t.poner('e');
    t.poner(potencia < 0 ? '-' : '+');
    if (potencia > -10 && potencia < 10) t.poner('0');
    t.largo = static_cast<std::size_t>(std::to_chars(t.letras + t.largo, std::end(t.letras), std::abs(potencia)).ptr - t.letras);
}

// "1234.5", "0.00015", "120". A whole number whose shortest digits end before
// its units is written with its exact digits, as GCC's to_chars writes it
// ("as printf would"): 1e23 is 99999999999999991611392.
void fija(double magnitud, const decimalcorto& d, escrito& t) {
    if (d.exponente > 0) {
        t.largo += fmt::format_to_n(t.letras + t.largo, sizeof t.letras - t.largo, FMT_COMPILE("{:.0f}"), magnitud).size;
        return;
    }
    const int enteras = d.largo + d.exponente;  // digits before the point
    if (enteras <= 0) {
        t.poner("0.");
        for (int i = 0; i < -enteras; ++i) t.poner('0');
        t.poner(std::string_view(d.cifras, static_cast<std::size_t>(d.largo)));
    } else {
        t.poner(std::string_view(d.cifras, static_cast<std::size_t>(enteras)));
        if (enteras < d.largo) {
            t.poner('.');
            t.poner(std::string_view(d.cifras + enteras, static_cast<std::size_t>(d.largo - enteras)));
        }
    }
}

// "inf", "-inf", "nan", "-nan", as GCC writes them in every format.
std::string_view nofinito(double valor) {
    if (std::isinf(valor)) return std::signbit(valor) ? "-inf" : "inf";
    return std::signbit(valor) ? "-nan" : "nan";
}

std::to_chars_result copiar(std::string_view t, char* inicio, char* fin) {
    if (static_cast<std::size_t>(fin - inicio) < t.size()) return {fin, std::errc::value_too_large};
    std::memcpy(inicio, t.data(), t.size());
    return {inicio + t.size(), std::errc()};
}

enum class forma { menor, fija, cientifica };

std::to_chars_result mascortoen(char* inicio, char* fin, double valor, forma f) {
    if (!std::isfinite(valor)) return copiar(nofinito(valor), inicio, fin);
    const double magnitud = std::fabs(valor);
    const decimalcorto d = mascorto(magnitud);
    escrito conexponente;
    escrito sinexponente;
    if (std::signbit(valor)) {
        conexponente.poner('-');
        sinexponente.poner('-');
    }
    if (f != forma::fija) cientifica(d, conexponente);
    if (f != forma::cientifica) fija(magnitud, d, sinexponente);
    const bool sinexp = f == forma::fija || (f == forma::menor && sinexponente.largo <= conexponente.largo);
    return copiar(sinexp ? sinexponente.texto() : conexponente.texto(), inicio, fin);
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
    if (!std::isfinite(valor)) return copiar(nofinito(valor), inicio, fin);
    // Any number of digits may be asked for: a buffer that grows past its own
    // 500 bytes when it must.
    fmt::memory_buffer t;
    if (formato == std::chars_format::fixed)
        fmt::format_to(std::back_inserter(t), FMT_COMPILE("{:.{}f}"), valor, precision);
    else
        fmt::format_to(std::back_inserter(t), FMT_COMPILE("{:.{}e}"), valor, precision);
    return copiar(std::string_view(t.data(), t.size()), inicio, fin);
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
    if (std::isinf(leido) || leido == 0) {
        const bool signo = *inicio == '-';
        const std::string_view numero(inicio + signo, static_cast<std::size_t>(r.ptr - inicio - signo));
        const bool cifras = numero.front() == '.' || (numero.front() >= '0' && numero.front() <= '9');
        const std::string_view mantisa = numero.substr(0, numero.find_first_of("eE"));
        const bool desborda = std::isinf(leido) && cifras;
        const bool seanula = leido == 0 && mantisa.find_first_of("123456789") != std::string_view::npos;
        if (desborda || seanula) return {r.ptr, std::errc::result_out_of_range};
    }
    valor = leido;
    return {r.ptr, std::errc()};
}

}  // namespace haberes
