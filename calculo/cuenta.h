#pragma once
// The operations the steps of the calculation compute with. Each computes
// from the figures it is given, in their order, and, when the calculation is
// being recorded, notes those figures, the rule and the result in the record
// of its field: an explanation can only ever show the figures that were used.
// Without a record nothing is noted and no text is built.
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>
#include <vector>

#include "liquidacion.h"
#include "registro.h"

namespace haberes {

// An amount of the scale as an importe: whole pesos directly, any other
// amount rounded as a real.
inline importe aimporte(double valor) {
    constexpr double mayorentero = 1e15;
    const bool entero = valor > -mayorentero && valor < mayorentero &&
                        valor == static_cast<double>(static_cast<std::int64_t>(valor));
    return entero ? importe::desdeentero(static_cast<std::int64_t>(valor)) : importe::desdereal(valor);
}
inline importe aimporte(const escalasalarial& e, const escala::parametro& p) { return aimporte(e.valor(p)); }

// Figures, after where they come from.
inline figura ingresada(double valor, unidad medida) {
    return {.valor = valor, .medida = medida, .origen = origen::entrada};
}
// A value of the scale, written by its value and unit.
inline figura de(const escalasalarial& e, const escala::parametro& p) {
    return {.valor = e.valor(p), .parametro = &p, .medida = p.medida, .origen = origen::parametro};
}
// A value of the scale written after its name as well.
inline figura connombre(const escalasalarial& e, const escala::parametro& p) {
    return {.valor = e.valor(p), .nombre = p.nombre, .parametro = &p, .medida = p.medida,
            .origen = origen::parametro};
}
// A cell or bound of a table of the scale.
inline figura detabla(double valor, unidad medida) {
    return {.valor = valor, .medida = medida, .origen = origen::parametro};
}
// An earlier field, written after its name.
inline figura de(const liquidacion& l, campo c) {
    return {.monto = monto(l, c), .medida = unidad::pesos, .origen = origen::campo, .campo = c, .esimporte = true};
}
// A figure an earlier operation of the step computed.
inline figura intermedia(std::string_view nombre, importe monto) {
    return {.monto = monto, .nombre = nombre, .medida = unidad::pesos, .origen = origen::intermedio,
            .esimporte = true};
}
inline figura intermedia(std::string_view nombre, double valor) {
    return {.valor = valor, .nombre = nombre, .medida = unidad::pesos, .origen = origen::intermedio};
}
// The band or zone that applied, by its name.
inline figura llamada(std::string_view nombre) {
    return {.nombre = nombre, .medida = unidad::nombre, .origen = origen::nombre};
}
// Taken away, in a sum.
inline figura menos(figura f) {
    f.resta = true;
    return f;
}

// A field of the calculation in a sum, added or taken away. Sums of fields
// are written as the fields they add, so the plain calculation builds no
// figure for them.
struct termino {
    constexpr termino() = default;
    constexpr termino(haberes::campo c, bool r = false) : campo(c), resta(r) {}
    haberes::campo campo = campo::asignacion;
    bool resta = false;
};
constexpr termino menos(campo c) { return {c, true}; }

// The exact sum, added and taken away in their order (an amount out of range
// stops at the same term as the rule written out would).
inline importe sumaexacta(const liquidacion& l, std::span<const termino> terminos) {
    importe total;
    for (std::size_t i = 0; i < terminos.size(); ++i) {
        const importe m = monto(l, terminos[i].campo);
        if (i == 0) total = terminos[i].resta ? importe() - m : m;
        else total = terminos[i].resta ? total - m : total + m;
    }
    return total;
}
importe sumaexacta(std::span<const figura> terminos);

// How an operation is introduced in the explanation.
struct nota {
    std::string_view titulo = {};  // the intermediate figure the operation computes
    std::string_view motivo = {};  // the rule that applied, a "{}" for each of `datos`
    std::initializer_list<figura> datos = {};
    bool sinceros = false;  // a total: its terms of 0 are left out of the text
};

// The operations of one field.
class cuenta {
public:
    cuenta(registro* traza, campo destino) : operaciones_(traza ? &traza->de(destino) : nullptr) {}

