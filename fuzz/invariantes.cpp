/*
 * Checks that a calculation and its receipt agree whatever the input facts were. Every check goes
 * through verificar with a caso string that enfila extends to point at a row. Totals are compared
 * as exact sums of ten-thousandths in 128 bits. Rows are matched against the fixed table from
 * renglonesposibles by code, description and category. The checks that read rows stop at both
 * usados and filasrecibo, so a bad usados never reads past the array.
 */
#include "invariantes.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "campos.h"
#include "escala.h"
#include "renglones.h"
#include "verificar.h"

namespace {

using namespace haberes;

// Sums of many 64-bit ten-thousandths could overflow int64, so every total is added up in 128 bits
// and compared exactly.
__extension__ typedef __int128 entero128;

entero128 suma(std::initializer_list<importe> montos) {
    entero128 total = 0;
    for (importe m : montos) total += m.diezmilesimos();
    return total;
}

// The rows a receipt can hold, in the order they are listed on it, as the
// receipt's own table gives them.
int posicionfija(const renglon& fila, categoria c) {
    // Returns the first table entry matching code, description and category scope, or -1 when the
    // row is of no entry.
    const std::span<const renglonposible> posibles = renglonesposibles();
    for (std::size_t i = 0; i < posibles.size(); ++i) {
        const renglonposible& r = posibles[i];
        if (fila.cod == r.cod && fila.descripcion == r.descripcion && (r.solo == categoria::ninguna || r.solo == c))
            return static_cast<int>(i);
    }
    return -1;
}

// A row past usados must have no code, no description and none of the three optional values.
bool vacio(const renglon& fila) {
    return fila.cod.empty() && fila.descripcion.empty() && !fila.cantidad && !fila.haber && !fila.descuento;
}

// Appends the row index and its escaped code and description to the case text, for locating the
// failure.
std::string enfila(int numero, const renglon& fila, const std::string& caso) {
    return caso + " | fila " + std::to_string(numero) + " cod \"" + escapado(fila.cod) + "\" \"" +
           escapado(fila.descripcion) + "\"";
}

}  // namespace

void verificarliquidacion(const liquidacion& l, const std::string& caso) {
    // Exact in ten-thousandths: 1.2345 plus 0.1000 must give 1.3345, with no rounding allowed.
    verificar(l.jornadas.diezmilesimos() ==
                  suma({l.jornadacompleta, l.prolongacion}),
              "jornadas no es jornadacompleta + prolongacion", caso);
    // Each total adds the amounts the table of amounts says enter it.
    entero128 haberes = 0;
    entero128 descuentos = 0;
    // Fields whose entra is neither total are left out of both sums.
    for (const descripcioncampo& c : campos) {
        if (c.entra == total::haberes) haberes += monto(l, c.id).diezmilesimos();
        if (c.entra == total::descuentos) descuentos += monto(l, c.id).diezmilesimos();
    }
    verificar(l.totalhaberes.diezmilesimos() == haberes,
              "totalhaberes (" + l.totalhaberes.texto('.') + ") no es la suma de sus ítems", caso);
    verificar(l.totaldescuentos.diezmilesimos() == descuentos,
              "totaldescuentos (" + l.totaldescuentos.texto('.') + ") no es la suma de sus ítems", caso);
    // Both sides are widened, so the subtraction cannot overflow. For example, 15572700 minus
    // 2000000 must give 13572700, that is 1557.27 - 200.00 = 1357.27.
    verificar(static_cast<entero128>(l.liquido.diezmilesimos()) ==
                  static_cast<entero128>(l.totalhaberes.diezmilesimos()) - l.totaldescuentos.diezmilesimos(),
              "liquido no es totalhaberes - totaldescuentos", caso);
}

