#pragma once
// The rows of the receipt grid, appended in their fixed order.
#include <string>
#include <string_view>
#include <vector>

#include "recibo.h"

namespace haberes {

// "$ 400,9317": the amount text of every cell and total but row "001".
std::string pesos(importe monto, char separador);
// "$448,47": row "001" writes the sign with no space.
std::string pesosjunto(importe monto, char separador);

// The hours as typed in the box of the category (hours categories only).
const std::string& horastecleadas(const datosdocente& datos);

// What the rows are made from.
struct fuente {
    const datosdocente& datos;  // texts shown as typed
    const datosleidos& leidos;  // the numbers read from them
    const liquidacion& liq;
    const escalasalarial& escala;  // the rates printed come from it
    char separador;
    const registro* traza;  // the record of the calculation, when explanations are asked for
};

// Every row whose item applies, earnings first, then the deductions.
void agregarrenglones(const fuente& f, recibo& destino);

// A code the receipt can show: its description, the amount it shows and in
// which column. "001" is given with the position's description, and "052"
// once (both its rows show the sum jornadas).
struct codigoconocido {
    std::string_view cod;
    std::string_view descripcion;
    campo monto;
    bool descuento;
};
// Every code once, in the order of the receipt.
const std::vector<codigoconocido>& codigosconocidos();
// The code's entry; nullptr for a code no receipt shows.
const codigoconocido* buscarcodigoconocido(std::string_view cod);
// The code of the row that shows an amount ("001" for the basic assignment);
// empty for an amount no row shows.
std::string_view codigode(campo monto);

}  // namespace haberes
