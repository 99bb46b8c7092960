#pragma once
// One slip as a JSON object: every amount of the calculation and the receipt,
// written as it goes.
#include "escritorjson.h"
#include "liquidacion.h"
#include "recibo.h"

namespace haberes {

// Amounts of the calculation are written with a point whatever the regional
// setting; the receipt's texts are as the receipt builder made them. With
// `explicaciones`, each row gets its "explicacion" and the receipt an
// "explicacion" object with those of the totals and the remunerative base.
void escribirliquidacion(const liquidacion& liq, escritorjson& salida);
void escribirrecibo(const recibo& hecho, bool explicaciones, escritorjson& salida);

}  // namespace haberes
