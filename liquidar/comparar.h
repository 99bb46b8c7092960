#pragma once
// A line with the slip the province paid: "cobrado" holds the paid amounts by
// receipt code ({"001": "1557,27", ...}, and "thaberes", "tdescuentos",
// "liquido" for the totals), and "escala" may name the scale the slip was
// computed with. The answer then carries "comparacion": row by row what was
// computed and paid, the difference, its state and what would explain it.
#include <string>
#include <string_view>

#include "causas.h"
#include "comparacion.h"
#include "escala.h"
#include "camposlinea.h"
#include "escritorjson.h"
#include "objetolinea.h"

namespace haberes {

// A line's "escala" must name the scale in use, as its answer writes it
// ("Escala de referencia (vigente desde 2008-01-01)"); errorcampo otherwise.
void revisarescala(const valorleido& valor, const escalasalarial& escala);

// The comparison as the answer's "comparacion": amounts computed and
// differences with a point, paid amounts as typed, the state in Spanish, and
// for each row that differs the texts of what would explain it; written as the
// value of the name the writer has just written.
void escribircomparacion(const comparacion& comparada, const diagnostico& causas, escritorjson& salida);

}  // namespace haberes
