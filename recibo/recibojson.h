#pragma once
// A slip's answer as JSON, written in one place for every front end that
// writes it: the amounts of the calculation, the receipt, what a front end
// shows beside its rows, the receipt beside the paid slip and the same slip on
// another scale. liquidar-haberes writes them in its answers; the page reads
// them from its module. Written as they go into the caller's writer.
#include "causas.h"
#include "comparacion.h"
#include "datosdocente.h"
#include "escritorjson.h"
#include "liquidacion.h"
#include "otraescala.h"
#include "recibo.h"

namespace haberes {

// Every amount of the calculation under its key, with a point whatever the
// regional setting.
void escribirliquidacion(const liquidacion& liq, escritorjson& salida);

// The receipt's rows and texts as the receipt builder made them. With
// `explicaciones`, each row gets its "explicacion" and the receipt an
// "explicacion" object with those of the totals and the remunerative base.
void escribirrecibo(const recibo& hecho, bool explicaciones, escritorjson& salida);

// What a front end shows of the receipt besides its rows and totals: the
// caption over the teacher's name ("titular"), the side panel as shown
// ("lateral": caption and text of each item, datoslaterales) and the line
// that names the scale ("escala").
void escribirvista(const recibo& hecho, escritorjson& salida);

// What a page adds to the comparison so that a teacher can act on it: the
// facts compared, to write with each cause the facts its change gives ("Usar
// este dato"), and the regional separator of the state texts.
struct propuestas {
    const datosdocente& datos;
    char separador;
};

// The comparison: per row and total, the amounts computed and their
// differences with a point, the paid amounts as typed, the state's key and
// the texts of what would explain each difference. With `conpropuestas`, also
// each state as the teacher reads it ("textoestado": «Difiere en $ 10»), the
// facts of each cause ("propuestas", beside "explicaciones": an object of
// facts, or null for a text that proposes none), and first, after "resumen",
// the one change that explains it all ("todas": its text and facts, or null).
void escribircomparacion(const comparacion& comparada, const diagnostico& causas, escritorjson& salida,
                         const propuestas* conpropuestas = nullptr);

// The same slip on another scale: amounts and differences with a point.
void escribirentreescalas(const entreescalas& e, escritorjson& salida);

}  // namespace haberes
