// A paid amount as typed, and the computed amounts that agree with it.
#include "importecobrado.h"

#include "lectura.h"

namespace haberes {
namespace {

constexpr std::string_view signopesos = "$";
constexpr std::size_t centavos = 2;          // decimals of a printed slip
constexpr std::int64_t uncentavo = 100;       // in ten-thousandths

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
    const std::string_view decimales = coma == std::string_view::npos ? std::string_view() : texto.substr(coma + 1);
    const bool encentavos = decimales.size() <= centavos ||
                            decimales.find_first_not_of('0', centavos) == std::string_view::npos;
    if (!encentavos) return cobroleido{*monto, 0, 0, false};
    // Cut to the cent: up to a hundredth less one above; rounded half up: up
    // to half a cent below. $ 0 is also what a small amount below 0 is cut to.
    const std::int64_t debajo = *monto == importe() ? uncentavo - 1 : uncentavo / 2;
    return cobroleido{*monto, debajo, uncentavo - 1};
}

}  // namespace haberes
