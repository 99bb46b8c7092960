#pragma once
// Characters a name read from a file must not hold: control characters (a
// terminal takes ESC for the start of a command, a menu takes a tab for its
// shortcut column, a line break splits a line in two) and the marks that turn
// the direction of the text around them (U+202E shows a date backwards).
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace haberes {

// C0 controls, DEL, C1 controls, the line and paragraph separators, and the
// bidirectional embeddings, overrides and isolates.
constexpr bool esinvisible(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029 || (c >= 0x202A && c <= 0x202E) ||
           (c >= 0x2066 && c <= 0x2069);
}

struct invisible {
    std::size_t caracter;  // its place among the characters of the text, from 1
    char32_t codigo;
};

// The first such character of a UTF-8 text; a byte that is not UTF-8 counts
// as one character and is not reported here.
std::optional<invisible> primerinvisible(std::string_view texto);

// «un salto de línea», «una tabulación», «el carácter de control U+001B», «una
// marca que invierte la dirección del texto (U+202E)».
std::string nombreinvisible(char32_t codigo);

// The text as it may be shown anywhere, a terminal included: each such
// character written as [U+001B], and each byte that is not UTF-8 as [0xFF].
std::string avista(std::string_view texto);

}  // namespace haberes
