#pragma once
// Every explanation can be redone from the figures it quotes.
#include <string>

#include "liquidacion.h"
#include "registro.h"

// For every operation recorded: each figure, read back from the text the
// explanation quotes for it, is the very value the calculation used; the
// operation redone on those figures gives the result quoted, and that result
// rounds to the amount stated; where a person reading the result's decimals
// would round the other way, the explanation says why in words; and the last
// operation of every field ends at the field's amount.
void verificarrecomputo(const haberes::registro& traza, const haberes::liquidacion& liq, char separador,
                        const std::string& caso);
