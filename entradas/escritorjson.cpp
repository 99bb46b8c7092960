#include "escritorjson.h"
#include "numeros.h"
#include "utf8.h"

#include <algorithm>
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
    std::memcpy(u, "\\u00", 4);
    u[4] = cifrashex[c >> 4];
    u[5] = cifrashex[c & 0xF];
    return {u, 6};
}

// Bytes copied as they are: printable ASCII but the quote and the backslash.
constexpr std::array<bool, 256> llanos = [] {
    std::array<bool, 256> t{};
    for (int c = 0x20; c < 0x80; ++c) t[static_cast<std::size_t>(c)] = c != '"' && c != '\\';
    return t;
}();

// Whether any of 8 bytes is a control character, a quote, a backslash or
// not ASCII (the usual bit tricks on a 64-bit word).
inline bool algunespecial(std::uint64_t ocho) {
    constexpr std::uint64_t unos = 0x0101010101010101;
    constexpr std::uint64_t altos = 0x8080808080808080;
    const auto cero = [](std::uint64_t x) { return (x - unos) & ~x & altos; };
    return ((ocho - unos * 0x20) & ~ocho & altos) != 0 || cero(ocho ^ (unos * '"')) != 0 ||
           cero(ocho ^ (unos * '\\')) != 0 || (ocho & altos) != 0;
}

}  // namespace

escritorjson::escritorjson(std::string& destino) : destino_(destino) {
    const std::size_t largo = destino_.size();
    destino_.resize(destino_.capacity());
    cursor_ = destino_.data() + largo;
    fin_ = destino_.data() + destino_.size();
}

escritorjson::~escritorjson() { destino_.resize(static_cast<std::size_t>(cursor_ - destino_.data())); }

void escritorjson::crecer(std::size_t bytes) {
    const auto largo = static_cast<std::size_t>(cursor_ - destino_.data());
    destino_.resize(std::max(2 * destino_.size(), largo + bytes));
    cursor_ = destino_.data() + largo;
    fin_ = destino_.data() + destino_.size();
}

void escritorjson::antesdelvalor() {
    if (!primero_ && !trasclave_) poner(',');
    primero_ = false;
    trasclave_ = false;
}

void escritorjson::abrir(char signo) {
    antesdelvalor();
    poner(signo);
    primero_ = true;
}

void escritorjson::cerrar(char signo) {
    poner(signo);
    primero_ = false;
}

void escritorjson::texto(std::string_view valor) {
    antesdelvalor();
    comillas(valor);
}

namespace {

// A word holding every byte of a text of 1 to 7 bytes (some twice, the rest
// blanks), read in whole words so the processor need not wait on single bytes.
std::uint64_t palabrafinal(const char* p, std::size_t n) {
    if (n >= 4) {
        std::uint32_t primeros;
        std::uint32_t ultimos;
        std::memcpy(&primeros, p, 4);
        std::memcpy(&ultimos, p + n - 4, 4);
        return primeros | static_cast<std::uint64_t>(ultimos) << 32;
    }
    const auto byte = [&](std::size_t k) { return static_cast<std::uint64_t>(static_cast<unsigned char>(p[k])); };
    return 0x2020202020000000 | byte(0) | byte(n / 2) << 8 | byte(n - 1) << 16;
}

// Whether the text has nothing to escape or check: printable ASCII only, but
// the quote and the backslash. Eight bytes at a time; the last word may
// overlap the one before.
bool todollano(std::string_view valor) {
    const std::size_t n = valor.size();
    if (n < 8) return n == 0 || !algunespecial(palabrafinal(valor.data(), n));
    std::uint64_t ocho;
    for (std::size_t i = 0; i + 8 <= n; i += 8) {
        std::memcpy(&ocho, valor.data() + i, 8);
        if (algunespecial(ocho)) return false;
    }
    std::memcpy(&ocho, valor.data() + n - 8, 8);
    return !algunespecial(ocho);
}

}  // namespace

// A name with something to escape (a paid code typed in the comparison) is
// written as a text.
void escritorjson::clave(std::string_view nombre) {
    antesdelvalor();
    if (!todollano(nombre)) {
        comillas(nombre);
        poner(':');
        trasclave_ = true;
        return;
    }
    lugar(nombre.size() + 3);
    *cursor_++ = '"';
    copiar(cursor_, nombre.data(), nombre.size());
    cursor_ += nombre.size();
    *cursor_++ = '"';
    *cursor_++ = ':';
    trasclave_ = true;
}

