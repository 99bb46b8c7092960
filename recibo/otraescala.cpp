// The same slip on two scales.
#include "otraescala.h"

#include "campos.h"
#include "renglones.h"
#include "tablaentradas.h"

namespace haberes {
namespace {

// Returns the first used row with this code, or nullptr. When a receipt shows a code twice, its
// first row is the one whose explanation is taken.
const renglon* buscar(const recibo& r, const std::string& cod) {
    for (int i = 0; i < r.usados; ++i)
        if (r.renglones[static_cast<std::size_t>(i)].cod == cod) return &r.renglones[static_cast<std::size_t>(i)];
    return nullptr;
}

bool yaesta(const entreescalas& e, const std::string& cod) {
    for (const filaentreescalas& f : e.filas)
        if (f.cod == cod) return true;
    return false;
}

// A row's amount is the amount of the calculation its code shows.
void agregarfila(const renglon& r, const liquidado& enuso, const liquidado& otra, entreescalas& destino) {
    // A code already added is skipped, whether the receipt shows it twice or both receipts show
    // it. So each code gets one row, at the place where it first appears.
    if (yaesta(destino, r.cod)) return;
    filaentreescalas fila;
    fila.cod = r.cod;
    fila.descripcion = r.descripcion;
    fila.descuento = r.descuento.has_value();
    const codigoconocido* conocido = buscarcodigoconocido(r.cod);
    const renglon* deuna = buscar(enuso.hecho, r.cod);
    const renglon* deotra = buscar(otra.hecho, r.cod);
    // A side gets an amount only when the code is known and that side's receipt shows the row.
    // Otherwise that side stays empty.
    if (conocido != nullptr) {
        if (deuna != nullptr) fila.enuso = monto(enuso.liq, conocido->monto);
        if (deotra != nullptr) fila.otra = monto(otra.liq, conocido->monto);
    }
    if (deuna != nullptr) fila.explicacionenuso = deuna->explicacion;
    if (deotra != nullptr) fila.explicacionotra = deotra->explicacion;
    // An empty side counts as 0. For example, a row only the other receipt shows, at $ 100, gives
    // a difference of 100 − 0 = $ 100.
    fila.diferencia = fila.otra.value_or(importe()) - fila.enuso.value_or(importe());
    destino.filas.push_back(std::move(fila));
}

// Any total other than earnings or deductions takes the net pay's explanation.
std::string explicaciontotal(const recibo& r, const descripciontotal& t) {
    if (t.monto == campo::totalhaberes) return r.explicacionthaberes;
    if (t.monto == campo::totaldescuentos) return r.explicaciontdescuentos;
    return r.explicacionliquido;
}

}  // namespace

entreescalas compararescalas(const liquidado& enuso, const liquidado& otra) {
    entreescalas e;
    e.escalaenuso = enuso.hecho.escala;
    e.escalaotra = otra.hecho.escala;
    for (int i = 0; i < enuso.hecho.usados; ++i)
        agregarfila(enuso.hecho.renglones[static_cast<std::size_t>(i)], enuso, otra, e);
    // This second pass runs after every row of the scale in use, so it only appends codes that the
    // scale in use does not show.
    for (int i = 0; i < otra.hecho.usados; ++i) agregarfila(otra.hecho.renglones[static_cast<std::size_t>(i)], enuso, otra, e);
    for (const descripciontotal& t : totalesrecibo) {
        filaentreescalas fila;
        fila.cod = t.clave;
        fila.descripcion = t.leyenda;
        fila.enuso = monto(enuso.liq, t.monto);
        fila.otra = monto(otra.liq, t.monto);
        fila.diferencia = *fila.otra - *fila.enuso;
        fila.explicacionenuso = explicaciontotal(enuso.hecho, t);
        fila.explicacionotra = explicaciontotal(otra.hecho, t);
        e.totales.push_back(std::move(fila));
    }
    return e;
}

}  // namespace haberes
