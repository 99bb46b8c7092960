#pragma once
#include <stdexcept>
#include <string>
#include <string_view>

#include "datosdocente.h"
#include "liquidacion.h"

namespace haberes {

// An entry the calculation cannot read: not a number of its kind, out of its
// range, or giving an amount out of range. what() is a Spanish message for the
// user that names the entry by its caption and says what to type; `campo` is
// the field of datosdocente it comes from ("punbas").
struct errorentrada : std::runtime_error {
    errorentrada(const std::string& mensaje, std::string_view campo)
        : std::runtime_error(mensaje), campo(campo) {}
    std::string_view campo;
};

// Runs every step of the pay calculation on one set of facts. `separador` is the
// regional decimal separator the entries were typed with. Throws errorentrada
// when an entry cannot be read; there is never a partial result. The category
// must not be `ninguna` (the data-entry window reports that case itself); if it
// is, errorentrada is thrown as well.
liquidacion calcular(const datosdocente& datos, char separador);

}  // namespace haberes