void escritorjson::clavetexto(std::string_view nombre, std::string_view valor) {
    if (!todollano(valor)) {
        clave(nombre);
        texto(valor);
        return;
    }
    lugar(nombre.size() + valor.size() + 6);
    if (!primero_ && !trasclave_) *cursor_++ = ',';
    primero_ = false;
    trasclave_ = false;
    *cursor_++ = '"';
    copiar(cursor_, nombre.data(), nombre.size());
    cursor_ += nombre.size();
    std::memcpy(cursor_, "\":\"", 3);
    cursor_ += 3;
    copiar(cursor_, valor.data(), valor.size());
    cursor_ += valor.size();
    *cursor_++ = '"';
}

// Most texts are copied whole; only those with escapes or other UTF-8 go
// byte by byte.
void escritorjson::comillas(std::string_view valor) {
    if (todollano(valor)) {
        lugar(valor.size() + 2);
        *cursor_++ = '"';
        copiar(cursor_, valor.data(), valor.size());
        cursor_ += valor.size();
        *cursor_++ = '"';
        return;
    }
    poner('"');
    std::size_t desde = 0;
    for (std::size_t i = 0; i < valor.size();) {
        const auto c = static_cast<unsigned char>(valor[i]);
        if (llanos[c]) {
            ++i;
            continue;
        }
        if (c >= 0x80) {
            const std::size_t largo = secuenciautf8(valor.substr(i));
            if (largo != 0) {
                i += largo;
                continue;
            }
            poner(valor.substr(desde, i - desde));
            poner(reemplazo);
            desde = ++i;
            continue;
        }
        char u[6];
        poner(valor.substr(desde, i - desde));
        poner(escape(c, u));
        desde = ++i;
    }
    poner(valor.substr(desde));
    poner('"');
}

void escritorjson::entero(std::int64_t valor) {
    antesdelvalor();
    char cifras[24];
    const auto [fin, error] = std::to_chars(cifras, cifras + sizeof cifras, valor);
    poner({cifras, static_cast<std::size_t>(fin - cifras)});
}

void escritorjson::marca(bool valor) {
    antesdelvalor();
    poner(valor ? std::string_view("true") : std::string_view("false"));
}

void escritorjson::nulo() {
    antesdelvalor();
    poner("null");
}

// The shortest digits, placed as JSON readers expect: "3.0", "485.25",
// "0.0001", "1e+16", "1.5e-05".
void escritorjson::real(double valor) {
    antesdelvalor();
    if (!std::isfinite(valor)) {
        poner("null");
        return;
    }
    if (valor == 0) {
        poner(std::signbit(valor) ? "-0.0" : "0.0");
        return;
    }
    char cientifica[32];
    const auto [fin, error] =
        escribirdoble(cientifica, cientifica + sizeof cientifica, valor, std::chars_format::scientific);
    std::string_view escrito(cientifica, static_cast<std::size_t>(fin - cientifica));
    if (escrito.front() == '-') {
        poner('-');
        escrito.remove_prefix(1);
    }
    // "d.ddde±xx": the digits, and n, the place of the point after the first k of them.
    const std::size_t e = escrito.find('e');
    std::string cifras(escrito.substr(0, 1));
    if (e > 1) cifras += escrito.substr(2, e - 2);
    int exponente = 0;
    std::from_chars(escrito.data() + e + 1 + (escrito[e + 1] == '+'), escrito.data() + escrito.size(), exponente);
    const int k = static_cast<int>(cifras.size());
    const int n = exponente + 1;
    constexpr int maximo = 15;
    constexpr int minimo = -4;
    std::string t;
    if (k <= n && n <= maximo) {
        t = cifras + std::string(static_cast<std::size_t>(n - k), '0') + ".0";
    } else if (0 < n && n <= maximo) {
        t = cifras.substr(0, static_cast<std::size_t>(n)) + "." + cifras.substr(static_cast<std::size_t>(n));
    } else if (minimo < n && n <= 0) {
        t = "0." + std::string(static_cast<std::size_t>(-n), '0') + cifras;
    } else {
        t = cifras.substr(0, 1);
        if (k > 1) t += "." + cifras.substr(1);
        const int potencia = n - 1;
        const int magnitud = potencia < 0 ? -potencia : potencia;
        t += std::string(potencia < 0 ? "e-" : "e+") + (magnitud < 10 ? "0" : "") + std::to_string(magnitud);
    }
    poner(t);
}

}  // namespace haberes