void verificarrecibo(const datosdocente& d, const liquidacion& liq, const recibo& hecho, char s,
                     const std::string& caso) {
    const std::span<const renglonposible> posibles = renglonesposibles();
    verificar(hecho.usados >= 0 && hecho.usados <= renglonesalavez(),
              "usados fuera de 0 a " + std::to_string(renglonesalavez()) + ": " + std::to_string(hecho.usados), caso);
    // Starts at -1 so the first row may sit at position 0. Positions must rise strictly, so 2 then
    // 5 passes while 5 then 2, or 2 then 2, fails.
    int anterior = -1;
    std::vector<bool> vistas(posibles.size(), false);
    // Walks every slot, not just usados, so leftover content in unused slots is caught too.
    for (int i = 0; i < filasrecibo; ++i) {
        const renglon& fila = hecho.renglones[i];
        if (i >= hecho.usados) {
            verificar(vacio(fila), "una fila después de usados no está vacía", enfila(i, fila, caso));
            continue;
        }
        const std::string donde = enfila(i, fila, caso);
        const int posicion = posicionfija(fila, d.categoria);
        verificar(posicion >= 0, "fila que no es de ningún ítem del recibo de la categoría", donde);
        verificar(posicion > anterior, "fila fuera del orden fijo o repetida", donde);
        anterior = posicion;
        vistas[static_cast<std::size_t>(posicion)] = true;
        const renglonposible& fija = posibles[static_cast<std::size_t>(posicion)];
        // Together with the next two checks, this requires exactly one amount, placed in the
        // column the table names.
        verificar(fila.haber.has_value() != fila.descuento.has_value(),
                  "la fila no muestra exactamente un importe", donde);
        verificar(fila.cantidad.has_value() == fija.concantidad,
                  fija.concantidad ? "la cantidad está oculta" : "la cantidad está visible", donde);
        const std::optional<std::string>& monto = fija.lado == columna::haber ? fila.haber : fila.descuento;
        verificar(monto.has_value(), "el importe está en la columna equivocada", donde);
        const importe valor = haberes::monto(liq, fija.monto);
        // With signojunto the text is "$1557,27"; otherwise it is "$ 1557,27".
        const std::string esperado = (fija.signojunto ? "$" : "$ ") + valor.texto(s);
        verificar(*monto == esperado, "importe \"" + escapado(*monto) + "\", esperado \"" + esperado + "\"",
                  donde);
    }
    // Each row marked siempre for this category must have been seen among the used rows.
    for (std::size_t i = 0; i < posibles.size(); ++i) {
        const renglonposible& r = posibles[i];
        if (r.siempre && (r.solo == categoria::ninguna || r.solo == d.categoria))
            verificar(vistas[i], "falta la fila \"" + std::string(r.cod) + "\" \"" + std::string(r.descripcion) +
                                     "\", que va en todo recibo de la categoría",
                      caso);
    }
    // Totals always carry a space after the sign, unlike rows with signojunto.
    verificar(hecho.thaberes == "$ " + liq.totalhaberes.texto(s), "thaberes no es \"$ \" + totalhaberes", caso);
    verificar(hecho.tdescuentos == "$ " + liq.totaldescuentos.texto(s),
              "tdescuentos no es \"$ \" + totaldescuentos", caso);
    verificar(hecho.liquido == "$ " + liq.liquido.texto(s), "liquido no es \"$ \" + liquido", caso);
    verificar(hecho.docente == d.Docente, "docente no es el nombre ingresado", caso);
}

