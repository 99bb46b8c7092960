#pragma once
// The slip as rows of code, quantity, description and one amount, with its
// header, side-panel and total texts. Built whole from one calculation; every
// front end shows a slip from it alone, texts and captions included.
#include <array>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "datosdocente.h"
#include "datosleidos.h"
#include "escala.h"
#include "liquidacion.h"
#include "registro.h"
#include "tablaentradas.h"

namespace haberes {

// One row of the grid. A cell that is not shown is std::nullopt.
struct renglon {
    std::string cod;
    std::optional<std::string> cantidad;
    std::string descripcion;
    std::optional<std::string> haber;
    std::optional<std::string> descuento;
    std::string explicacion;  // how its amount was obtained; empty unless asked for
};

constexpr int filasrecibo = 27;

struct recibo {
    std::array<renglon, filasrecibo> renglones;  // rows from `usados` on are empty
    int usados = 0;
    std::string docente;
    std::string titulonumcargo;  // "Código del cargo" or "Cantidad de horas"
    std::string numcargo;
    std::string punbasicos;
    std::string carsel;
    bool muestrapuntos = false;
    // The position's supplement points as they were computed (position only;
    // empty for hours).
    std::string proljor;
    std::string jorcom;
    std::string tardif;
    std::string thaberes;
    std::string tdescuentos;
    std::string liquido;
    std::string periodo;  // "Período: octubre de 2026"; empty when the slip gives no month
    std::string escala;  // the scale's name and date: "Escala de … (vigente desde …)"
    // How the three totals and the remunerative base the deductions are levied
    // on were obtained; empty unless asked for.
    std::string explicacionthaberes;
    std::string explicaciontdescuentos;
    std::string explicacionliquido;
    std::string explicacionremunerativo;
};

// What names the teacher over the rows, and the line that names the scale.
inline constexpr const char* rotulodocente = "Recibo de sueldos de:";
inline constexpr const char* rotuloescala = "Escala: ";

// The side panel beside the rows, in the order shown: each text of the
// receipt there, its key (the page's and the receipt window's name for it)
// and its caption. Every front end shows it from this table.
struct descripcionlateral {
    std::string_view clave;
    // Its caption; nullptr for the one whose caption the receipt gives
    // (titulonumcargo).
    const char* leyenda;
    std::string recibo::*texto;
    bool depuntos;  // a supplement's points: shown only with muestrapuntos
};
inline constexpr descripcionlateral lateral[] = {
    {"carsel", entradade("cargox").leyenda, &recibo::carsel, false},
    {"numcargo", nullptr, &recibo::numcargo, false},
    {"punbasicos", "Puntaje", &recibo::punbasicos, false},
    {"proljor", "Prol jorn", &recibo::proljor, true},
    {"jorcom", "Jorn Comp", &recibo::jorcom, true},
    {"tardif", "Tarea dif", &recibo::tardif, true},
};

// The row of the side panel by its key; a key that is no row's does not compile.
consteval const descripcionlateral& lateralde(std::string_view clave) {
    for (const descripcionlateral& l : lateral)
        if (l.clave == clave) return l;
    throw "no hay un dato del panel lateral con esa clave";
}

// One text of the side panel as a front end shows it.
struct datolateral {
    std::string_view clave;
    std::string leyenda;
    std::string texto;
};
// What the side panel of `r` shows, in its order: the supplements' points
// only with muestrapuntos, the caption of numcargo from the receipt.
std::vector<datolateral> datoslaterales(const recibo& r);

// The line under the receipt that names its scale: "Escala: Escala de
// referencia (vigente desde 2008-01-01)".
std::string lineaescala(const recibo& r);

// Builds the receipt of a successful calculation: `datos` gives the texts shown
// as typed, `leidos` the numbers they were read as, `liq` the amounts, `escala`
// the scale they were computed with (its rates are printed, its name shown).
// `separador` is the regional decimal separator used for amounts, the hours
// points, the row "014" and the explanations. With the record of the
// calculation, every row and total also gets its explanation.
recibo armarrecibo(const datosdocente& datos, const datosleidos& leidos, const liquidacion& liq,
                   const escalasalarial& escala, char separador, const registro* traza = nullptr);

}  // namespace haberes
