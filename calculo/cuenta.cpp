/*
 * Builds the entries that the operations of a cuenta note in the record of a field, and sums
 * figures exactly. The private anotar appends an operation with the note's title, rule, data and
 * figures. cerrar or topado then give that operation its result. The term-based anotar reads each
 * field term from the liquidacion into a figure and passes on to the figure-based one.
 */
#include "cuenta.h"

namespace haberes {

importe sumaexacta(std::span<const figura> terminos) {
    importe total;
    for (std::size_t i = 0; i < terminos.size(); ++i) {
        const figura& f = terminos[i];
        // A first term taken away starts from a zero importe, so {menos(x)} yields -x; an empty
        // span returns the default importe.
        if (i == 0) total = f.resta ? importe() - f.monto : f.monto;
        else total = f.resta ? total - f.monto : total + f.monto;
    }
    return total;
}

operacion& cuenta::anotar(forma como, const figura* primera, std::span<const figura> resto, const nota& n,
                          double exacto) {
    // Adding may reallocate the vector, so the returned reference holds only until the next
    // operation is noted.
    operacion& op = operaciones_->emplace_back();
    op.titulo = n.titulo;
    op.motivo = n.motivo;
    op.datosmotivo.assign(n.datos.begin(), n.datos.end());
    op.como = como;
    // The rate, percent or count comes first, ahead of the terms it applies to.
    if (primera != nullptr) op.figuras.push_back(*primera);
    op.figuras.insert(op.figuras.end(), resto.begin(), resto.end());
    op.sinceros = n.sinceros;
    op.exacto = exacto;
    return op;
}

operacion& cuenta::anotar(forma como, const figura* primera, const liquidacion& l,
                          std::span<const termino> terminos, const nota& n, double exacto) {
    std::vector<figura> figuras;
    for (const termino& t : terminos) figuras.push_back(t.resta ? menos(de(l, t.campo)) : de(l, t.campo));
    return anotar(como, primera, figuras, n, exacto);
}

void cuenta::cerrar(operacion& op, importe resultado, bool redondeado) {
    op.resultado = resultado;
    op.redondeado = redondeado;
}

// Acts on the last operation, so it must follow the anotar of the operation being capped.
void cuenta::topado(const figura& tope, importe monto) {
    operacion& op = operaciones_->back();
    op.resultado = monto;
    op.tope = tope;
}

}  // namespace haberes
