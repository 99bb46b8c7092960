#pragma once
#include <stdexcept>
#include <string>
#include <string_view>

#include "datosdocente.h"
#include "datosleidos.h"
#include "escala.h"
#include "liquidacion.h"
#include "registro.h"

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

// A slip with no category, as a teacher at any form is told: the windows'
// error dialog, the page and the calculation say it alike.
inline constexpr const char* sincategoria = "seleccione cargo u horas de nivel medio o superior";

// Reads every entry of the chosen category as a number. `separador` is the
// regional decimal separator the entries were typed with. Throws errorentrada
// when an entry cannot be read. The category must not be `ninguna` (the
// data-entry window reports that case itself); if it is, errorentrada is
// thrown as well.
datosleidos leerentradas(const datosdocente& datos, const escalasalarial& escala, char separador);

// Runs every step of the pay calculation on facts already read, with the
// values of the scale given. With `traza`
// it also records how each amount was obtained (the record is emptied first);
// without it nothing is recorded. Throws errorentrada when an entry gives an
// amount too large to compute; there is never a partial result.
liquidacion calcular(const datosleidos& leidos, const escalasalarial& escala, registro* traza = nullptr);

// Both: reads the entries and calculates.
liquidacion calcular(const datosdocente& datos, const escalasalarial& escala, char separador);

}  // namespace haberes
