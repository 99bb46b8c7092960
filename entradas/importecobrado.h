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

// A paid amount read: the amount and how far from it a computed amount may
// lie and still agree. Slips are printed in cents: "467,18" agrees with
// $ 467,181 (it lies within half a cent), "467,19" does not. An amount typed
// with four decimals agrees only with itself; at exactly half the last
// decimal typed both roundings agree.
struct cobroleido {
    importe monto;
    std::int64_t tolerancia = 0;  // in ten-thousandths
};
// "1557,27", "$ 1557,27", "$1557,27": an optional sign "$", the amount with
// the regional decimal separator. Nothing for any other text.
std::optional<cobroleido> leercobrado(std::string_view texto, char separador);

}  // namespace haberes
