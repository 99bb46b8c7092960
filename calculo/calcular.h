#pragma once
#include <stdexcept>

#include "datosdocente.h"
#include "liquidacion.h"

namespace haberes {

// An entry the calculation cannot read: not a number of its kind, out of its
// range, or giving an amount out of range. what() is a Spanish message for the
// user that names the entry by its caption and says what to type.
struct errorentrada : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Runs every step of the pay calculation on one set of facts. `separador` is the
// regional decimal separator the entries were typed with. Throws errorentrada
// when an entry cannot be read; there is never a partial result. The category
// must not be `ninguna` (the data-entry window reports that case itself); if it
// is, errorentrada is thrown as well.
liquidacion calcular(const datosdocente& datos, char separador);

}  // namespace haberes
