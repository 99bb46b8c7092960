/*
 * Reads typed numbers by a given decimal separator. descomponer splits a text into sign, whole
 * digits and fraction digits and refuses anything else. leerreal rebuilds those parts as a plain
 * "d.ddd" text for leerdoble, and the integer readers round the double that leerreal gives.
 * leerimporte instead counts ten-thousandths straight from the digits, so no floating point enters
 * an amount.
 */
#include "lectura.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "numeros.h"

namespace haberes {

namespace {

std::string_view sinespacios(std::string_view texto) {
    // Only space and tab are trimmed; any other blank leaves the text unreadable.
    const auto esespacio = [](char c) { return c == ' ' || c == '\t'; };
    while (!texto.empty() && esespacio(texto.front())) texto.remove_prefix(1);
    while (!texto.empty() && esespacio(texto.back())) texto.remove_suffix(1);
    return texto;
}

bool escifra(char c) { return c >= '0' && c <= '9'; }

// A number as typed, split into its parts: [sign] digits [separator digits].
struct numeroescrito {
    bool negativo = false;
    std::string_view entero;
    std::string_view fraccion;
};

std::optional<numeroescrito> descomponer(std::string_view texto, char separador) {
    texto = sinespacios(texto);
    numeroescrito n;
    if (!texto.empty() && (texto.front() == '-' || texto.front() == '+')) {
        n.negativo = texto.front() == '-';
        texto.remove_prefix(1);
    }
    std::size_t i = 0;
    while (i < texto.size() && escifra(texto[i])) ++i;
    n.entero = texto.substr(0, i);
    // "12," (empty fraction) and ",5" (empty whole part) are both accepted; a sign alone, or
    // nothing, is not.
    if (i < texto.size()) {
        if (texto[i] != separador) return std::nullopt;
        const std::size_t inicio = ++i;
        while (i < texto.size() && escifra(texto[i])) ++i;
        n.fraccion = texto.substr(inicio, i - inicio);
        if (i != texto.size()) return std::nullopt;
    }
    if (n.entero.empty() && n.fraccion.empty()) return std::nullopt;
    return n;
}

template <typename Entero>
std::optional<Entero> leerentero(std::string_view texto, char separador) {
    const auto valor = leerreal(texto, separador);
    if (!valor) return std::nullopt;
    const double redondeado = std::nearbyint(*valor);  // half-way to even
    // The int16 and uint8 bounds are exact in double. For leerbyte, "255,5" rounds to 256 and is
    // refused, and "-0,4" rounds to -0, which passes as 0.
    if (redondeado < std::numeric_limits<Entero>::min() || redondeado > std::numeric_limits<Entero>::max())
        return std::nullopt;
    return static_cast<Entero>(redondeado);
}

}  // namespace

std::optional<double> leerreal(std::string_view texto, char separador) {
    const auto n = descomponer(texto, separador);
    if (!n) return std::nullopt;
    std::string simple = n->negativo ? "-" : "";
    // ",5" becomes "0.5".
    simple += n->entero.empty() ? "0" : std::string(n->entero);
    if (!n->fraccion.empty()) {
        simple += '.';
        simple += n->fraccion;
    }
    double valor = 0;
    const auto [fin, error] = leerdoble(simple.data(), simple.data() + simple.size(), valor, std::chars_format::fixed);
    // With a whole part of only zeros, an out-of-range result can only be a fraction too small for
    // a double. A huge whole part falls through and is refused.
    if (error == std::errc::result_out_of_range &&
        n->entero.find_first_not_of('0') == std::string_view::npos)
        return n->negativo ? -0.0 : 0.0;  // a fraction below the smallest double is 0
    if (error != std::errc() || fin != simple.data() + simple.size() || !std::isfinite(valor))
        return std::nullopt;
    return valor;
}

std::optional<std::int16_t> leerentero16(std::string_view texto, char separador) {
    return leerentero<std::int16_t>(texto, separador);
}

std::optional<std::uint8_t> leerbyte(std::string_view texto, char separador) {
    return leerentero<std::uint8_t>(texto, separador);
}

std::optional<importe> leerimporte(std::string_view texto, char separador) {
    const auto n = descomponer(texto, separador);
    if (!n) return std::nullopt;
    // Exact: whole ten-thousandths from the digits, then the digits beyond the
    // fourth decimal round the count half-way to even.
    constexpr std::int64_t maximo = std::numeric_limits<std::int64_t>::max();
    std::int64_t cuenta = 0;
    const auto agregar = [&](char cifra) {
        const int valor = cifra - '0';
        // cuenta * 10 + valor stays within the int64 range exactly when cuenta <= (maximo - valor)
        // / 10, with the division rounding down.
        if (cuenta > (maximo - valor) / 10) return false;
        cuenta = cuenta * 10 + valor;
        return true;
    };
    for (char c : n->entero)
        if (!agregar(c)) return std::nullopt;
    // Exactly four fraction digits are always taken, padded with '0': "12,5" counts 1, 2, 5, 0, 0,
    // 0, which gives 125000.
    for (std::size_t i = 0; i < 4; ++i)
        if (!agregar(i < n->fraccion.size() ? n->fraccion[i] : '0')) return std::nullopt;
    if (n->fraccion.size() > 4) {
        const std::string_view resto = n->fraccion.substr(4);
        // "0,00015" keeps "0001" (count 1) with rest "5", exactly half; 1 is odd, so the count
        // becomes 2. "0,00025" stays 2.
        const bool sobremitad = resto[0] > '5' ||
                                (resto[0] == '5' && resto.substr(1).find_first_not_of('0') != std::string_view::npos);
        const bool mitad = resto[0] == '5' && !sobremitad;
        if (sobremitad || (mitad && cuenta % 2 != 0)) {
            if (cuenta == maximo) return std::nullopt;
            ++cuenta;
        }
    }
    // Negating any count from 0 to maximo fits in an int64, so the smallest int64 itself is never
    // produced.
    return importe::desdediezmilesimos(n->negativo ? -cuenta : cuenta);
}

}  // namespace haberes
