#pragma once
// UTF-8 as the programs check it: well-formed sequences only, with no
// overlong forms, no surrogates and nothing beyond U+10FFFF.
#include <cstddef>
#include <string_view>

namespace haberes {

// Length of the well-formed UTF-8 character at the start of `t`: 1 for ASCII,
// 2 to 4 for a longer one, 0 when the bytes there are none.
constexpr std::size_t secuenciautf8(std::string_view t) {
    if (t.empty()) return 0;
    const auto b = [&](std::size_t k) { return static_cast<unsigned char>(t[k]); };
    const auto sigue = [&](std::size_t k, unsigned char desde = 0x80, unsigned char hasta = 0xBF) {
        return k < t.size() && b(k) >= desde && b(k) <= hasta;
    };
    const unsigned char c = b(0);
    if (c < 0x80) return 1;
    if (c >= 0xC2 && c <= 0xDF) return sigue(1) ? 2 : 0;
    if (c == 0xE0) return sigue(1, 0xA0) && sigue(2) ? 3 : 0;
    if (c == 0xED) return sigue(1, 0x80, 0x9F) && sigue(2) ? 3 : 0;
    if (c >= 0xE1 && c <= 0xEF) return sigue(1) && sigue(2) ? 3 : 0;
    if (c == 0xF0) return sigue(1, 0x90) && sigue(2) && sigue(3) ? 4 : 0;
    if (c >= 0xF1 && c <= 0xF3) return sigue(1) && sigue(2) && sigue(3) ? 4 : 0;
    if (c == 0xF4) return sigue(1, 0x80, 0x8F) && sigue(2) && sigue(3) ? 4 : 0;
    return 0;
}

// The code point of a well-formed character of `largo` bytes at the start of `t`.
constexpr char32_t codigoutf8(std::string_view t, std::size_t largo) {
    const auto b = [&](std::size_t k) { return static_cast<unsigned char>(t[k]); };
    if (largo == 1) return b(0);
    char32_t codigo = b(0) & (0x7F >> largo);
    for (std::size_t k = 1; k < largo; ++k) codigo = (codigo << 6) | (b(k) & 0x3F);
    return codigo;
}

}  // namespace haberes
