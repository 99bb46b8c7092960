#include "pasos.h"

#include "escala.h"

namespace haberes::pasos {

namespace {

// "As a real": the rule is computed in double precision in the order written
// and the result becomes an importe once.
importe real(double valor) { return importe::desdereal(valor); }
importe pesos(std::int64_t entero) { return importe::desdeentero(entero); }

bool eshoras(const datosleidos& d) {
    return d.categoria == categoria::horasmedio || d.categoria == categoria::horassup;
}

}  // namespace

void asignacion(const datosleidos& d, liquidacion& l) {
    switch (d.categoria) {
        case categoria::cargo:
            l.asignacion = real(d.punbas * escala::valorpunto);
            break;
        case categoria::horasmedio:
            l.puntoshoras = d.horas * escala::puntosporhoramedio;
            l.asignacion = real((d.horas * escala::puntosporhoramedio) * escala::valorpunto);
            break;
        case categoria::horassup:
            l.puntoshoras = d.horas * escala::puntosporhorasuperior;
            l.asignacion = real((d.horas * escala::puntosporhorasuperior) * escala::valorpunto);
            break;
        case categoria::ninguna:
            break;
    }
}

// The two longer-day supplements are only ever shown and added as their sum.
void jornadas(const datosleidos& d, liquidacion& l) {
    if (d.categoria != categoria::cargo) return;
    l.jornadacompleta = real(d.jorcom * escala::valorpuntojornada);
    l.prolongacion = real(d.proljor * escala::valorpuntojornada);
    l.jornadas = l.jornadacompleta + l.prolongacion;
}

void tareadiferenciada(const datosleidos& d, liquidacion& l) {
    if (d.categoria != categoria::cargo || d.tardif <= importe()) return;
    l.tareadiferenciada = real(d.tardif.real() * escala::valorpunto);
}

void adicart23(const datosleidos& d, liquidacion& l) {
    switch (d.categoria) {
        case categoria::cargo:
            l.adicart23 = pesos(escala::adicionalart23cargo(d.antig, d.jorcom, d.punbas));
            break;
        case categoria::horasmedio:
            l.adicart23 = d.horascod06 < escala::topehorascod06medio
                              ? real(d.horascod06 * escala::adicionalporhoracod06)
                              : pesos(escala::topeadicionalmedio);
            break;
        case categoria::horassup:
            l.adicart23 = d.horascod06 < escala::topehorascod06superior
                              ? real(d.horascod06 * escala::adicionalporhoracod06)
                              : pesos(escala::topeadicionalsuperior);
            break;
        case categoria::ninguna:
            break;
    }
}

// The incentive box is read for a position only; hours pay the incentive per hour.
void incentivonacion(const datosleidos& d, liquidacion& l) {
    if (d.categoria == categoria::cargo) {
        if (d.opincentivo)
            l.incentivonacion = pesos(d.jorcom < escala::puntosjornadadoble ? escala::incentivocargo
                                                                             : escala::incentivocargodoble);
        return;
    }
    if (!eshoras(d) || d.horasincen <= 0) return;
    const double porhora = d.categoria == categoria::horasmedio ? escala::incentivohoramedio
                                                                 : escala::incentivohorasuperior;
    const double monto = porhora * d.horasincen;
    l.incentivonacion = monto < escala::topeincentivo ? real(monto) : pesos(escala::topeincentivo);
}

void cod113(const datosleidos& d, liquidacion& l) {
    if (d.categoria == categoria::cargo) {
        l.cod113 = pesos(d.jorcom < escala::puntosjornadadoble ? escala::cod113cargo : escala::cod113cargodoble);
        return;
    }
    if (!eshoras(d)) return;
    const double porhora = d.categoria == categoria::horasmedio ? escala::cod113horamedio
                                                                 : escala::cod113horasuperior;
    const double monto = porhora * d.horascod113;
    l.cod113 = monto < escala::topecod113 ? real(monto) : pesos(escala::topecod113);
}

void antiguedad(const datosleidos& d, liquidacion& l) {
    const importe producto = (l.asignacion + l.tareadiferenciada + l.jornadas) * d.antig;
    l.antiguedad = real(producto.real() / 100);
}

// The zone percent applies to the basic assignment alone.
void zona(const datosleidos& d, liquidacion& l) {
    l.zonapct = escala::porcentajezona(d.zona);
    if (l.zonapct == 0) return;
    const importe producto = l.asignacion * l.zonapct;
    l.zonaimporte = real(producto.real() / 100);
}

void productividad(const datosleidos&, liquidacion& l) {
    l.productividad = real(l.adicart23.real() * escala::tasaproductividad);
}

// Computed after the article 2 and 3 items but without them.
void plusproductividad(const datosleidos&, liquidacion& l) {
    const importe base = l.zonaimporte + l.antiguedad + l.jornadas + l.asignacion + l.tareadiferenciada;
    l.plusproductividad = real(base.real() * escala::tasaplusproductividad);
}

// One, two or three days of absence take a quarter, half or three quarters of
// the bonus; more than three take it all; anything else (a fraction, 0 or less) nothing.
void reajuste(const datosleidos& d, liquidacion& l) {
    const double bono = l.plusproductividad.real();
    if (d.dinasist == 1) l.reajuste = real(escala::reajusteundia * bono);
    else if (d.dinasist == 2) l.reajuste = real(escala::reajustedosdias * bono);
    else if (d.dinasist == 3) l.reajuste = real(escala::reajustetresdias * bono);
    else if (d.dinasist > 3) l.reajuste = l.plusproductividad;
}

// The incentive, code 113, the minimum supplement, family allowances and travel
// are not remunerative.
void remunerativo(const datosleidos&, liquidacion& l) {
    l.remunerativo = (l.plusproductividad + l.productividad + l.adicart23 + l.antiguedad + l.zonaimporte +
                      l.jornadas + l.asignacion + l.tareadiferenciada) -
                     l.reajuste;
}

// Lifts a position's estimated take-home pay to the guaranteed minimum.
void adicminimo(const datosleidos& d, liquidacion& l) {
    if (d.categoria != categoria::cargo || d.punbas <= escala::puntosparaminimo) return;
    const importe zonaestimada = real(l.zonaimporte.real() * escala::factorzonaestimado);
    const double descuentoestimado =
        (l.remunerativo - l.adicart23 - l.productividad - zonaestimada).real() * escala::tasadescuentoestimado;
    const importe bolsillo = l.asignacion + l.antiguedad + l.tareadiferenciada + l.jornadas +
                             l.plusproductividad + l.incentivonacion + l.cod113;
    const double neto = bolsillo.real() - descuentoestimado;
    if (neto < escala::minimogarantizado) {
        l.conminimo = true;
        l.adicminimo = real(escala::minimogarantizado - neto);
    }
}

void transportekm(const datosleidos& d, liquidacion& l) {
    if (!d.transporte) return;
    const double monto = escala::pesosporkm * d.cantkm * escala::semanaspormes;
    l.transportekm = monto < escala::topetransporte ? real(monto) : real(escala::topetransporte);
}

// The amount per child falls as the pay of this calculation rises; the family
// allowances and travel are not part of that pay.
void salfamhijo(const datosleidos& d, liquidacion& l) {
    if (d.hijos == 0) return;
    const importe suma = l.asignacion + l.adicart23 + l.productividad + l.jornadas + l.tareadiferenciada +
                         l.antiguedad + l.plusproductividad + l.adicminimo + l.zonaimporte +
                         l.incentivonacion + l.cod113;
    std::int64_t porhijo = escala::hijomas2600;
    if (suma <= pesos(escala::limitehijo75)) porhijo = escala::hijohasta1900;
    else if (suma <= pesos(escala::limitehijo60)) porhijo = escala::hijohasta2600;
    l.salfamhijo = pesos(porhijo) * d.hijos;
}

void salfamhijodisc(const datosleidos& d, liquidacion& l) {
    l.salfamhijodisc = pesos(escala::hijodiscapacidad) * d.hijosdisc;
}

void familianumerosa(const datosleidos& d, liquidacion& l) {
    if (d.hijos + d.hijosdisc >= escala::hijosfamilianumerosa) l.familianumerosa = pesos(escala::familianumerosa);
}

void salfamcony(const datosleidos& d, liquidacion& l) {
    if (d.conyuge) l.salfamcony = pesos(escala::conyuge);
}

void descuentos(const datosleidos& d, liquidacion& l) {
    const auto descuento = [](bool marcado, double tasa, importe base) {
        return marcado ? real(tasa * base.real()) : importe();
    };
    l.desciosper = descuento(d.Iosper, escala::tasaiosper, l.remunerativo);
    l.descosplad = descuento(d.Osplad, escala::tasaosplad, l.remunerativo);
    l.descaportejub = descuento(d.APORTEJUB, escala::tasaaportejub, l.remunerativo);
    l.descley4035 = descuento(d.Ley4035, escala::tasaley4035, l.remunerativo);
    // The union dues are also levied on the national incentive.
    l.desculdep = descuento(d.ULDEP, escala::tasauldep, l.remunerativo + l.incentivonacion);
    l.desccajacomp = descuento(d.cajacomp, escala::tasacajacomp, l.remunerativo);
    l.descseguro = descuento(d.Seguro3011, escala::tasaseguro, l.remunerativo);
}

// jornadas counts once although the receipt may show it on two rows.
void totales(const datosleidos&, liquidacion& l) {
    l.totalhaberes = l.asignacion + l.adicart23 + l.productividad + l.jornadas + l.tareadiferenciada +
                     l.antiguedad + l.plusproductividad + l.adicminimo + l.salfamhijo + l.salfamhijodisc +
                     l.familianumerosa + l.salfamcony + l.zonaimporte + l.incentivonacion + l.cod113 +
                     l.transportekm;
    l.totaldescuentos = l.desciosper + l.descosplad + l.descaportejub + l.descley4035 + l.desculdep +
                        l.desccajacomp + l.descseguro + l.reajuste;
    l.liquido = l.totalhaberes - l.totaldescuentos;
}

}  // namespace haberes::pasos
