#pragma once
// The slip as rows of code, quantity, description and one amount, with its
// header, side-panel and total texts. Built whole from one calculation.
#include <array>
#include <optional>
#include <string>

#include "datosdocente.h"
#include "liquidacion.h"

namespace haberes {

// One row of the grid. A cell that is not shown is std::nullopt.
struct renglon {
    std::string cod;
    std::optional<std::string> cantidad;
    std::string descripcion;
    std::optional<std::string> haber;
    std::optional<std::string> descuento;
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
};

// Builds the receipt of a successful calculation. `separador` is the regional
// decimal separator used for amounts, the hours points and the row "014".
recibo armarrecibo(const datosdocente& datos, const liquidacion& liq, char separador);

}  // namespace haberes
