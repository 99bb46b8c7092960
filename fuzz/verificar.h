#pragma once
// A property every input must keep. On a failure, prints what failed and the
// case (the text as C escapes and the separator) and aborts, so the fuzzer
// saves the input.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

inline std::string escapado(std::string_view texto) {
    std::string salida;
    for (unsigned char c : texto) {
        if (c >= 0x20 && c < 0x7f && c != '\\' && c != '"') {
            salida += static_cast<char>(c);
        } else {
            char cifras[8];
            std::snprintf(cifras, sizeof cifras, "\\x%02x", c);
            salida += cifras;
        }
    }
    return salida;
}

[[noreturn]] inline void fallar(const std::string& que, const std::string& caso) {
    std::fprintf(stderr, "\n*** FALLA: %s\n*** caso: %s\n", que.c_str(), caso.c_str());
    std::abort();
}

inline void verificar(bool cumple, const std::string& que, const std::string& caso) {
    if (!cumple) fallar(que, caso);
}

inline void verificar(bool cumple, const std::string& que, std::string_view texto, char separador) {
    if (!cumple) fallar(que, "texto \"" + escapado(texto) + "\", separador '" + separador + "'");
}
