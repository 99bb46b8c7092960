#pragma once
// The amounts of a liquidacion by name, so that the scale, the record of a
// calculation and the receipt refer to a field in one way.
#include <cstdint>
#include <string>
#include <string_view>

#include "liquidacion.h"

namespace haberes {

enum class campo : std::uint8_t {
    asignacion,
    jornadacompleta,
    prolongacion,
    jornadas,
    tareadiferenciada,
    antiguedad,
    zonaimporte,
    adicart23,
    productividad,
    incentivonacion,
    cod113,
    plusproductividad,
    reajuste,
    remunerativo,
    adicminimo,
    transportekm,
    salfamhijo,
    salfamhijodisc,
    familianumerosa,
    salfamcony,
    desciosper,
    descosplad,
    descaportejub,
    descley4035,
    desculdep,
    desccajacomp,
    descseguro,
    totalhaberes,
    totaldescuentos,
    liquido,
};
inline constexpr int cantidadcampos = static_cast<int>(campo::liquido) + 1;

// The field of the record that holds the amount, in the order of the enumeration.
inline constexpr importe liquidacion::*miembros[cantidadcampos] = {
    &liquidacion::asignacion,     &liquidacion::jornadacompleta, &liquidacion::prolongacion,
    &liquidacion::jornadas,       &liquidacion::tareadiferenciada, &liquidacion::antiguedad,
    &liquidacion::zonaimporte,    &liquidacion::adicart23,       &liquidacion::productividad,
    &liquidacion::incentivonacion, &liquidacion::cod113,         &liquidacion::plusproductividad,
    &liquidacion::reajuste,       &liquidacion::remunerativo,    &liquidacion::adicminimo,
    &liquidacion::transportekm,   &liquidacion::salfamhijo,      &liquidacion::salfamhijodisc,
    &liquidacion::familianumerosa, &liquidacion::salfamcony,     &liquidacion::desciosper,
    &liquidacion::descosplad,     &liquidacion::descaportejub,   &liquidacion::descley4035,
    &liquidacion::desculdep,      &liquidacion::desccajacomp,    &liquidacion::descseguro,
    &liquidacion::totalhaberes,   &liquidacion::totaldescuentos, &liquidacion::liquido,
};
inline importe liquidacion::*miembro(campo c) { return miembros[static_cast<int>(c)]; }
inline importe monto(const liquidacion& l, campo c) { return l.*miembro(c); }

// How an explanation names the amount ("asignación"), and the same after "de"
// ("de la asignación", "del remunerativo").
std::string_view nombre(campo c);
std::string nombrede(campo c);

}  // namespace haberes
