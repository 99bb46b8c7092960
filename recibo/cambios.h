#pragma once
// One entry of a slip with another value, as the search for what explains a
// difference tries it. Each entry it can change is described once: its value
// in the facts read, those facts with another value, the values worth trying,
// its name in the texts (as the data-entry window names it, tablaentradas.h)
// and the facts as typed with that value.
#include <cstdint>
#include <string>
#include <vector>

#include "comparacion.h"
#include "datosdocente.h"
#include "datosleidos.h"
#include "escala.h"

namespace haberes {

// The entries tried, in the order the search tries them.
enum class dato : std::uint8_t {
    antiguedad,    // a seniority band, by its percent
    zona,          // a zone, by its list index
    horas,         // the hours of the level
    horascod06,
    horasincen,
    horascod113,
    punbas,        // the position's basic points
    cantkm,        // km per week; -1 is "Transporte" not ticked
    hijos,         // number of children; 0 is "Hijos" not ticked
    hijosdisc,     // number of children with a disability; 0 is not ticked
    conyuge,       // 1 ticked, 0 not
    dinasist,      // days of absence
    descuento,     // one deduction's tick, 1 ticked, 0 not
    opincentivo,   // 1 ticked, 0 not
};

// One entry with another value.
struct cambio {
    haberes::dato dato = dato::antiguedad;
    double valor = 0;
    int descuento = 0;  // its place in escala::descuentos, for dato::descuento
    friend bool operator==(const cambio&, const cambio&) = default;
};

// The value the changed entry has in `leidos`, to prefer the nearest of several causes.
double valoractual(const datosleidos& leidos, const cambio& c);

// The facts read with the change made.
datosleidos conelcambio(datosleidos leidos, const cambio& c);

// Every change the search tries for the facts `leidos`, entry by entry in the
// order of `dato`, each value different from the entry's own. The values are
// bounded (causas.h, buscarcausas): bands and zones of the scale; the basic
// points of every catalogue position and those that give the paid basic
// assignment; hours in halves up to 60 for the level and up to the hours each
// capped item pays at most, plus the hours that give the paid amount, never
// above the most hours the scale lets a slip have; km up to
// those the cap is reached at, and never more than 2000 values; 0 to 255
// children of each kind; 0 to 4 days; each tick flipped.
std::vector<cambio> candidatos(const datosleidos& leidos, const escalasalarial& escala,
                               const comparacion& comparada);

// The entry as the data-entry window names it with its value: "la banda
// «Entre 10 y 12 años»", "40 km por semana", "«IOSPER» marcado".
// The hours are named by the level of `de`.
std::string nombrecambio(const cambio& c, const escalasalarial& escala, categoria de, char separador);

// The facts with the change made, as the windows would hold them.
datosdocente aplicar(datosdocente datos, const cambio& c, char separador);

}  // namespace haberes
