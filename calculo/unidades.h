#pragma once
// The units the scale's figures are given in; an explanation writes each
// figure with its unit ("$ 0,495 por punto", "31 horas", "7 %").
#include <cstdint>

namespace haberes {

enum class unidad : std::uint8_t {
    ninguna,
    pesos,          // "$ 110"
    pesosporpunto,  // "$ 0,495 por punto"
    pesosporhora,   // "$ 7,33 por hora"
    pesosporkm,     // "$ 0,13472 por km"
    pesosporhijo,   // "$ 75 por hijo"
    puntos,         // "3146 puntos"
    puntosporhora,  // "64,7 puntos por hora"
    horas,          // "31 horas"
    km,             // "10 km por semana"
    semanas,        // "4 semanas por mes"
    dias,           // "2 días"
    hijos,          // "3 hijos"
    porcentaje,     // a whole percent: 30 is "30 %"
    tasa,           // a fraction: 0.07 is "7 %"
    factor,         // a plain multiplier: "1,07"
    nombre,         // not a number: a band or zone by its name, «Desfavorable»
};

}  // namespace haberes
