#include "hondura.h"

namespace haberes {
namespace {

constexpr bool abrenivel(char c) { return c == '.' || c == '[' || c == '{'; }

// The characters that open a level, counted up to `limite` + 1; the place of
// the last one counted.
struct cuenta {
    std::size_t cantidad = 0;
    std::size_t ultimo = std::string_view::npos;
};

cuenta contar(std::string_view texto, std::size_t limite) {
    cuenta c;
    bool iniciolinea = true;  // only spaces and tabs since the last line break
    bool comentario = false;  // in a line that starts with '#'
    for (std::size_t i = 0; i < texto.size() && c.cantidad <= limite; ++i) {
        const char letra = texto[i];
        if (letra == '\n') {
            iniciolinea = true;
            comentario = false;
            continue;
        }
        if (iniciolinea && letra == '#') comentario = true;
        if (letra != ' ' && letra != '\t') iniciolinea = false;
        if (!comentario && abrenivel(letra)) {
            ++c.cantidad;
            c.ultimo = i;
        }
    }
    return c;
}

}  // namespace

std::size_t aperturastoml(std::string_view texto) { return contar(texto, std::string_view::npos - 1).cantidad; }

std::size_t pasadelimite(std::string_view texto, std::size_t limite) {
    const cuenta c = contar(texto, limite);
    return c.cantidad > limite ? c.ultimo : std::string_view::npos;
}

}  // namespace haberes
