#pragma once
// The slip the province paid, as the teacher typed it from the printed slip:
// amounts by receipt code, and how a typed amount reads.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "importe.h"

namespace haberes {

// One amount of the paid slip as the teacher typed it: a receipt code
// ("001") or a total (a key of `totalesrecibo`, tablaentradas.h),
// and the amount. A blank text is no amount ("sin dato"): the row is not
// compared. A row marked `ausente` is not on the paid slip: paid $ 0.
struct importecobrado {
    std::string cod;
    std::string texto;
    bool ausente = false;
    friend bool operator==(const importecobrado&, const importecobrado&) = default;
};
using cobrado = std::vector<importecobrado>;

// A paid amount read: the amount and how far below or above it a computed
// amount may lie and still agree. Slips are printed in cents, and whether the
// province rounds an amount to the cent or cuts it there nobody can tell from
// the slip: an amount in cents agrees with a computed amount that gives it
// either way. "1193,29" (rounded, half a cent up) and "1193,28" (cut) both
// agree with $ 1193,2864, "1193,27" and "1193,30" do not; "467,18" agrees
// with $ 467,181 and with $ 467,185. An amount typed with more than cents
// ("467,181") agrees only with itself.
struct cobroleido {
    importe monto;
    std::int64_t debajo = 0;  // ten-thousandths a computed amount may lie below `monto`
    std::int64_t encima = 0;  // and above it
    bool encentavos = true;   // false for an amount typed with more than cents
};
// "1557,27", "$ 1557,27", "$1557,27": an optional sign "$", the amount with
// the regional decimal separator. Nothing for any other text.
std::optional<cobroleido> leercobrado(std::string_view texto, char separador);

}  // namespace haberes