// Recomputes both totals from the rows actually shown, rather than from the table of amounts.
void verificarsumas(const datosdocente& d, const liquidacion& liq, const recibo& hecho,
                    const std::string& caso) {
    entero128 haberes = 0;
    entero128 descuentos = 0;
    bool jornadas = false;  // counts once although two rows may show it
    for (int i = 0; i < hecho.usados && i < filasrecibo; ++i) {
        const int posicion = posicionfija(hecho.renglones[i], d.categoria);
        // An unknown row is already reported by verificarrecibo; here it is only skipped.
        if (posicion < 0) continue;
        const renglonposible& fija = renglonesposibles()[static_cast<std::size_t>(posicion)];
        // The first row showing jornadas adds it; any later one is skipped.
        if (fija.monto == campo::jornadas) {
            if (jornadas) continue;
            jornadas = true;
        }
        (fija.lado == columna::haber ? haberes : descuentos) += monto(liq, fija.monto).diezmilesimos();
    }
    verificar(haberes == liq.totalhaberes.diezmilesimos(),
              "las filas de haberes no suman totalhaberes (" + liq.totalhaberes.texto('.') + ")", caso);
    verificar(descuentos == liq.totaldescuentos.diezmilesimos(),
              "las filas de descuentos no suman totaldescuentos (" + liq.totaldescuentos.texto('.') + ")",
              caso);
}

namespace {

bool terminaen(const std::string& texto, const std::string& final) {
    return texto.size() >= final.size() && texto.compare(texto.size() - final.size(), final.size(), final) == 0;
}

// "$1557,27" and "$ 1557,27" both explain as "... $ 1557,27".
std::string comoexplicado(const std::string& monto) {
    // Skips any leading run of "$" and spaces. A text made only of those leaves an empty suffix,
    // giving "$ ".
    const std::size_t cifras = monto.find_first_not_of("$ ");
    return "$ " + monto.substr(cifras == std::string::npos ? monto.size() : cifras);
}

void verificarexplicacion(const std::string& explicacion, const std::string& monto, const std::string& donde) {
    verificar(!explicacion.empty(), "sin explicación", donde);
    verificar(terminaen(explicacion, comoexplicado(monto)),
              "la explicación \"" + escapado(explicacion) + "\" no termina en \"" + comoexplicado(monto) + "\"",
              donde);
}

}  // namespace

void verificarexplicaciones(const liquidacion& liq, const recibo& hecho, const recibo& explicado, char s,
                            const std::string& caso) {
    // The explained receipt must use the same number of rows as the plain one.
    verificar(explicado.usados == hecho.usados, "con explicaciones el recibo tiene otras filas", caso);
    for (int i = 0; i < hecho.usados && i < filasrecibo; ++i) {
        const renglon& fila = hecho.renglones[i];
        const renglon& conexplicacion = explicado.renglones[i];
        const std::string donde = enfila(i, fila, caso);
        verificar(fila.explicacion.empty(), "explicación que no se pidió", donde);
        verificar(conexplicacion.cod == fila.cod && conexplicacion.cantidad == fila.cantidad &&
                      conexplicacion.descripcion == fila.descripcion && conexplicacion.haber == fila.haber &&
                      conexplicacion.descuento == fila.descuento,
                  "con explicaciones la fila cambió", donde);
        // Takes the haber if present, else the descuento, else an empty text, which only needs to
        // end in "$ ".
        verificarexplicacion(conexplicacion.explicacion, fila.haber ? *fila.haber : fila.descuento.value_or(""),
                             donde);
    }
    verificar(explicado.thaberes == hecho.thaberes && explicado.tdescuentos == hecho.tdescuentos &&
                  explicado.liquido == hecho.liquido,
              "con explicaciones cambió un total", caso);
    // The plain receipt carries no explanation on any total.
    verificar(hecho.explicacionthaberes.empty() && hecho.explicaciontdescuentos.empty() &&
                  hecho.explicacionliquido.empty() && hecho.explicacionremunerativo.empty(),
              "explicación de un total que no se pidió", caso);
    verificarexplicacion(explicado.explicacionthaberes, hecho.thaberes, caso + " | thaberes");
    verificarexplicacion(explicado.explicaciontdescuentos, hecho.tdescuentos, caso + " | tdescuentos");
    verificarexplicacion(explicado.explicacionliquido, hecho.liquido, caso + " | liquido");
    // The remunerativo total is not shown on the receipt, so it is checked against the
    // calculation's own amount.
    verificarexplicacion(explicado.explicacionremunerativo, "$ " + liq.remunerativo.texto(s),
                         caso + " | remunerativo");
}
