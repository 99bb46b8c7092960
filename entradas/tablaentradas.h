#pragma once
// What the teacher types, described once. Each entry of datosdocente has one
// row: its field in a slip line or file (liquidar-haberes' input, the slips
// the windows save), the member it fills, its kind, and the name under which
// the teacher sees it: the caption of the data-entry window's control (or of
// the position dialog's) that holds it or names it. The fields' reading and
// writing go by this table, the windows take their captions from it, and the
// comparison's texts name entries by it. The three totals of a slip follow:
// their keys among the paid amounts and their captions on the receipt.
#include <iterator>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "campos.h"
#include "datosdocente.h"
#include "escala.h"

namespace haberes {

// The kind of a field: how its value stands in a line and what it fills.
enum class claseentrada : std::uint8_t {
    texto,      // a text as typed; the calculation reads the numbers it uses
    marca,      // a tick: true or false
    categoria,  // "cargo", "horasmedio" or "horassup"
    periodo,    // the month the slip pays, "AAAA-MM"
    codigo,     // a catalogue code: fills the position's fields as the position dialog does
    antig,      // the seniority percent of one of the scale's bands
    zona,       // a zone's list index, or -1 for none
    cobrado,    // not an entry: the paid slip, amounts by receipt code
    escala,     // not an entry: the name of the scale the slip was kept with
    completo,   // not an entry: true when the paid slip has no rows besides those typed
    otraescala, // not an entry: a scale to compute the same slip on, beside it
    formato,    // not an entry: the format of the line or file (formatoentradas, objetolinea.h)
};

struct descripcionentrada {
    std::string_view campo;  // its name in a line or a slip file
    claseentrada clase;
    const char* leyenda = nullptr;  // the caption the teacher sees it under; none for a field that is no entry
    std::string datosdocente::*texto = nullptr;  // the member a text or the month fills
    bool datosdocente::*marca = nullptr;          // the member a tick fills
};

namespace leyendas {
// Captions that name more than one entry: the position's code in the position
// dialog and in the data-entry window's summary, and the two family ticks,
// which also name the count each shows.
inline constexpr const char* codigocargo = "Código del cargo";
inline constexpr const char* hijos = "Hijos";
inline constexpr const char* hijosdisc = "Hijos Diferenc";
}  // namespace leyendas

// The categories of work: each one's value in a slip line, and the caption and
// tooltip of its option in every form.
struct descripcioncategoria {
    haberes::categoria valor;
    std::string_view nombre;  // "cargo"
    const char* leyenda;      // "Cargo"
    const char* ayuda;
};
inline constexpr descripcioncategoria categorias[] = {
    {categoria::cargo, "cargo", "Cargo", "Seleccione para evaluar un cargo"},
    {categoria::horasmedio, "horasmedio", "Hs. N. Medio", "Seleccione para evaluar horas de nivel medio"},
    {categoria::horassup, "horassup", "Hs. N. Superior", "Seleccione para evaluar horas de nivel superior"},
};
// The row of a category; `ninguna` has none and does not compile.
consteval const descripcioncategoria& categoriade(haberes::categoria c) {
    for (const descripcioncategoria& d : categorias)
        if (d.valor == c) return d;
    throw "no hay una fila para esa categoría";
}

// In the order a slip file writes the facts; "cobrado", "completo", "escala",
// "comparar_escala" (which no file writes) and "formato" (which a file writes
// first) last.
inline constexpr descripcionentrada entradas[] = {
    {"categoria", claseentrada::categoria, "Categoría"},
    {"Docente", claseentrada::texto, "Apellido y nombre:", &datosdocente::Docente},
    {"periodo", claseentrada::periodo, "Período", &datosdocente::periodo},
    // The position, as the position dialog hands it on.
    {"codigocargo", claseentrada::texto, leyendas::codigocargo, &datosdocente::codigocargo},
    {"cargox", claseentrada::texto, "Cargo", &datosdocente::cargox},
    {"puntosbasicos", claseentrada::texto, "Puntaje del cargo", &datosdocente::puntosbasicos},
    {"punbas", claseentrada::texto, "Puntos básicos", &datosdocente::punbas},
    {"jorcom", claseentrada::texto, "Jorn. completa", &datosdocente::jorcom},
    {"proljor", claseentrada::texto, "Prol. de jornada", &datosdocente::proljor},
    {"tardif", claseentrada::texto, "Tarea diferenc.", &datosdocente::tardif},
    // Hours.
    {"numerohorasmed", claseentrada::texto, "Número de horas N. Medio", &datosdocente::numerohorasmed},
    {"numerohorassup", claseentrada::texto, "Número de horas N. Superior", &datosdocente::numerohorassup},
    {"numhorascod06", claseentrada::texto, "Número de horas con código 06", &datosdocente::numhorascod06},
    {"numhorasincen", claseentrada::texto, "Número de horas con incentivo", &datosdocente::numhorasincen},
    {"numhorascod113", claseentrada::texto, "Número de horas con código 113", &datosdocente::numhorascod113},
    {"porcantig", claseentrada::texto, "Porcentaje de Antigüedad", &datosdocente::porcantig},
    // Travel, family and absences: the counts.
    {"cantkm", claseentrada::texto, "cantidad de km semanales", &datosdocente::cantkm},
    {"cantidadhijos", claseentrada::texto, leyendas::hijos, &datosdocente::cantidadhijos},
    {"cantidadhijosdisc", claseentrada::texto, leyendas::hijosdisc, &datosdocente::cantidadhijosdisc},
    {"dinasist", claseentrada::texto, "Inasistencias", &datosdocente::dinasist},
    {"antig", claseentrada::antig, "Antigüedad"},
    {"zona", claseentrada::zona, "Ubicación Escuela"},
    // The ticks.
    {"opincentivo", claseentrada::marca, "Incentivo", nullptr, &datosdocente::opincentivo},
    {"transporte", claseentrada::marca, "Transporte", nullptr, &datosdocente::transporte},
    {"hijos", claseentrada::marca, leyendas::hijos, nullptr, &datosdocente::hijos},
    {"hijosdisc", claseentrada::marca, leyendas::hijosdisc, nullptr, &datosdocente::hijosdisc},
    {"conyuge", claseentrada::marca, "Conyuge", nullptr, &datosdocente::conyuge},
    // The deductions, under the names of their facts.
    {"Iosper", claseentrada::marca, "IOSPER", nullptr, &datosdocente::Iosper},
    {"Osplad", claseentrada::marca, "OSPLAD", nullptr, &datosdocente::Osplad},
    {"APORTEJUB", claseentrada::marca, "Aporte jubilatorio", nullptr, &datosdocente::APORTEJUB},
    {"Ley4035", claseentrada::marca, "Ley 4035", nullptr, &datosdocente::Ley4035},
    {"ULDEP", claseentrada::marca, "ULDEP", nullptr, &datosdocente::ULDEP},
    {"cajacomp", claseentrada::marca, "Caja compensadora", nullptr, &datosdocente::cajacomp},
    {"Seguro3011", claseentrada::marca, "Seguro (3011)", nullptr, &datosdocente::Seguro3011},
#ifdef HABERES_PRUEBA_FORMATO_NUEVO
    {"Escuela", claseentrada::texto, "Escuela", &datosdocente::Escuela},  // the test of the next format only
#endif
    // The position dialog's code box.
    {"codigo", claseentrada::codigo, leyendas::codigocargo},
    {"cobrado", claseentrada::cobrado},
    {"completo", claseentrada::completo},
    {"escala", claseentrada::escala},
    {"comparar_escala", claseentrada::otraescala},
    {"formato", claseentrada::formato},
};

// The row of a field; a name that is no field does not compile.
consteval const descripcionentrada& entradade(std::string_view campo) {
    for (const descripcionentrada& e : entradas)
        if (e.campo == campo) return e;
    throw "no hay una entrada con ese nombre de campo";
}
// The caption of an entry, for the windows' tables.
consteval const char* leyenda(std::string_view campo) { return entradade(campo).leyenda; }

// The row of a tick by the member it fills; nullptr for none.
constexpr const descripcionentrada* entradademarca(bool datosdocente::*marca) {
    for (const descripcionentrada& e : entradas)
        if (e.marca == marca) return &e;
    return nullptr;
}

// Each row of its kind: a text fills one member, a tick one flag, each member
// once; names are not repeated; every entry has a caption and every other
// field none; and every deduction of the scale can be ticked.
constexpr bool entradasbien() {
    for (std::size_t i = 0; i < std::size(entradas); ++i) {
        const descripcionentrada& e = entradas[i];
        const bool esentrada = e.clase != claseentrada::cobrado && e.clase != claseentrada::escala &&
                               e.clase != claseentrada::completo &&
                               e.clase != claseentrada::otraescala && e.clase != claseentrada::formato;
        if ((e.leyenda != nullptr) != esentrada) return false;
        if ((e.texto != nullptr) != (e.clase == claseentrada::texto || e.clase == claseentrada::periodo))
            return false;
        if ((e.marca != nullptr) != (e.clase == claseentrada::marca)) return false;
        for (std::size_t j = 0; j < i; ++j) {
            if (entradas[j].campo == e.campo) return false;
            if (e.texto != nullptr && entradas[j].texto == e.texto) return false;
            if (e.marca != nullptr && entradas[j].marca == e.marca) return false;
        }
    }
    for (const escala::descuento& d : escala::descuentos) {
        bool esta = false;
        for (const descripcionentrada& e : entradas) esta = esta || e.marca == d.marca;
        if (!esta) return false;
    }
    return true;
}
static_assert(entradasbien(), "la tabla de entradas repite un campo o un miembro, deja una entrada sin leyenda, "
                              "o le falta la marca de un descuento de la escala");

// The three totals of a slip, in the receipt's order.
struct descripciontotal {
    std::string_view clave;  // its key among the paid amounts and in the tool's receipt
    const char* leyenda;     // its caption on the receipt
    campo monto;             // the amount of the calculation it shows
};
inline constexpr descripciontotal totalesrecibo[] = {
    {"thaberes", "Total Haberes", campo::totalhaberes},
    {"tdescuentos", "Total descuentos", campo::totaldescuentos},
    {"liquido", "Liquido a pagar", campo::liquido},
};

// The row of a total by its key; a key that is no total's does not compile.
consteval const descripciontotal& totalde(std::string_view clave) {
    for (const descripciontotal& t : totalesrecibo)
        if (t.clave == clave) return t;
    throw "no hay un total con esa clave";
}

// Whether a paid amount's key is a total's rather than a receipt code's.
constexpr bool estotal(std::string_view cod) {
    for (const descripciontotal& t : totalesrecibo)
        if (t.clave == cod) return true;
    return false;
}

}  // namespace haberes
