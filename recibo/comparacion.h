#pragma once
// The receipt beside the slip the province paid: row by row, the amount
// computed, the amount paid, their difference and whether they agree; the same
// for the three totals.
#include <array>
#include <cstdint>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "campos.h"
#include "importe.h"
#include "importecobrado.h"
#include "liquidacion.h"
#include "recibo.h"
#include "renglones.h"  // the codes a receipt can show
#include "tablaentradas.h"

namespace haberes {

// Whether a computed amount agrees with the amount paid, to the decimals typed.
bool coincide(importe calculado, const cobroleido& cobro);

enum class estado : std::uint8_t {
    igual,          // computed and paid agree
    difiere,        // both present, they do not agree
    solocalculado,  // the receipt shows the row, the paid slip does not
    solocobrado,    // the paid slip shows the row, the receipt does not
    ilegible,       // the amount typed cannot be read
};

struct filacomparada {
    std::string cod;
    std::string descripcion;
    std::optional<importe> calculado;
    std::optional<cobroleido> cobro;
    std::string textocobrado;        // as typed
    importe diferencia;              // paid less computed; a missing side counts 0
    haberes::estado estado = estado::igual;
    std::optional<campo> monto;      // the amount the code shows, when the code is known
    bool descuento = false;
};

struct comparacion {
    // The receipt's codes in its order (a code shown twice, once), then the
    // codes only paid in the order typed.
    std::vector<filacomparada> filas;
    // The totals in the order of their table (tablaentradas.h): total
    // earnings, total deductions, net pay. A total not typed is the sum of the
    // paid rows of its column (net pay: earnings less deductions), with the
    // tolerances of its terms added.
    std::array<filacomparada, std::size(haberes::totalesrecibo)> totales;
    bool hayilegibles = false;
};

// Compares the receipt `hecho` of the calculation `liq` with the amounts
// paid. Paid amounts under a code that no receipt shows count as earnings.
comparacion comparar(const recibo& hecho, const liquidacion& liq, const cobrado& pagado, char separador);

// Whether any row or total is anything but equal.
bool haydiferencias(const comparacion& c);

}  // namespace haberes
