#pragma once
// One slip as a JSON object: every amount of the calculation and the receipt.
#include <nlohmann/json.hpp>

#include "liquidacion.h"
#include "recibo.h"

namespace haberes {

// Amounts of the calculation are written with a point whatever the regional
// setting; the receipt's texts are as the receipt builder made them. With
// `explicaciones`, each row gets its "explicacion" and the receipt an
// "explicacion" object with those of the totals and the remunerative base.
nlohmann::ordered_json escribirliquidacion(const liquidacion& liq);
nlohmann::ordered_json escribirrecibo(const recibo& hecho, bool explicaciones = false);

}  // namespace haberes
