#pragma once
// What another scale changes: the same slip computed on the scale in use and
// on another one, row by row and total by total, with the difference.
#include <optional>
#include <string>
#include <vector>

#include "cadena.h"
#include "importe.h"

namespace haberes {

struct filaentreescalas {
    std::string cod;
    std::string descripcion;
    std::optional<importe> enuso;  // on the scale in use; none when its receipt has no such row
    std::optional<importe> otra;   // on the other scale; likewise
    importe diferencia;            // the other less the one in use; a missing side counts 0
    bool descuento = false;
    std::string explicacionenuso;  // how each was obtained, when the slips were explained
    std::string explicacionotra;
};

struct entreescalas {
    std::string escalaenuso;  // "Escala de … (vigente desde …)"
    std::string escalaotra;
    // The codes of the receipt on the scale in use, in its order (a code
    // shown twice, once), then those only the other receipt shows.
    std::vector<filaentreescalas> filas;
    std::vector<filaentreescalas> totales;  // earnings, deductions, net pay
};

// The slip `enuso` beside the same facts computed on another scale, `otra`.
entreescalas compararescalas(const liquidado& enuso, const liquidado& otra);

}  // namespace haberes
