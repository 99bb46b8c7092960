/*
 * Finds, names and spells out the characters esinvisible refuses in a UTF-8 text. primerinvisible
 * and avista walk the text one UTF-8 sequence at a time with secuenciautf8 and codigoutf8, and
 * step over a byte that starts no valid sequence (length 0) by one byte. nombreinvisible and
 * avista both write a code with codigou.
 */
#include "invisibles.h"

#include <cstdio>

#include "utf8.h"

namespace haberes {
namespace {

std::string codigou(char32_t codigo) {
    char texto[16];
    // At least four hex digits, so 0x1B gives "U+001B" and a code above U+FFFF keeps all its
    // digits.
    std::snprintf(texto, sizeof texto, "U+%04X", static_cast<unsigned>(codigo));
    return texto;
}

}  // namespace

std::optional<invisible> primerinvisible(std::string_view texto) {
    std::size_t caracter = 0;
    for (std::size_t i = 0; i < texto.size();) {
        // Counted before the length test, so a byte that is not UTF-8 still takes a place among
        // the characters.
        ++caracter;
        const std::size_t largo = secuenciautf8(texto.substr(i));
        if (largo == 0) {
            ++i;
            continue;
        }
        const char32_t codigo = codigoutf8(texto.substr(i), largo);
        if (esinvisible(codigo)) return invisible{caracter, codigo};
        i += largo;
    }
    return std::nullopt;
}

std::string nombreinvisible(char32_t codigo) {
    if (codigo == U'\n' || codigo == U'\r' || codigo == 0x2028 || codigo == 0x2029)
        return "un salto de línea (" + codigou(codigo) + ")";
    if (codigo == U'\t') return "una tabulación (" + codigou(codigo) + ")";
    // Of the codes esinvisible accepts, once the separators and tab are handled, only the
    // direction marks lie at or above 0x202A.
    if (codigo >= 0x202A) return "una marca que cambia la dirección del texto (" + codigou(codigo) + ")";
    return "el carácter de control " + codigou(codigo);
}

std::string avista(std::string_view texto) {
    std::string visible;
    visible.reserve(texto.size());
    for (std::size_t i = 0; i < texto.size();) {
        const std::size_t largo = secuenciautf8(texto.substr(i));
        if (largo == 0) {
            char byte[8];
            // "[0x%02X]" is seven bytes with its terminator; the cast through unsigned char keeps
            // a byte above 0x7F from sign-extending.
            std::snprintf(byte, sizeof byte, "[0x%02X]", static_cast<unsigned>(static_cast<unsigned char>(texto[i])));
            visible += byte;
            ++i;
            continue;
        }
        const char32_t codigo = codigoutf8(texto.substr(i), largo);
        if (esinvisible(codigo)) visible += "[" + codigou(codigo) + "]";
        else visible.append(texto.substr(i, largo));
        i += largo;
    }
    return visible;
}

}  // namespace haberes
