// The receipt beside the paid slip, row by row and total by total.
#include "comparacion.h"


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

// A difference to the cent, half a cent away from 0, as a slip prints it; one
// under half a cent as it is, so that it never reads as none.
importe alcentavo(importe diferencia) {
    constexpr std::int64_t uncentavo = 100;
    const std::int64_t d = diferencia.diezmilesimos();
    const std::int64_t resto = d % uncentavo;
    std::int64_t redondeada = d - resto;
    if (resto >= uncentavo / 2) redondeada += uncentavo;
    if (resto <= -uncentavo / 2) redondeada -= uncentavo;
    return redondeada == 0 ? diferencia : importe::desdediezmilesimos(redondeada);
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
    if (coincide(calculado, *fila.cobro)) {
        fila.estado = estado::igual;
        return;
    }
    if (fila.ausente) fila.estado = estado::solocalculado;
    else if (!fila.calculado) fila.estado = estado::solocobrado;
    else fila.estado = estado::difiere;
    // An amount typed with more than cents is compared as typed.
    if (fila.cobro->encentavos) fila.diferencia = alcentavo(fila.diferencia);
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
        // A term taken away swaps how far below and above it may lie.
        const bool resta = f.descuento && haberes;
        suma.monto = resta ? suma.monto - f.cobro->monto : suma.monto + f.cobro->monto;
        suma.debajo += resta ? f.cobro->encima : f.cobro->debajo;
        suma.encima += resta ? f.cobro->debajo : f.cobro->encima;
        suma.encentavos = suma.encentavos && f.cobro->encentavos;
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
    std::int64_t distancia;  // computed less paid
    if (__builtin_sub_overflow(calculado.diezmilesimos(), cobro.monto.diezmilesimos(), &distancia)) return false;
    return distancia >= -cobro.debajo && distancia <= cobro.encima;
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

std::optional<totalesescritos> totalesquenocierran(const comparacion& c) {
    const auto escrito = [](const filacomparada& f) { return !f.ausente && !f.textocobrado.empty() && f.cobro; };
    const filacomparada& haberes = c.totales[0];
    const filacomparada& descuentos = c.totales[1];
    const filacomparada& liquido = c.totales[2];
    static_assert(totalesrecibo[0].monto == campo::totalhaberes && totalesrecibo[1].monto == campo::totaldescuentos &&
                  totalesrecibo[2].monto == campo::liquido);
    if (!escrito(haberes) || !escrito(descuentos) || !escrito(liquido)) return std::nullopt;
    const cobroleido& h = *haberes.cobro;
    const cobroleido& d = *descuentos.cobro;
    const cobroleido& l = *liquido.cobro;
    // Earnings and deductions that agree with those written leave net pays
    // from resta - h.debajo - d.encima to resta + h.encima + d.debajo; those
    // that agree with the net pay written lie from l - l.debajo to l + l.encima.
    const importe resta = h.monto - d.monto;  // both 0 or more: never out of range
    std::int64_t sobra;                       // resta less the net pay written
    if (!__builtin_sub_overflow(resta.diezmilesimos(), l.monto.diezmilesimos(), &sobra) &&
        sobra >= -(h.encima + d.debajo + l.debajo) && sobra <= h.debajo + d.encima + l.encima)
        return std::nullopt;
    return totalesescritos{h.monto, d.monto, l.monto};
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
