// Entry readers on arbitrary bytes, under both decimal separators. Besides not
// crashing, every reading must agree with the others: a whole number or an
// importe is the real read from the same text, rounded, and an accepted text is
// written only with digits, one sign, the separator given and spaces.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "importe.h"
#include "lectura.h"
#include "verificar.h"

namespace {

using namespace haberes;

char otroseparador(char separador) { return separador == ',' ? '.' : ','; }

bool soloescritura(std::string_view texto, char separador) {
    for (char c : texto)
        if (!((c >= '0' && c <= '9') || c == '+' || c == '-' || c == ' ' || c == '\t' || c == separador))
            return false;
    return true;
}

// The same text with the other decimal mark must read the same number.
std::string cambiarseparador(std::string_view texto, char separador) {
    std::string cambiado(texto);
    for (char& c : cambiado)
        if (c == separador) c = otroseparador(separador);
    return cambiado;
}

void verificarreal(std::string_view texto, char separador, const std::optional<double>& valor) {
    if (!valor) return;
    verificar(std::isfinite(*valor), "leerreal dio un valor no finito", texto, separador);
    verificar(soloescritura(texto, separador),
              "leerreal aceptó un texto con caracteres que no son de un número", texto, separador);
    verificar(texto.find(otroseparador(separador)) == std::string_view::npos,
              "leerreal aceptó el otro separador decimal", texto, separador);
    const auto cambiado = leerreal(cambiarseparador(texto, separador), otroseparador(separador));
    verificar(cambiado && *cambiado == *valor,
              "el mismo número con el otro separador se lee distinto", texto, separador);
}

template <typename Entero>
void verificarentero(std::string_view texto, char separador, const std::optional<double>& real,
                     const std::optional<Entero>& entero, const char* lector) {
    if (!real) {
        verificar(!entero, std::string(lector) + " aceptó un texto que leerreal rechaza", texto, separador);
        return;
    }
    const double redondeado = std::nearbyint(*real);
    const bool enrango = redondeado >= std::numeric_limits<Entero>::min() &&
                         redondeado <= std::numeric_limits<Entero>::max();
    verificar(entero.has_value() == enrango,
              std::string(lector) + (enrango ? " rechazó un número dentro de su rango"
                                             : " aceptó un número fuera de su rango"),
              texto, separador);
    if (entero)
        verificar(*entero == redondeado,
                  std::string(lector) + " no redondea al entero más cercano (mitades al par)", texto,
                  separador);
}

// The importe read exactly and the real read and rounded may differ only by the
// error of the double itself: one ten-thousandth, plus the double's own spacing.
void verificarimporte(std::string_view texto, char separador, const std::optional<double>& real,
                      const std::optional<importe>& monto) {
    if (!monto) {
        // Only amounts beyond an importe's range may fail where the real is read.
        if (real)
            verificar(std::fabs(*real) >= 9.2e14, "leerimporte rechazó un número que leerreal acepta",
                      texto, separador);
        return;
    }
    verificar(real.has_value(), "leerimporte aceptó un texto que leerreal rechaza", texto, separador);
    const double esperado = *real * 10000.0;
    const double tolerancia = 1.0 + std::fabs(esperado) * 4 * std::numeric_limits<double>::epsilon();
    verificar(std::fabs(static_cast<double>(monto->diezmilesimos()) - esperado) <= tolerancia,
              "leerimporte y leerreal no coinciden dentro del redondeo", texto, separador);
    // Its own text reads back as the same amount.
    const std::string escrito = monto->texto(separador);
    const auto releido = leerimporte(escrito, separador);
    verificar(releido && *releido == *monto, "el texto de un importe no se relee igual: " + escrito,
              texto, separador);
}

void leertodo(std::string_view texto, char separador) {
    const auto real = leerreal(texto, separador);
    verificarreal(texto, separador, real);
    verificarentero(texto, separador, real, leerentero16(texto, separador), "leerentero16");
    verificarentero(texto, separador, real, leerbyte(texto, separador), "leerbyte");
    verificarimporte(texto, separador, real, leerimporte(texto, separador));
    if (real) {
        // A real's text (15 significant digits) reads back within that precision.
        const auto releido = leerreal(textoreal(*real, separador), separador);
        verificar(releido && std::fabs(*releido - *real) <= std::fabs(*real) * 1e-14,
                  "el texto de un real no se relee: " + textoreal(*real, separador), texto, separador);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t largo) {
    const std::string_view texto(reinterpret_cast<const char*>(datos), largo);
    leertodo(texto, ',');
    leertodo(texto, '.');
    return 0;
}
