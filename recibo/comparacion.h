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

// Whether a computed amount agrees with the amount paid: gives it rounded or
// cut to the cent, or is it (importecobrado.h).
bool coincide(importe calculado, const cobroleido& cobro);

enum class estado : std::uint8_t {
    igual,          // computed and paid agree
    difiere,        // both present, they do not agree
    solocalculado,  // the receipt shows the row, the paid slip does not
    solocobrado,    // the paid slip shows the row, the receipt does not
    ilegible,       // the amount typed cannot be read
    sindato,        // nothing typed: not compared
};

// Each state's key in the tool's and the page's JSON, and the text a teacher
// reads for it in the comparison window, on its paper and in the page.
struct nombreestado {
    estado cual;
    std::string_view clave;
    std::string_view texto;
};
inline constexpr nombreestado nombresestados[] = {
    {estado::igual, "igual", "Igual"},
    {estado::difiere, "difiere", "Difiere"},
    {estado::solocalculado, "solocalculado", "Solo en el recibo calculado"},
    {estado::solocobrado, "solocobrado", "Solo en lo cobrado"},
    {estado::ilegible, "ilegible", "No se puede leer"},
    {estado::sindato, "sindato", "Sin dato"},
};
constexpr const nombreestado& nombrede(estado e) {
    for (const nombreestado& n : nombresestados)
        if (n.cual == e) return n;
    return nombresestados[0];
}
constexpr bool estadosennorden() {
    for (std::size_t i = 0; i < std::size(nombresestados); ++i)
        if (static_cast<std::size_t>(nombresestados[i].cual) != i) return false;
    return static_cast<std::size_t>(estado::sindato) + 1 == std::size(nombresestados);
}
static_assert(estadosennorden(), "every state has one name, in the order of estado");

struct filacomparada {
    std::string cod;
    std::string descripcion;
    std::optional<importe> calculado;
    std::optional<cobroleido> cobro;
    std::string textocobrado;        // as typed
    bool ausente = false;            // not on the paid slip: paid $ 0
    // Paid less computed, to the cent when they do not agree and the amount
    // was paid in cents; a missing side counts 0; 0 without a paid amount.
    importe diferencia;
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
    // paid rows of its column (net pay: earnings less deductions), agreeing
    // as far as its terms together may lie from what was paid, when every
    // row of the receipt has a paid amount that can be read (typed, or absent
    // from the paid slip); otherwise it is "sin dato".
    std::array<filacomparada, std::size(haberes::totalesrecibo)> totales;
    bool hayilegibles = false;
    // The paid slip has no rows besides those typed: a code it does not show
    // is paid $ 0, whether the receipt shows it or not.
    bool completo = false;
};

// Compares the receipt `hecho` of the calculation `liq` with the amounts
// paid. Paid amounts under a code that no receipt shows count as earnings. A
// row with a blank paid amount is "sin dato"; one marked absent is paid $ 0,
// and so is every row not typed when the paid slip is `completo` (has no rows
// besides those typed). A row computed as $ 0 agrees with an absent one.
comparacion comparar(const recibo& hecho, const liquidacion& liq, const cobrado& pagado, char separador,
                     bool completo = false);

// The three totals as the teacher wrote them, when she wrote all three and
// they do not add up: no earnings and deductions that agree with those
// written leave a net pay that agrees with the one written. Such totals hold
// a slip in error and explain nothing.
struct totalesescritos {
    importe haberes;
    importe descuentos;
    importe liquido;
};
std::optional<totalesescritos> totalesquenocierran(const comparacion& c);

// Whether any row or total is compared and not equal.
bool haydiferencias(const comparacion& c);

// Whether the teacher gave the amount of this row or total herself: typed
// (readable or not) or marked absent; a total summed from the rows is not.
bool tecleado(const filacomparada& f);

}  // namespace haberes
