#pragma once
// What would explain the differences between the receipt and the paid slip,
// for what the teacher typed: each entry the amounts depend on is tried alone
// over its possible values, and a value that makes a differing typed amount
// (a row or a total) agree with what was paid, while no other typed amount
// moves away from what was paid, is a cause of that amount. One change that
// makes every typed amount agree is put first; failing one, two changes
// together.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "cambios.h"
#include "comparacion.h"
#include "datosdocente.h"
#include "datosleidos.h"
#include "escala.h"
#include "importe.h"

namespace haberes {

// A row the change alters besides the one it explains.
struct efecto {
    std::string cod;
    std::string descripcion;
    importe antes;
    importe despues;
};

struct causa {
    haberes::cambio cambio;
    std::optional<haberes::cambio> segundo;  // made together with `cambio`
    std::vector<std::string> explica;  // the codes it makes agree
    std::vector<efecto> otros;         // every other row it alters
    importe liquidoantes;
    importe liquidodespues;
    std::string texto;  // one Spanish paragraph saying all of it
};

// The causes of one typed row or total that differs; when there is none, a
// text that says so and how its amount was computed.
struct causasfila {
    std::string cod;  // a receipt code, or a total's key
    std::vector<causa> causas;  // at most one per entry, the value nearest the one entered
    std::string sincausa;       // empty when there are causes
};

struct diagnostico {
    // One change, or two together, that makes every typed amount agree.
    std::optional<causa> todas;
    std::string resumen;            // said first: that change, or that there is none
    std::vector<causasfila> filas;  // in the order of the comparison, rows then totals
};

// The changes tried in pairs: at most this many, nearest first; for each
// differing typed amount, the nearest value of each entry that makes it agree.
inline constexpr std::size_t cambiosenpareja = 100;

// Searches the causes of every typed row and total that differs, is only
// computed or only paid; rows without a paid amount ("sin dato") are not
// searched. `leidos` are the facts of the receipt compared; every candidate
// (cambios.h, candidatos) is computed afresh from `leidos` with one entry
// changed. The search is bounded by the values tried: each is one whole
// calculation, with the built-in scale about a thousand for a position (1 ms),
// and never more than about 4600 whatever the scale; the pairs add at most
// cambiosenpareja * (cambiosenpareja - 1) / 2 calculations, which keeps the
// whole search under 100 ms.
diagnostico buscarcausas(const datosleidos& leidos, const escalasalarial& escala,
                         const comparacion& comparada, char separador);

}  // namespace haberes
