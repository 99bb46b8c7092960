#pragma once
// What would explain the differences between the receipt and the paid slip:
// each entry the rows depend on is tried alone over its possible values, and
// a value that makes a differing row agree with what was paid is a cause of
// that row. One change that makes every row agree is put first.
#include <optional>
#include <string>
#include <vector>

#include "comparacion.h"
#include "datosdocente.h"
#include "datosleidos.h"
#include "escala.h"
#include "importe.h"

namespace haberes {

// The entries tried, each named in texts as the data-entry window names it.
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

// A row the change alters besides the one it explains.
struct efecto {
    std::string cod;
    std::string descripcion;
    importe antes;
    importe despues;
};

struct causa {
    haberes::cambio cambio;
    std::vector<std::string> explica;  // the codes it makes agree
    std::vector<efecto> otros;         // every other row it alters
    importe liquidoantes;
    importe liquidodespues;
    std::string texto;  // one Spanish paragraph saying all of it
};

// The causes of one row that differs; when there is none, a text that says so
// and how the row's amount was computed.
struct causasfila {
    std::string cod;
    std::vector<causa> causas;  // at most one per entry, the value nearest the one entered
    std::string sincausa;       // empty when there are causes
};

struct diagnostico {
    std::optional<causa> todas;  // one change that makes every row agree
    std::string resumen;         // said first: that change, or that there is none
    std::vector<causasfila> filas;  // in the order of the comparison
};

// Searches the causes of every row that differs, is only computed or only
// paid. `leidos` are the facts of the receipt compared; every
// candidate is computed afresh from `leidos` with one entry changed. The
// search is bounded: bands and zones of the scale; the basic points of every
// catalogue position and those that give the paid basic assignment; hours in
// halves up to 60 for the level and up to the hours each capped item pays at
// most (plus the hours that give the paid amount); km up to those the cap is
// reached at, and never more than 2000 values; 0 to 255 children of each kind;
// 0 to 4 days; each tick flipped. Each value is one whole calculation: with
// the built-in scale about a thousand for a position (1 ms), and never more than
// about 4600 whatever the scale, which keeps the search well under 50 ms.
diagnostico buscarcausas(const datosleidos& leidos, const escalasalarial& escala,
                         const comparacion& comparada, char separador);

// The entry as the data-entry window names it with its value: "la banda
// «Entre 10 y 12 años»", "40 km por semana", "«IOSPER» marcado".
// The hours are named by the level of `de`.
std::string nombrecambio(const cambio& c, const escalasalarial& escala, categoria de, char separador);

// The facts with the change made, as the windows would hold them.
datosdocente aplicar(datosdocente datos, const cambio& c, char separador);

}  // namespace haberes
