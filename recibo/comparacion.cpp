// The receipt beside the paid slip, row by row and total by total.
#include "comparacion.h"

#include <cstdlib>

#include "renglones.h"
#include "tablaentradas.h"

namespace haberes {
namespace {

std::string_view sinespacios(std::string_view texto) {
    while (!texto.empty() && (texto.front() == ' ' || texto.front() == '\t')) texto.remove_prefix(1);
    while (!texto.empty() && (texto.back() == ' ' || texto.back() == '\t')) texto.remove_suffix(1);
    return texto;
}

bool esblanco(std::string_view texto) { return sinespacios(texto).empty(); }

const importecobrado* buscar(const cobrado& pagado, std::string_view cod) {
    for (const importecobrado& c : pagado)
        if (c.cod == cod) return &c;
    return nullptr;
}

// The state and difference of a row whose two sides are known.
void cotejar(filacomparada& fila) {
    if (!fila.textocobrado.empty() && !fila.cobro) {
        fila.estado = estado::ilegible;
        return;
    }
    if (!fila.cobro) {
        fila.estado = estado::sindato;
        return;
    }
    const importe calculado = fila.calculado.value_or(importe());
    fila.diferencia = fila.cobro->monto - calculado;
    if (coincide(calculado, *fila.cobro)) fila.estado = estado::igual;
    else if (fila.ausente) fila.estado = estado::solocalculado;
    else if (!fila.calculado) fila.estado = estado::solocobrado;
    else fila.estado = estado::difiere;
}

// The paid side of a row: typed, absent (marked so, or not typed on a
// complete slip) or not given.
filacomparada filapagada(const importecobrado* tecleado, char separador, bool completo) {
    filacomparada fila;
    const bool blanco = tecleado == nullptr || esblanco(tecleado->texto);
    if ((tecleado != nullptr && tecleado->ausente) || (blanco && completo)) {
        fila.ausente = true;
        fila.cobro = cobroleido{};
        return fila;
    }
    if (blanco) return fila;
    fila.textocobrado = tecleado->texto;
    fila.cobro = leercobrado(tecleado->texto, separador);
    return fila;
}

// The receipt's rows, one per code.
void filasdelrecibo(const recibo& hecho, const liquidacion& liq, const cobrado& pagado, char separador,
                    bool completo, comparacion& destino) {
    for (int i = 0; i < hecho.usados; ++i) {
        const renglon& r = hecho.renglones[static_cast<std::size_t>(i)];
        bool yaesta = false;
        for (const filacomparada& f : destino.filas) yaesta = yaesta || f.cod == r.cod;
        if (yaesta) continue;
        filacomparada fila = filapagada(buscar(pagado, r.cod), separador, completo);
        fila.cod = r.cod;
        fila.descripcion = r.descripcion;
        fila.descuento = r.descuento.has_value();
        if (const codigoconocido* c = buscarcodigoconocido(r.cod)) {
            fila.monto = c->monto;
            fila.calculado = monto(liq, c->monto);
        }
        cotejar(fila);
        destino.filas.push_back(std::move(fila));
    }
}

// The codes paid that the receipt does not show.
void filassolocobradas(const cobrado& pagado, char separador, comparacion& destino) {
    for (const importecobrado& c : pagado) {
        if (estotal(c.cod) || (esblanco(c.texto) && !c.ausente)) continue;
        bool yaesta = false;
        for (const filacomparada& f : destino.filas) yaesta = yaesta || f.cod == c.cod;
        if (yaesta) continue;
        filacomparada fila = filapagada(&c, separador, false);
        fila.cod = c.cod;
        if (const codigoconocido* conocido = buscarcodigoconocido(c.cod)) {
            fila.descripcion = conocido->descripcion;
            fila.descuento = conocido->descuento;
            fila.monto = conocido->monto;
        }
        cotejar(fila);
        destino.filas.push_back(std::move(fila));
    }
}

// A paid total summed from the paid rows of one column (or both, for the net
// pay); nothing when a row of the column has no paid amount or one that
// cannot be read, or none of them was typed.
std::optional<cobroleido> sumapagada(const comparacion& c, campo total) {
    const bool haberes = total != campo::totaldescuentos;
    const bool descuentos = total != campo::totalhaberes;
    cobroleido suma;
    bool alguno = false;
    for (const filacomparada& f : c.filas) {
        if (f.descuento ? !descuentos : !haberes) continue;
        if (!f.cobro) return std::nullopt;
        alguno = alguno || !f.ausente;
        suma.monto = f.descuento && haberes ? suma.monto - f.cobro->monto : suma.monto + f.cobro->monto;
        suma.tolerancia += f.cobro->tolerancia;
    }
    if (!alguno) return std::nullopt;
    return suma;
}

filacomparada filatotal(const descripciontotal& total, const liquidacion& liq, const comparacion& c,
                        const cobrado& pagado, char separador) {
    filacomparada fila = filapagada(buscar(pagado, total.clave), separador, false);
    fila.cod = total.clave;
    fila.descripcion = total.leyenda;
    fila.monto = total.monto;
    fila.calculado = monto(liq, total.monto);
    if (fila.textocobrado.empty()) fila.cobro = sumapagada(c, total.monto);
    cotejar(fila);
    return fila;
}

}  // namespace

bool coincide(importe calculado, const cobroleido& cobro) {
    const std::int64_t distancia = std::llabs(calculado.diezmilesimos() - cobro.monto.diezmilesimos());
    return distancia <= cobro.tolerancia;
}

comparacion comparar(const recibo& hecho, const liquidacion& liq, const cobrado& pagado, char separador,
                     bool completo) {
    comparacion c;
    c.completo = completo;
    filasdelrecibo(hecho, liq, pagado, separador, completo, c);
    filassolocobradas(pagado, separador, c);
    for (std::size_t i = 0; i < c.totales.size(); ++i) c.totales[i] = filatotal(totalesrecibo[i], liq, c, pagado, separador);
    for (const filacomparada& f : c.filas) c.hayilegibles = c.hayilegibles || f.estado == estado::ilegible;
    for (const filacomparada& f : c.totales) c.hayilegibles = c.hayilegibles || f.estado == estado::ilegible;
    return c;
}

bool haydiferencias(const comparacion& c) {
    const auto difiere = [](const filacomparada& f) { return f.estado != estado::igual && f.estado != estado::sindato; };
    for (const filacomparada& f : c.filas)
        if (difiere(f)) return true;
    for (const filacomparada& f : c.totales)
        if (difiere(f)) return true;
    return false;
}

bool tecleado(const filacomparada& f) { return f.ausente || !f.textocobrado.empty(); }

}  // namespace haberes
