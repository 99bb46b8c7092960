/*
 * Computes each item of one salary calculation into a liquidacion, one function per item, each
 * taking the scale, the data read, the liquidacion being filled and an optional trace. Each
 * function opens a cuenta on its own field, records its figures and a reason, and stores the
 * result in that field. A field it leaves alone keeps its starting 0. Many functions read fields
 * written by others: antiguedad needs asignacion, tareadiferenciada and jornadas; reajuste needs
 * plusproductividad; adicminimo needs remunerativo, incentivonacion and cod113; salfamhijo needs
 * adicminimo; totales needs all the rest. So the calls must run in an order that fills each base
 * before it is read.
 */
#include "pasos.h"

#include <array>

#include "cuenta.h"
#include "escala.h"

namespace haberes::pasos {

namespace {

// Separates the per-hour paths from the position paths; a function that returns when this is
// false, after handling cargo, leaves any other category at 0.
bool eshoras(const datosleidos& d) {
    return d.categoria == categoria::horasmedio || d.categoria == categoria::horassup;
}

// The amounts a total adds, in their places in its sum.
template <total t>
constexpr auto sumandos = [] {
    // Built once at compile time from the field table: each field described with entra equal to t
    // goes into the slot its orden names. The order of the sum therefore follows that table, not
    // the order of campos.
    std::array<termino, cantidaden(t)> terminos;
    for (const descripcioncampo& d : campos)
        if (d.entra == t) terminos[d.orden] = d.id;
    return terminos;
}();

// Names of the figures a step computes on its way to its field.
constexpr std::string_view zonaestimada = "zona estimada";
constexpr std::string_view descuentoestimado = "descuento estimado";
// Each title names both a step's result and, through intermedia, the later citation of that
// result, so one constant keeps the two spellings alike.
constexpr std::string_view bolsilloestimado = "haberes de bolsillo estimados";
constexpr std::string_view netoestimado = "neto estimado";
constexpr std::string_view sumafamiliar = "suma para el salario por hijo";

// The cell of the article 2 and 3 table of a position, with the band and the
// column that chose it.
importe celdaart23(cuenta& c, const escalasalarial& e, const escala::banda& b, const datosleidos& d) {
    // The column depends on both the jornada completa points and the basic points of the position,
    // so both are entered figures in every motive below.
    const escala::columnaart23 col = escala::columnade(e, d.jorcom, d.punbas);
    // The band's table holds whole numbers; the column's index picks the cell.
    const importe monto = importe::desdeentero(b.adicionalart23[static_cast<std::size_t>(col.indice)]);
    const figura banda = llamada(b.leyenda);
    const figura jornada = de(e, escala::puntosjornadaart23);
    const figura punbas = ingresada(d.punbas, unidad::puntos);
    const figura jorcom = ingresada(d.jorcom, unidad::puntos);
    // The motive is chosen by the column's bounds: a jornada column with or without an upper
    // limit, then a column below the jornada with only an upper limit, only a lower limit, or
    // both. The amount is the same cell in every case.
    if (col.conjornada && col.hasta != nullptr)
        return c.fijo(monto, {.motivo = "tabla del art. 2 y 3, banda {}, columna de {} de jornada completa o más y "
                                        "hasta {} básicos (cargo de {} básicos y {} de jornada completa)",
                              .datos = {banda, jornada, de(e, *col.hasta), punbas, jorcom}});
    if (col.conjornada)
        return c.fijo(monto, {.motivo = "tabla del art. 2 y 3, banda {}, columna de {} de jornada completa o más y "
                                        "más de {} básicos (cargo de {} básicos y {} de jornada completa)",
                              .datos = {banda, jornada, de(e, *col.desde), punbas, jorcom}});
    if (col.desde == nullptr)
        return c.fijo(monto, {.motivo = "tabla del art. 2 y 3, banda {}, columna de menos de {} de jornada completa "
                                        "y hasta {} básicos (cargo de {} básicos y {} de jornada completa)",
                              .datos = {banda, jornada, de(e, *col.hasta), punbas, jorcom}});
    if (col.hasta == nullptr)
        return c.fijo(monto, {.motivo = "tabla del art. 2 y 3, banda {}, columna de menos de {} de jornada completa "
                                        "y más de {} básicos (cargo de {} básicos y {} de jornada completa)",
                              .datos = {banda, jornada, de(e, *col.desde), punbas, jorcom}});
    return c.fijo(monto, {.motivo = "tabla del art. 2 y 3, banda {}, columna de menos de {} de jornada completa y "
                                    "más de {} y hasta {} básicos (cargo de {} básicos y {} de jornada completa)",
                          .datos = {banda, jornada, de(e, *col.desde), de(e, *col.hasta), punbas, jorcom}});
}

}  // namespace

void asignacion(const escalasalarial& e, const datosleidos& d, liquidacion& l, registro* traza) {
    cuenta c(traza, campo::asignacion);
    // A position pays its basic points times the point value, rounded once after the product.
    if (d.categoria == categoria::cargo) {
        l.asignacion = c.redondear(c.producto({ingresada(d.punbas, unidad::puntos), de(e, escala::valorpunto)}));
        return;
    }
    if (!eshoras(d)) return;
    const escala::nivelhoras& nivel = escala::nivel(d.categoria);
    // The unrounded points are kept apart from the amount, so 10 hours at 2 points per hour leave
    // 20 in puntoshoras.
    l.puntoshoras = d.horas * e.valor(nivel.puntosporhora);
    l.asignacion = c.redondear(
        c.producto({ingresada(d.horas, unidad::horas), de(e, nivel.puntosporhora), de(e, escala::valorpunto)}));
}

// The two longer-day supplements are only ever shown and added as their sum.
void jornadas(const escalasalarial& e, const datosleidos& d, liquidacion& l, registro* traza) {
    // Only a position has longer-day points; other categories leave all three fields at 0.
    if (d.categoria != categoria::cargo) return;
    cuenta c(traza, campo::jornadas);
    l.jornadacompleta = c.redondear(c.producto({ingresada(d.jorcom, unidad::puntos), de(e, escala::valorpuntojornada)},
                                               {.titulo = nombre(campo::jornadacompleta)}));
    l.prolongacion = c.redondear(c.producto({ingresada(d.proljor, unidad::puntos), de(e, escala::valorpuntojornada)},
                                            {.titulo = nombre(campo::prolongacion)}));
    // Each part is rounded before the sum, so the total can differ by a rounding step from
    // rounding the unrounded sum.
    l.jornadas = c.suma(l, {campo::jornadacompleta, campo::prolongacion});
}

void tareadiferenciada(const escalasalarial& e, const datosleidos& d, liquidacion& l, registro* traza) {
    if (d.categoria != categoria::cargo) return;
    cuenta c(traza, campo::tareadiferenciada);
    // Zero or negative points give 0 with a reason, rather than a negative amount.
    if (d.tardif <= importe()) {
        c.fijo(importe(), {.motivo = "sin puntos de tarea diferenciada"});
        return;
    }
    // The note appears only when the points were rounded on reading; otherwise an empty note goes
    // with the product.
    const nota redondeados{.motivo = "los puntos se escribieron con más de 4 decimales y se redondearon a 4 al leerlos"};
    l.tareadiferenciada = c.redondear(c.producto({ingresada(d.tardif.real(), unidad::puntos), de(e, escala::valorpunto)},
                                                 d.tardifredondeado ? redondeados : nota{}));
}

// A position by the table of its seniority band; hours per hour with code 06
// up to the level's cap.
void adicart23(const escalasalarial& e, const datosleidos& d, liquidacion& l, registro* traza) {
    cuenta c(traza, campo::adicart23);
    if (d.categoria == categoria::cargo) {
        const escala::banda* banda = escala::bandade(e, d.antig);
        // A seniority outside every band gives 0 instead of a cell.
        l.adicart23 = banda != nullptr ? celdaart23(c, e, *banda, d)
                                       : c.fijo(importe(), {.motivo = "sin banda de antigüedad"});
        return;
    }
    if (!eshoras(d)) return;
    const escala::parametro& tope = escala::nivel(d.categoria).topehorascod06;
    // Below the level's cap the hours entered are paid. At or above it the cap is paid and the
    // hours entered are only noted: with a cap of 12, 15 hours pay 12 times the rate.
    if (d.horascod06 < e.valor(tope)) {
        l.adicart23 = c.redondear(
            c.producto({ingresada(d.horascod06, unidad::horas), de(e, escala::adicionalporhoracod06)}));
        return;
    }
    l.adicart23 = c.redondear(c.producto(
        {de(e, tope), de(e, escala::adicionalporhoracod06)},
        {.motivo = "{} con código 06, tope {}", .datos = {ingresada(d.horascod06, unidad::horas), de(e, tope)}}));
}

// The incentive box is read for a position only; hours pay the incentive per hour.
void incentivonacion(const escalasalarial& e, const datosleidos& d, liquidacion& l, registro* traza) {
    cuenta c(traza, campo::incentivonacion);
    if (d.categoria == categoria::cargo) {
        // An unticked box gives 0 with its reason, whatever the points.
        if (!d.opincentivo) {
            c.fijo(importe(), {.motivo = "«Incentivo» sin marcar"});
            return;
        }
        const figura jornada = de(e, escala::puntosjornadadoble);
        // Exactly puntosjornadadoble points already takes the doubled amount; only fewer take the
        // single one.
        l.incentivonacion =
            d.jorcom < e.valor(escala::puntosjornadadoble)
                ? c.fijo(aimporte(e, escala::incentivocargo),
                         {.motivo = "cargo con menos de {} de jornada completa", .datos = {jornada}})
                : c.fijo(aimporte(e, escala::incentivocargodoble),
                         {.motivo = "cargo con {} de jornada completa o más", .datos = {jornada}});
        return;
    }
    if (!eshoras(d)) return;
    // Zero or negative hours give 0 before any product is taken.
    if (d.horasincen <= 0) {
        c.fijo(importe(), {.motivo = "sin horas con incentivo"});
        return;
    }
    // The product per hour is limited by topeincentivo through topar.
    l.incentivonacion = c.topar(
        c.producto({ingresada(d.horasincen, unidad::horas), de(e, escala::nivel(d.categoria).incentivoporhora)}),
        de(e, escala::topeincentivo));
}

void cod113(const escalasalarial& e, const datosleidos& d, liquidacion& l, registro* traza) {
    cuenta c(traza, campo::cod113);
    if (d.categoria == categoria::cargo) {
        const figura jornada = de(e, escala::puntosjornadadoble);
        // The same threshold as the incentive, but with no box to tick: every position gets one of
        // the two amounts.
        l.cod113 = d.jorcom < e.valor(escala::puntosjornadadoble)
                       ? c.fijo(aimporte(e, escala::cod113cargo),
                                {.motivo = "cargo con menos de {} de jornada completa", .datos = {jornada}})
                       : c.fijo(aimporte(e, escala::cod113cargodoble),
                                {.motivo = "cargo con {} de jornada completa o más", .datos = {jornada}});
        return;
    }
    if (!eshoras(d)) return;
    // There is no zero check here: 0 hours give a product of 0, limited by topecod113.
    l.cod113 = c.topar(
        c.producto({ingresada(d.horascod113, unidad::horas), de(e, escala::nivel(d.categoria).cod113porhora)}),
        de(e, escala::topecod113));
}

void antiguedad(const escalasalarial&, const datosleidos& d, liquidacion& l, registro* traza) {
    cuenta c(traza, campo::antiguedad);
    // The percentage applies to the sum of three fields, so those three must already be filled: 20
    // percent over 1000 gives 200.
    l.antiguedad = c.redondear(c.porcentaje(ingresada(d.antig, unidad::porcentaje), l,
                                            {campo::asignacion, campo::tareadiferenciada, campo::jornadas}));
}

// The zone percent applies to the basic assignment alone.
void zona(const escalasalarial& e, const datosleidos& d, liquidacion& l, registro* traza) {
    cuenta c(traza, campo::zonaimporte);
    const escala::zona* zona = escala::zonade(e, d.zona);
    // No zone chosen leaves both the percent and the amount at 0.
    if (zona == nullptr) {
        c.fijo(importe(), {.motivo = "sin zona elegida"});
        return;
    }
    // The percent is stored even when it is 0, so the slip can show the zone's percent.
    l.zonapct = zona->porcentaje;
    if (l.zonapct == 0) {
        c.fijo(importe(), {.motivo = "ubicación {}, sin adicional", .datos = {llamada(zona->nombre)}});
        return;
    }
    // The base is asignacion alone: 40 percent of 1000 gives 400.
    l.zonaimporte = c.redondear(c.porcentaje(detabla(l.zonapct, unidad::porcentaje), l, {campo::asignacion},
                                             {.motivo = "ubicación {}", .datos = {llamada(zona->nombre)}}));
}

void productividad(const escalasalarial& e, const datosleidos&, liquidacion& l, registro* traza) {
    cuenta c(traza, campo::productividad);
    // The rate's only base is adicart23, which must be computed first.
    l.productividad = c.redondear(c.tasa(de(e, escala::tasaproductividad), l, {campo::adicart23}));
}

// Computed after the article 2 and 3 items but without them.
void plusproductividad(const escalasalarial& e, const datosleidos&, liquidacion& l, registro* traza) {
    cuenta c(traza, campo::plusproductividad);
    // The base leaves out adicart23 and productividad; the five fields named must already be
    // filled.
    l.plusproductividad = c.redondear(c.tasa(de(e, escala::tasaplusproductividad), l,
                                             {campo::zonaimporte, campo::antiguedad, campo::jornadas,
                                              campo::asignacion, campo::tareadiferenciada}));
}

// Exactly one, two or three days of absence take their part of the bonus;
// more take it all; anything else (a fraction, 0 or less) nothing.
void reajuste(const escalasalarial& e, const datosleidos& d, liquidacion& l, registro* traza) {
    cuenta c(traza, campo::reajuste);
    const figura dias = ingresada(d.dinasist, unidad::dias);
    // The days are compared exactly with each entry, so a fractional count such as 1.5 matches
    // none of them.
    for (const escala::reajustedias& r : escala::reajustes)
        if (d.dinasist == r.dias) {
            l.reajuste = c.redondear(c.tasa(de(e, r.parte), l, {campo::plusproductividad},
                                            {.motivo = "{} de inasistencia", .datos = {dias}}));
            return;
        }
    // The largest count is taken from the last entry of escala::reajustes, so that list is
    // expected to end with its largest count.
    const int maximo = escala::reajustes.back().dias;
    // Beyond that count the deduction is the whole plus productividad, copied without a rate.
    if (d.dinasist > maximo) {
        l.reajuste = c.fijo(l.plusproductividad,
                            {.motivo = "{} de inasistencia, más de {}, descuentan todo el plus productividad",
                             .datos = {dias, detabla(maximo, unidad::dias)}});
        return;
    }
    c.fijo(importe(), {.motivo = "{} de inasistencia, sin reajuste", .datos = {dias}});
}

// The incentive, code 113, the minimum supplement, family allowances and travel
// are not remunerative.
void remunerativo(const escalasalarial&, const datosleidos&, liquidacion& l, registro* traza) {
    cuenta c(traza, campo::remunerativo);
    // The reajuste is subtracted, so it must be computed before this base.
    l.remunerativo = c.suma(l, {campo::plusproductividad, campo::productividad, campo::adicart23, campo::antiguedad,
                                campo::zonaimporte, campo::jornadas, campo::asignacion, campo::tareadiferenciada,
                                menos(campo::reajuste)});
}

// Lifts a position's estimated take-home pay to the guaranteed minimum.
void adicminimo(const escalasalarial& e, const datosleidos& d, liquidacion& l, registro* traza) {
    cuenta c(traza, campo::adicminimo);
    // A position with exactly puntosparaminimo basic points gets no supplement; only more points
    // qualify.
    if (d.categoria != categoria::cargo || d.punbas <= e.valor(escala::puntosparaminimo)) {
        c.fijo(importe(), {.motivo = "solo para cargos de más de {} básicos",
                           .datos = {de(e, escala::puntosparaminimo)}});
        return;
    }
    // The estimated zone is the zone amount times a scale factor, rounded.
    const importe zona = c.redondear(c.producto({de(l, campo::zonaimporte), de(e, escala::factorzonaestimado)},
                                                {.titulo = zonaestimada}));
    // The estimated deduction stays unrounded: a rate over remunerativo less adicart23,
    // productividad and the estimated zone.
    const double descuento = c.tasa(de(e, escala::tasadescuentoestimado),
                                    {de(l, campo::remunerativo), menos(de(l, campo::adicart23)),
                                     menos(de(l, campo::productividad)), menos(intermedia(zonaestimada, zona))},
                                    {.titulo = descuentoestimado});
    // The take-home estimate adds the non-remunerative incentive and code 113 to the pay items.
    const importe bolsillo =
        c.suma(l,
               {campo::asignacion, campo::antiguedad, campo::tareadiferenciada, campo::jornadas,
                campo::plusproductividad, campo::incentivonacion, campo::cod113},
               {.titulo = bolsilloestimado});
    const double neto = c.diferencia(
        {intermedia(bolsilloestimado, bolsillo), menos(intermedia(descuentoestimado, descuento))},
        {.titulo = netoestimado});
    // Only a net strictly below the minimum adds the supplement, as the difference: a minimum of
    // 500000 and a net of 480000 give 20000.
    if (neto < e.valor(escala::minimogarantizado)) {
        l.conminimo = true;
        l.adicminimo = c.redondear(
            c.diferencia({connombre(e, escala::minimogarantizado), menos(intermedia(netoestimado, neto))},
                         {.motivo = "el neto estimado no llega al mínimo garantizado"}));
        return;
    }
    c.fijo(importe(), {.motivo = "{} no menor que {}",
                       .datos = {intermedia(netoestimado, neto), connombre(e, escala::minimogarantizado)}});
}

void transportekm(const escalasalarial& e, const datosleidos& d, liquidacion& l, registro* traza) {
    cuenta c(traza, campo::transportekm);
    if (!d.transporte) {
        c.fijo(importe(), {.motivo = "«Transporte» sin marcar"});
        return;
    }
    // Kilometres times pesos per kilometre times weeks per month, limited by topetransporte.
    l.transportekm = c.topar(
        c.producto({ingresada(d.cantkm, unidad::km), de(e, escala::pesosporkm), de(e, escala::semanaspormes)}),
        de(e, escala::topetransporte));
}

// The amount per child falls as the pay of this calculation rises; the family
// allowances and travel are not part of that pay.
void salfamhijo(const escalasalarial& e, const datosleidos& d, liquidacion& l, registro* traza) {
    cuenta c(traza, campo::salfamhijo);
    const figura hijos = ingresada(d.cantidadhijos, unidad::hijos);
    // No children gives 0 before the sum is taken.
    if (d.cantidadhijos == 0) {
        c.fijo(importe(), {.motivo = "{} contados", .datos = {hijos}});
        return;
    }
    // The sum includes adicminimo, so the minimum supplement must run first; reajuste is not
    // subtracted here.
    const importe suma = c.suma(l,
                                {campo::asignacion, campo::adicart23, campo::productividad, campo::jornadas,
                                 campo::tareadiferenciada, campo::antiguedad, campo::plusproductividad,
                                 campo::adicminimo, campo::zonaimporte, campo::incentivonacion, campo::cod113},
                                {.titulo = sumafamiliar});
    const figura sumada = intermedia(sumafamiliar, suma);
    // Each limit is inclusive: a sum exactly at limiteprimertramo still takes the first tramo's
    // amount per child.
    if (suma <= aimporte(e, escala::limiteprimertramo))
        l.salfamhijo = c.veces(hijos, de(e, escala::hijoprimertramo),
                               {.motivo = "{} hasta {}", .datos = {sumada, de(e, escala::limiteprimertramo)}});
    else if (suma <= aimporte(e, escala::limitesegundotramo))
        l.salfamhijo = c.veces(hijos, de(e, escala::hijosegundotramo),
                               {.motivo = "{} de más de {} hasta {}",
                                .datos = {sumada, de(e, escala::limiteprimertramo), de(e, escala::limitesegundotramo)}});
    else
        l.salfamhijo = c.veces(hijos, de(e, escala::hijotercertramo),
                               {.motivo = "{} de más de {}", .datos = {sumada, de(e, escala::limitesegundotramo)}});
}

void salfamhijodisc(const escalasalarial& e, const datosleidos& d, liquidacion& l, registro* traza) {
    cuenta c(traza, campo::salfamhijodisc);
    // There is no zero check: 0 children give a product of 0 with no reason recorded.
    l.salfamhijodisc = c.veces(ingresada(d.cantidadhijosdisc, unidad::hijos), de(e, escala::hijodiscapacidad));
}

// Children and children with a disability counted together; a count whose
// box is not ticked counts 0.
void familianumerosa(const escalasalarial& e, const datosleidos& d, liquidacion& l, registro* traza) {
    cuenta c(traza, campo::familianumerosa);
    // The two counts are added before the test, so one child with a disability and two without
    // count as three.
    const int contados = d.cantidadhijos + d.cantidadhijosdisc;
    const figura hijos = ingresada(contados, unidad::hijos);
    const figura minimo = de(e, escala::hijosfamilianumerosa);
    if (escala::esfamilianumerosa(e, contados))
        l.familianumerosa = c.fijo(aimporte(e, escala::familianumerosa),
                                   {.motivo = "{} contados, {} o más", .datos = {hijos, minimo}});
    else
        c.fijo(importe(), {.motivo = "{} contados, menos de {}", .datos = {hijos, minimo}});
}

void salfamcony(const escalasalarial& e, const datosleidos& d, liquidacion& l, registro* traza) {
    cuenta c(traza, campo::salfamcony);
    // The ticked box gives the scale's fixed amount; otherwise 0 with its reason.
    if (d.conyuge) l.salfamcony = c.fijo(aimporte(e, escala::conyuge), {.motivo = "cónyuge"});
    else c.fijo(importe(), {.motivo = "«Conyuge» sin marcar"});
}

// Each ticked deduction is its rate of the fields its kind of base names.
void descuentos(const escalasalarial& e, const datosleidos& d, liquidacion& l, registro* traza) {
    // The i-th deduction of the scale pairs with the i-th box read, so both lists must keep the
    // same order.
    for (std::size_t i = 0; i < escala::descuentos.size(); ++i) {
        const escala::descuento& descuento = escala::descuentos[i];
        cuenta c(traza, descuento.destino);
        // The field to write is reached through a member pointer chosen by the deduction's
        // destination.
        importe& monto = l.*miembro(descuento.destino);
        if (!d.descuentos[i]) {
            // An unticked deduction is written as 0 explicitly, rather than left untouched.
            monto = c.fijo(importe(), {.motivo = "sin marcar"});
            continue;
        }
        // The base is the set of fields basede gives for the deduction's kind, so those fields
        // must already be computed.
        monto = c.redondear(c.tasa(de(e, descuento.tasa), l, basede(descuento.base)));
    }
}

// jornadas counts once although the receipt may show it on two rows.
void totales(const escalasalarial&, const datosleidos&, liquidacion& l, registro* traza) {
    cuenta haberes(traza, campo::totalhaberes);
    // The terms and their order come from the compile-time sumandos for each total.
    l.totalhaberes = haberes.suma(l, sumandos<total::haberes>, {.sinceros = true});

    cuenta descuentos(traza, campo::totaldescuentos);
    l.totaldescuentos = descuentos.suma(l, sumandos<total::descuentos>, {.sinceros = true});

    cuenta liquido(traza, campo::liquido);
    // The net is totalhaberes less totaldescuentos, so both totals must be computed first.
    l.liquido = liquido.suma(l, {campo::totalhaberes, menos(campo::totaldescuentos)});
}

}  // namespace haberes::pasos
