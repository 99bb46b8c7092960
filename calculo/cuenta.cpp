#include "cuenta.h"

namespace haberes {
namespace {

// The exact sum of importes, added and taken away in their order (an amount
// out of range stops at the same term as the rule written out would).
importe sumaexacta(std::span<const figura> terminos) {
    importe total;
    bool primero = true;
    for (const figura& f : terminos) {
        if (primero) total = f.resta ? importe() - f.monto : f.monto;
        else total = f.resta ? total - f.monto : total + f.monto;
        primero = false;
    }
    return total;
}

}  // namespace

figura entrada(double valor, unidad medida) {
    figura f;
    f.valor = valor;
    f.medida = medida;
    f.origen = origen::entrada;
    return f;
}

figura de(const escala::parametro& p) {
    figura f;
    f.valor = p.valor;
    f.medida = p.medida;
    f.origen = origen::parametro;
    f.parametro = &p;
    return f;
}

figura connombre(const escala::parametro& p) {
    figura f = de(p);
    f.nombre = p.nombre;
    return f;
}

figura detabla(double valor, unidad medida) {
    figura f;
    f.valor = valor;
    f.medida = medida;
    f.origen = origen::parametro;
    return f;
}

figura de(const liquidacion& l, campo c) {
    figura f;
    f.monto = monto(l, c);
    f.valor = f.monto.real();
    f.esimporte = true;
    f.medida = unidad::pesos;
    f.origen = origen::campo;
    f.campo = c;
    return f;
}

figura intermedia(std::string_view nombre, importe monto) {
    figura f;
    f.monto = monto;
    f.valor = monto.real();
    f.esimporte = true;
    f.medida = unidad::pesos;
    f.origen = origen::intermedio;
    f.nombre = nombre;
    return f;
}

figura intermedia(std::string_view nombre, double valor) {
    figura f;
    f.valor = valor;
    f.medida = unidad::pesos;
    f.origen = origen::intermedio;
    f.nombre = nombre;
    return f;
}

figura llamada(std::string_view nombre) {
    figura f;
    f.medida = unidad::nombre;
    f.origen = origen::nombre;
    f.nombre = nombre;
    return f;
}

figura menos(figura f) {
    f.resta = true;
    return f;
}

cuenta::cuenta(registro* traza, campo destino) : operaciones_(traza ? &traza->de(destino) : nullptr) {}

void cuenta::abrir(forma como, std::span<const figura> figuras, const nota& n, double exacto) {
    if (operaciones_ == nullptr) return;
    operacion& op = operaciones_->emplace_back();
    op.titulo = n.titulo;
    op.motivo = n.motivo;
    op.datosmotivo.assign(n.datos.begin(), n.datos.end());
    op.como = como;
    op.figuras.assign(figuras.begin(), figuras.end());
    op.sinceros = n.sinceros;
    op.exacto = exacto;
}

void cuenta::abrir(forma como, const figura& primera, std::initializer_list<figura> resto, const nota& n,
                   double exacto) {
    if (operaciones_ == nullptr) return;
    std::vector<figura> figuras{primera};
    figuras.insert(figuras.end(), resto.begin(), resto.end());
    abrir(como, figuras, n, exacto);
}

double cuenta::producto(std::initializer_list<figura> factores, const nota& n) {
    double exacto = 0;
    bool primero = true;
    for (const figura& f : factores) {
        exacto = primero ? f.valor : exacto * f.valor;
        primero = false;
    }
    abrir(forma::producto, std::span<const figura>(factores.begin(), factores.size()), n, exacto);
    return exacto;
}

double cuenta::porcentaje(figura porcentaje, std::initializer_list<figura> base, const nota& n) {
    const importe suma = sumaexacta(std::span<const figura>(base.begin(), base.size()));
    const double exacto = (suma * static_cast<std::int64_t>(porcentaje.valor)).real() / 100;
    abrir(forma::porcentaje, porcentaje, base, n, exacto);
    return exacto;
}

double cuenta::tasa(figura tasa, std::initializer_list<figura> base, const nota& n) {
    const double exacto = tasa.valor * sumaexacta(std::span<const figura>(base.begin(), base.size())).real();
    abrir(forma::porcentaje, tasa, base, n, exacto);
    return exacto;
}

double cuenta::diferencia(std::initializer_list<figura> terminos, const nota& n) {
    double exacto = 0;
    bool primero = true;
    for (const figura& f : terminos) {
        if (primero) exacto = f.resta ? -f.valor : f.valor;
        else exacto = f.resta ? exacto - f.valor : exacto + f.valor;
        primero = false;
    }
    abrir(forma::suma, std::span<const figura>(terminos.begin(), terminos.size()), n, exacto);
    return exacto;
}

importe cuenta::suma(std::span<const figura> terminos, const nota& n) {
    const importe total = sumaexacta(terminos);
    abrir(forma::suma, terminos, n, total.real());
    if (operaciones_ != nullptr) operaciones_->back().resultado = total;
    return total;
}

importe cuenta::veces(figura cantidad, figura monto, const nota& n) {
    const importe porunidad = monto.esimporte ? monto.monto : importe::desdereal(monto.valor);
    const importe total = porunidad * static_cast<std::int64_t>(cantidad.valor);
    abrir(forma::producto, cantidad, {monto}, n, total.real());
    if (operaciones_ != nullptr) operaciones_->back().resultado = total;
    return total;
}

importe cuenta::fijo(importe monto, const nota& n) {
    abrir(forma::fijo, {}, n, monto.real());
    if (operaciones_ != nullptr) operaciones_->back().resultado = monto;
    return monto;
}

importe cuenta::redondear(double exacto) {
    const importe monto = importe::desdereal(exacto);
    if (operaciones_ != nullptr) {
        operaciones_->back().resultado = monto;
        operaciones_->back().redondeado = true;
    }
    return monto;
}

importe cuenta::topar(double exacto, const escala::parametro& tope) {
    if (exacto < tope.valor) return redondear(exacto);
    const importe monto = importe::desdereal(tope.valor);
    if (operaciones_ != nullptr) {
        operaciones_->back().resultado = monto;
        operaciones_->back().tope = de(tope);
    }
    return monto;
}

}  // namespace haberes
