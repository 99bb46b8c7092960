#pragma once
// What would explain the differences between the receipt and the paid slip:
// each entry the rows depend on is tried alone over its possible values, and
// a value that makes a differing row agree with what was paid is a cause of
// that row. One change that makes every row agree is put first.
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
// paid. `leidos` are the facts of the receipt compared; every candidate
// (cambios.h, candidatos) is computed afresh from `leidos` with one entry
// changed. The search is bounded by the values tried: each is one whole
// calculation, with the built-in scale about a thousand for a position (1 ms),
// and never more than about 4600 whatever the scale, which keeps the search
// well under 50 ms.
diagnostico buscarcausas(const datosleidos& leidos, const escalasalarial& escala,
                         const comparacion& comparada, char separador);

}  // namespace haberes
