#pragma once
// One slip from what the teacher typed: the entries read as numbers, every
// amount, and the receipt. The windows, the comparison, the command-line tool
// and the web page all compute a slip through this one function.
#include "calcular.h"
#include "datosdocente.h"
#include "datosleidos.h"
#include "escala.h"
#include "liquidacion.h"
#include "recibo.h"

namespace haberes {

struct liquidado {
    datosleidos leidos;  // the entries as the calculation read them
    liquidacion liq;     // every amount
    recibo hecho;        // the receipt, with its explanations when they were asked for
};

// Reads the entries of `datos`, typed with the regional decimal separator
// `separador`, calculates every amount with the values of `escala` and builds
// the receipt, whose amounts are written with the same separator. `escala` is
// the scale the slip is computed with, as the caller chose it. With
// `explicar`, every row and total also says how its amount was obtained.
// Throws errorentrada (calcular.h) when an entry cannot be read or gives an
// amount too large to compute; there is never a partial result.
liquidado liquidar(const datosdocente& datos, const escalasalarial& escala, char separador, bool explicar);

}  // namespace haberes
