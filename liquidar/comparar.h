#pragma once
// A line with the slip the province paid: "cobrado" holds the paid amounts by
// receipt code ({"001": "1557,27", ...}, and "thaberes", "tdescuentos",
// "liquido" for the totals), and "escala" may name the scale the slip was
// computed with. The answer then carries "comparacion": row by row what was
// computed and paid, the difference, its state and what would explain it.
#include "escala.h"
#include "objetolinea.h"

namespace haberes {

// A line's "escala" must name the scale in use, as its answer writes it
// ("Escala de referencia (vigente desde 2008-01-01)"); errorcampo otherwise.
void revisarescala(const valorleido& valor, const escalasalarial& escala);

}  // namespace haberes
