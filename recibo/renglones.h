#pragma once
// The rows of the receipt grid, appended in their fixed order.
#include <cstdint>
#include <span>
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

// The column a row shows its amount in.
enum class columna : std::uint8_t { haber, descuento };

// A row a receipt can show, as the table of rows holds it.
struct renglonposible {
    std::string_view cod;
    std::string_view descripcion;
    campo monto;  // the amount it shows
    columna lado;
    bool signojunto;   // "$1557,27" rather than "$ 1557,27"
    bool concantidad;  // it shows its quantity cell
    bool siempre;      // every receipt of its category shows it
    categoria solo;    // the one category whose receipts may show it; ninguna: every one
};
// Every row, in the order of the receipt: the earnings rows (one "001" per
// category, both "052"), then the deductions in the order of the scale's
// table. The fuzzers and the tests check receipts against this table.
std::span<const renglonposible> renglonesposibles();
// The most rows a receipt shows at once, those of its category; the grid
// holds them.
int renglonesalavez();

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
