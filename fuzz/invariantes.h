#pragma once
// What every successful calculation and its receipt must keep, whatever the facts.
#include <string>

#include "datosdocente.h"
#include "liquidacion.h"
#include "recibo.h"

// The three totals are the sums of their items and liquido their difference.
void verificarliquidacion(const haberes::liquidacion& liq, const std::string& caso);

// No more rows than a receipt shows at once, each a row of the receipt's table
// for the category, in its order, with one amount that is the text of its
// item; rows past `usados` empty; the totals as "$ " + amount.
void verificarrecibo(const haberes::datosdocente& d, const haberes::liquidacion& liq,
                     const haberes::recibo& hecho, char separador, const std::string& caso);

// The receipt built with the record of the calculation is the plain one with
// an explanation on every row and total, each ending in "$ " and the amount it
// explains; the plain one has none.
void verificarexplicaciones(const haberes::liquidacion& liq, const haberes::recibo& hecho,
                            const haberes::recibo& explicado, char separador, const std::string& caso);

// The amounts of the rows shown add up to the two totals.
void verificarsumas(const haberes::datosdocente& d, const haberes::liquidacion& liq,
                    const haberes::recibo& hecho, const std::string& caso);
