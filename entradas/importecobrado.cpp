// A paid amount as typed, read with the precision it was typed with.
#include "importecobrado.h"

#include "lectura.h"

namespace haberes {
namespace {

constexpr std::string_view signopesos = "$";
constexpr std::size_t decimalesimporte = 4;

std::string_view sinespacios(std::string_view texto) {
    while (!texto.empty() && (texto.front() == ' ' || texto.front() == '\t')) texto.remove_prefix(1);
    while (!texto.empty() && (texto.back() == ' ' || texto.back() == '\t')) texto.remove_suffix(1);
    return texto;
}

}  // namespace

std::optional<cobroleido> leercobrado(std::string_view texto, char separador) {
    texto = sinespacios(texto);
    if (texto.starts_with(signopesos)) texto = sinespacios(texto.substr(signopesos.size()));
    if (texto.empty() || texto.front() == '-' || texto.front() == '+') return std::nullopt;
    const std::optional<importe> monto = leerimporte(texto, separador);
    if (!monto) return std::nullopt;
    const std::size_t coma = texto.find(separador);
    const std::size_t decimales = coma == std::string_view::npos ? 0 : texto.size() - coma - 1;
    std::int64_t unidad = 1;
    for (std::size_t i = decimales; i < decimalesimporte; ++i) unidad *= 10;
    // Half the last decimal typed; none from the fourth on.
    return cobroleido{*monto, decimales >= decimalesimporte ? 0 : unidad / 2};
}

}  // namespace haberes
