#pragma once
// The rows of the receipt grid, appended in their fixed order.
#include <string>

#include "recibo.h"

namespace haberes {

// "$ 400,9317": the amount text of every cell and total but row "001".
std::string pesos(importe monto, char separador);
// "$448,47": row "001" writes the sign with no space.
std::string pesosjunto(importe monto, char separador);

// The hours as typed in the box of the category (hours categories only).
const std::string& horastecleadas(const datosdocente& datos);

// Rows "001" to "1010", each only when its item applies.
void agregarhaberes(const datosdocente& datos, const liquidacion& liq, char separador,
                    recibo& destino);
// Rows "440" and the seven deductions, each only when it applies.
void agregardescuentos(const datosdocente& datos, const liquidacion& liq, char separador,
                       recibo& destino);

}  // namespace haberes
