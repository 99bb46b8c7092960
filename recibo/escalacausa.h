#pragma once
// The scale as a cause: a slip paid on another scale of the history differs
// on almost every row, and no single entry explains it. Each other scale is
// tried as one change.
#include <optional>
#include <string>
#include <vector>

#include "datosdocente.h"
#include "escala.h"
#include "escalas.h"
#include "importecobrado.h"

namespace haberes {

struct escalacausa {
    const escalasalarial* escala;
    std::string texto;  // «Con la escala «…» (vigente desde …) todos los renglones darían lo cobrado.»
};

// The first scale of `historia` other than `enuso` on which the facts give
// every amount paid, row and total; none when there is no such scale or
// nothing was paid. A `completo` paid slip has no rows besides those typed.
// Facts that cannot be computed on a scale skip it.
std::optional<escalacausa> buscarescalacausa(const datosdocente& datos, const escalasalarial& enuso,
                                              const std::vector<escaladehistoria>& historia,
                                              const cobrado& pagado, char separador, bool completo = false);

}  // namespace haberes
