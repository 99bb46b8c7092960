#pragma once
// The built-in catalogue of the 311 positions, in its fixed order.
#include <array>
#include <cstdint>
#include <string_view>

namespace haberes {

struct itemcargo {
    std::string_view codigocargo;  // exactly three digits, unique
    std::string_view cargox;       // name as the user sees it (UTF-8)
    std::int16_t puntosbasicos;
    std::int16_t proljornada;
    std::int16_t jorcompleta;
    std::int16_t tareadif;
};

constexpr int cantidadcargos = 311;

extern const std::array<itemcargo, cantidadcargos> catalogocargos;

// The smallest index whose code equals `texto` character for character, or -1.
// Nothing is trimmed and the text is not read as a number.
int buscarcodigo(std::string_view texto);

}  // namespace haberes
