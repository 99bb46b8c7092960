#pragma once
// The slip as rows of code, quantity, description and one amount, with its
// header, side-panel and total texts. Built whole from one calculation.
#include <array>
#include <optional>
#include <string>

#include "datosdocente.h"
#include "datosleidos.h"
#include "escala.h"
#include "liquidacion.h"
#include "registro.h"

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

// Builds the receipt of a successful calculation: `datos` gives the texts shown
// as typed, `leidos` the numbers they were read as, `liq` the amounts, `escala`
// the scale they were computed with (its rates are printed, its name shown).
// `separador` is the regional decimal separator used for amounts, the hours
// points, the row "014" and the explanations. With the record of the
// calculation, every row and total also gets its explanation.
recibo armarrecibo(const datosdocente& datos, const datosleidos& leidos, const liquidacion& liq,
                   const escalasalarial& escala, char separador, const registro* traza = nullptr);

}  // namespace haberes
