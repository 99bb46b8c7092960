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

// The field of the record that holds the amount.
importe liquidacion::*miembro(campo c);
inline importe monto(const liquidacion& l, campo c) { return l.*miembro(c); }

// How an explanation names the amount ("asignación"), and the same after "de"
// ("de la asignación", "del remunerativo").
std::string_view nombre(campo c);
std::string nombrede(campo c);

}  // namespace haberes