    // Each opens an operation and gives its real result, to be rounded by
    // redondear or topar, or kept as a real for a later operation.
    double producto(std::initializer_list<figura> factores, const nota& n = {}) {
        double exacto = 0;
        bool primero = true;
        for (const figura& f : factores) {
            exacto = primero ? real(f) : exacto * real(f);
            primero = false;
        }
        if (operaciones_) anotar(forma::producto, nullptr, {factores.begin(), factores.size()}, n, exacto);
        return exacto;
    }
    // (Exact sum of the fields × whole percent) / 100, as a real.
    double porcentaje(figura porcentaje, const liquidacion& l, std::initializer_list<termino> base,
                      const nota& n = {}) {
        const std::span<const termino> terminos(base.begin(), base.size());
        const double exacto = (sumaexacta(l, terminos) * static_cast<std::int64_t>(real(porcentaje))).real() / 100;
        if (operaciones_) anotar(forma::porcentaje, &porcentaje, l, terminos, n, exacto);
        return exacto;
    }
    // Rate × the exact sum of the base as a real.
    double tasa(figura tasa, const liquidacion& l, std::span<const termino> base, const nota& n = {}) {
        const double exacto = real(tasa) * sumaexacta(l, base).real();
        if (operaciones_) anotar(forma::porcentaje, &tasa, l, base, n, exacto);
        return exacto;
    }
    double tasa(figura tasa, const liquidacion& l, std::initializer_list<termino> base, const nota& n = {}) {
        return this->tasa(tasa, l, std::span<const termino>(base.begin(), base.size()), n);
    }
    double tasa(figura tasa, std::initializer_list<figura> base, const nota& n = {}) {
        const std::span<const figura> figuras(base.begin(), base.size());
        const double exacto = real(tasa) * sumaexacta(figuras).real();
        if (operaciones_) anotar(forma::porcentaje, &tasa, figuras, n, exacto);
        return exacto;
    }
    // The figures added and taken away as reals, in their order.
    double diferencia(std::initializer_list<figura> terminos, const nota& n = {}) {
        double exacto = 0;
        bool primero = true;
        for (const figura& f : terminos) {
            if (primero) exacto = f.resta ? -real(f) : real(f);
            else exacto = f.resta ? exacto - real(f) : exacto + real(f);
            primero = false;
        }
        if (operaciones_) anotar(forma::suma, nullptr, {terminos.begin(), terminos.size()}, n, exacto);
        return exacto;
    }

    // Each opens an operation with an exact result.
    importe suma(const liquidacion& l, std::span<const termino> terminos, const nota& n = {}) {
        const importe total = sumaexacta(l, terminos);
        if (operaciones_) cerrar(anotar(forma::suma, nullptr, l, terminos, n, total.real()), total, false);
        return total;
    }
    importe suma(const liquidacion& l, std::initializer_list<termino> terminos, const nota& n = {}) {
        return suma(l, std::span<const termino>(terminos.begin(), terminos.size()), n);
    }
    // monto × a whole cantidad, exactly.
    importe veces(figura cantidad, figura monto, const nota& n = {}) {
        const importe total =
            (monto.esimporte ? monto.monto : aimporte(monto.valor)) * static_cast<std::int64_t>(real(cantidad));
        if (operaciones_) cerrar(anotar(forma::producto, &cantidad, {&monto, 1}, n, total.real()), total, false);
        return total;
    }
    importe fijo(importe monto, const nota& n) {
        if (operaciones_) cerrar(anotar(forma::fijo, nullptr, {}, n, monto.real()), monto, false);
        return monto;
    }

    // Closes the last operation opened with a real result.
    importe redondear(double exacto) {
        const importe monto = importe::desdereal(exacto);
        if (operaciones_) cerrar(operaciones_->back(), monto, true);
        return monto;
    }
    // Below the cap the real rounded; from the cap on, the cap.
    importe topar(double exacto, figura tope) {
        if (exacto < tope.valor) return redondear(exacto);
        const importe monto = aimporte(tope.valor);
        if (operaciones_) topado(tope, monto);
        return monto;
    }

private:
    // Note an operation in the record; only called when there is one.
    operacion& anotar(forma como, const figura* primera, std::span<const figura> resto, const nota& n,
                      double exacto);
    operacion& anotar(forma como, const figura* primera, const liquidacion& l, std::span<const termino> terminos,
                      const nota& n, double exacto);
    static void cerrar(operacion& op, importe resultado, bool redondeado);
    void topado(const figura& tope, importe monto);

    std::vector<operacion>* operaciones_;
};

}  // namespace haberes
