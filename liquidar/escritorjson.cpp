/*
 * Writes JSON text straight into the caller's string, with no document built in between. Each
 * value method first calls antesdelvalor, which adds a comma between siblings unless a key was
 * just written, and then appends its bytes. The flags primero_ and trasclave_ are the only state,
 * so calls must come in order: clave before each value of an object, and each abrir closed by its
 * cerrar. Strings go through comillas, which copies runs of plain bytes at once, escapes controls,
 * the quote and the backslash, and writes U+FFFD for any byte that starts no well-formed UTF-8
 * sequence. Doubles are laid out from their shortest scientific digits.
 */
#include "escritorjson.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <system_error>

namespace haberes {
namespace {

constexpr char cifrashex[] = "0123456789abcdef";
// U+FFFD, written in place of a byte that is not UTF-8.
constexpr std::string_view reemplazo = "\xEF\xBF\xBD";

// The escape of a control character or of the two that JSON reserves.
std::string_view escape(unsigned char c, char (&u)[6]) {
    switch (c) {
        case '"': return "\\\"";
        case '\\': return "\\\\";
        case '\b': return "\\b";
        case '\t': return "\\t";
        case '\n': return "\\n";
        case '\f': return "\\f";
        case '\r': return "\\r";
        default: break;
    }
    // The returned view points into the caller's u, so it is valid only while u is.
    std::memcpy(u, "\\u00", 4);
    u[4] = cifrashex[c >> 4];
    u[5] = cifrashex[c & 0xF];
    return {u, 6};
}

// Length of the well-formed UTF-8 sequence at texto[i] (bytes 0x80 and up);
// 0 when it is not one.
std::size_t secuenciautf8(std::string_view texto, std::size_t i) {
    const auto b = [&](std::size_t k) { return static_cast<unsigned char>(texto[k]); };
    const unsigned char c = b(i);
    const std::size_t resto = texto.size() - i;
    // sigue(k) needs the k-th byte after the lead to exist and to lie in [desde, hasta]. A
    // sequence cut off by the end of the text is therefore not well-formed.
    const auto sigue = [&](std::size_t k, unsigned char desde = 0x80, unsigned char hasta = 0xBF) {
        return k < resto && b(i + k) >= desde && b(i + k) <= hasta;
    };
    // These are the UTF-8 ranges. C0 and C1 would be overlong; E0 needs A0 or more; ED stops at
    // 9F, which keeps out surrogates; F0 needs 90 or more; F4 stops at 8F, which keeps within
    // U+10FFFF; F5 and above start nothing.
    if (c >= 0xC2 && c <= 0xDF) return sigue(1) ? 2 : 0;
    if (c == 0xE0) return sigue(1, 0xA0) && sigue(2) ? 3 : 0;
    if (c == 0xED) return sigue(1, 0x80, 0x9F) && sigue(2) ? 3 : 0;
    if (c >= 0xE1 && c <= 0xEF) return sigue(1) && sigue(2) ? 3 : 0;
    if (c == 0xF0) return sigue(1, 0x90) && sigue(2) && sigue(3) ? 4 : 0;
    if (c >= 0xF1 && c <= 0xF3) return sigue(1) && sigue(2) && sigue(3) ? 4 : 0;
    if (c == 0xF4) return sigue(1, 0x80, 0x8F) && sigue(2) && sigue(3) ? 4 : 0;
    return 0;
}

// Bytes copied as they are: printable ASCII but the quote and the backslash.
constexpr std::array<bool, 256> llanos = [] {
    std::array<bool, 256> t{};
    // 0x7F counts as plain. Bytes below 0x20, the quote and the backslash go to escape, and bytes
    // from 0x80 go to the UTF-8 check.
    for (int c = 0x20; c < 0x80; ++c) t[static_cast<std::size_t>(c)] = c != '"' && c != '\\';
    return t;
}();

}  // namespace

void escritorjson::antesdelvalor() {
    // In {"a":1,"b":2}, "a" is first and 1 follows a key, so only "b" gets a comma.
    if (!primero_ && !trasclave_) destino_ += ',';
    primero_ = false;
    trasclave_ = false;
}

void escritorjson::abrir(char signo) {
    antesdelvalor();
    destino_ += signo;
    // Set after antesdelvalor, so the container's first member writes no comma.
    primero_ = true;
}

void escritorjson::cerrar(char signo) {
    destino_ += signo;
    // Cleared so that a sibling written after the closed container gets its comma.
    primero_ = false;
}

void escritorjson::clave(std::string_view nombre) {
    antesdelvalor();
    comillas(nombre);
    destino_ += ':';
    trasclave_ = true;
}

void escritorjson::texto(std::string_view valor) {
    antesdelvalor();
    comillas(valor);
}

// Runs of plain bytes are copied whole; only escapes and other UTF-8 cost a step.
void escritorjson::comillas(std::string_view valor) {
    destino_ += '"';
    std::size_t desde = 0;
    for (std::size_t i = 0; i < valor.size();) {
        const auto c = static_cast<unsigned char>(valor[i]);
        if (llanos[c]) {
            ++i;
            continue;
        }
        if (c >= 0x80) {
            const std::size_t largo = secuenciautf8(valor, i);
            if (largo != 0) {
                i += largo;
                continue;
            }
            // The pending plain run is flushed, then the replacement is written. desde moves past
            // this one byte only, so the next byte is examined again as a possible lead.
            destino_.append(valor.data() + desde, i - desde);
            destino_ += reemplazo;
            desde = ++i;
            continue;
        }
        char u[6];
        const std::string_view e = escape(c, u);
        destino_.append(valor.data() + desde, i - desde);
        destino_ += e;
        desde = ++i;
    }
    destino_.append(valor.data() + desde, valor.size() - desde);
    destino_ += '"';
}

void escritorjson::entero(std::int64_t valor) {
    antesdelvalor();
    char cifras[24];
    // 24 chars hold any int64, which needs at most 20 with its sign.
    const auto [fin, error] = std::to_chars(cifras, cifras + sizeof cifras, valor);
    destino_.append(cifras, fin);
}

void escritorjson::marca(bool valor) {
    antesdelvalor();
    destino_ += valor ? "true" : "false";
}

void escritorjson::nulo() {
    antesdelvalor();
    destino_ += "null";
}

// The shortest digits, placed as JSON readers expect: "3.0", "485.25",
// "0.0001", "1e+16", "1.5e-05".
void escritorjson::real(double valor) {
    antesdelvalor();
    // NaN and infinities have no JSON form and are written as null.
    if (!std::isfinite(valor)) {
        destino_ += "null";
        return;
    }
    if (valor == 0) {
        destino_ += std::signbit(valor) ? "-0.0" : "0.0";
        return;
    }
    char cientifica[32];
    const auto [fin, error] =
        std::to_chars(cientifica, cientifica + sizeof cientifica, valor, std::chars_format::scientific);
    std::string_view escrito(cientifica, static_cast<std::size_t>(fin - cientifica));
    if (escrito.front() == '-') {
        destino_ += '-';
        escrito.remove_prefix(1);
    }
    // "d.ddde±xx": the digits, and n, the place of the point after the first k of them.
    const std::size_t e = escrito.find('e');
    // The digits without the point: "4.8525e+02" gives cifras "48525", k 5, exponente 2, n 3.
    std::string cifras(escrito.substr(0, 1));
    if (e > 1) cifras += escrito.substr(2, e - 2);
    int exponente = 0;
    std::from_chars(escrito.data() + e + 1 + (escrito[e + 1] == '+'), escrito.data() + escrito.size(), exponente);
    const int k = static_cast<int>(cifras.size());
    const int n = exponente + 1;
    constexpr int maximo = 15;
    constexpr int minimo = -4;
    // The value is an integer with at most 15 digits, so zeros are padded and ".0" added. 1500 is
    // "1.5e+03", with k 2 and n 4, and is written "1500.0".
    if (k <= n && n <= maximo) {
        destino_ += cifras;
        destino_.append(static_cast<std::size_t>(n - k), '0');
        destino_ += ".0";
    } else if (0 < n && n <= maximo) {
        destino_.append(cifras, 0, static_cast<std::size_t>(n));
        destino_ += '.';
        destino_.append(cifras, static_cast<std::size_t>(n));
    } else if (minimo < n && n <= 0) {
        destino_ += "0.";
        destino_.append(static_cast<std::size_t>(-n), '0');
        destino_ += cifras;
    } else {
        // The exponent form, with at least two exponent digits: n 17 gives "1e+16", and "1.5e-05"
        // (n -4) stays as it is.
        destino_ += cifras.front();
        if (k > 1) {
            destino_ += '.';
            destino_.append(cifras, 1);
        }
        destino_ += 'e';
        const int potencia = n - 1;
        destino_ += potencia < 0 ? '-' : '+';
        const int magnitud = potencia < 0 ? -potencia : potencia;
        if (magnitud < 10) destino_ += '0';
        destino_ += std::to_string(magnitud);
    }
}

}  // namespace haberes
