#pragma once
// The Spanish explanation of how an amount of a calculation was obtained,
// written from the record of that calculation, never from a formula of its own.
#include <string>

#include "campos.h"
#include "registro.h"

namespace haberes {

// The operations that computed the field, in their order, separated by "; ";
// each writes its figures with their units and names, the rule that chose an
// amount, a cap that applied and a rounding that changed the figure. The last
// figure written is the amount, as "$ " and its text. Numbers follow the
// regional decimal separator. Empty when nothing was recorded for the field.
std::string explicar(const registro& traza, campo c, char separador);

}  // namespace haberes
