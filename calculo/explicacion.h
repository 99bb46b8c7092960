#pragma once
// The Spanish explanation of how an amount of a calculation was obtained,
// written from the record of that calculation, never from a formula of its own.
#include <string>

#include "campos.h"
#include "registro.h"

namespace haberes {

// The operations that computed the field, in their order, separated by "; ";
// each writes its figures with their units and names, the rule that chose an
// amount, a cap that applied and a rounding that changed the figure (saying so
// in words where the computer's value lies on the other side of a half from
// the decimal a person reads). Figures are written in their shortest exact
// form, so the operations can be redone on the figures quoted. The last
// figure written is the amount, as "$ " and its text. Numbers follow the
// regional decimal separator. Empty when nothing was recorded for the field.
std::string explicar(const registro& traza, campo c, char separador);

// The number of a figure as an explanation writes it, without its unit or
// name: an amount's text, a rate as its percent, any other real in its
// shortest exact form (the fewest digits that read back as the same double).
std::string cifra(const figura& f, char separador);
// A real in that form.
std::string cifraexacta(double exacto, char separador);
// The real result of a capped or rounded operation as its explanation writes
// it: with 15 significant digits, as a person computes it from the figures,
// or in the exact form when a figure is quoted so.
std::string cifraresultado(const operacion& op, char separador);

}  // namespace haberes
