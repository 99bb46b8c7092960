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
    const importe calculado = fila.calculado.value_or(importe());
    const importe pagado = fila.cobro ? fila.cobro->monto : importe();
    fila.diferencia = pagado - calculado;
    if (!fila.cobro) fila.estado = estado::solocalculado;
    else if (!fila.calculado) fila.estado = estado::solocobrado;
    else fila.estado = coincide(calculado, *fila.cobro) ? estado::igual : estado::difiere;
}

filacomparada filapagada(const importecobrado* tecleado, char separador) {
    filacomparada fila;
    if (tecleado == nullptr || esblanco(tecleado->texto)) return fila;
    fila.textocobrado = tecleado->texto;
    fila.cobro = leercobrado(tecleado->texto, separador);
    return fila;
}

// The receipt's rows, one per code.
void filasdelrecibo(const recibo& hecho, const liquidacion& liq, const cobrado& pagado, char separador,
                    comparacion& destino) {
    for (int i = 0; i < hecho.usados; ++i) {
        const renglon& r = hecho.renglones[static_cast<std::size_t>(i)];
        bool yaesta = false;
        for (const filacomparada& f : destino.filas) yaesta = yaesta || f.cod == r.cod;
        if (yaesta) continue;
        filacomparada fila = filapagada(buscar(pagado, r.cod), separador);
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
        if (estotal(c.cod) || esblanco(c.texto)) continue;
        bool yaesta = false;
        for (const filacomparada& f : destino.filas) yaesta = yaesta || f.cod == c.cod;
        if (yaesta) continue;
        filacomparada fila = filapagada(&c, separador);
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
// pay); nothing when no row was paid or one cannot be read.
std::optional<cobroleido> sumapagada(const comparacion& c, campo total) {
    const bool haberes = total != campo::totaldescuentos;
    const bool descuentos = total != campo::totalhaberes;
    cobroleido suma;
    bool alguno = false;
    for (const filacomparada& f : c.filas) {
        if (f.estado == estado::ilegible) return std::nullopt;
        if (!f.cobro) continue;
        if (f.descuento ? !descuentos : !haberes) continue;
        alguno = true;
        suma.monto = f.descuento && haberes ? suma.monto - f.cobro->monto : suma.monto + f.cobro->monto;
        suma.tolerancia += f.cobro->tolerancia;
    }
    if (!alguno) return std::nullopt;
    return suma;
}

filacomparada filatotal(const descripciontotal& total, const liquidacion& liq, const comparacion& c,
                        const cobrado& pagado, char separador) {
    filacomparada fila = filapagada(buscar(pagado, total.clave), separador);
    fila.cod = total.clave;
    fila.descripcion = total.leyenda;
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

comparacion comparar(const recibo& hecho, const liquidacion& liq, const cobrado& pagado, char separador) {
    comparacion c;
    filasdelrecibo(hecho, liq, pagado, separador, c);
    filassolocobradas(pagado, separador, c);
    for (std::size_t i = 0; i < c.totales.size(); ++i) c.totales[i] = filatotal(totalesrecibo[i], liq, c, pagado, separador);
    for (const filacomparada& f : c.filas) c.hayilegibles = c.hayilegibles || f.estado == estado::ilegible;
    for (const filacomparada& f : c.totales) c.hayilegibles = c.hayilegibles || f.estado == estado::ilegible;
    return c;
}

bool haydiferencias(const comparacion& c) {
    for (const filacomparada& f : c.filas)
        if (f.estado != estado::igual) return true;
    for (const filacomparada& f : c.totales)
        if (f.estado != estado::igual) return true;
    return false;
}

}  // namespace haberes
