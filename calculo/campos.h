#pragma once
// The amounts of a liquidacion, described once: the field of the record, its
// key in the command-line tool's JSON, its name in an explanation and which
// total it enters, in which place. The scale, the record of a calculation, the
// totals, the receipt and the command-line tool all refer to an amount by this
// table.
#include <array>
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

// The article an explanation puts before the name after "de".
enum class genero : std::uint8_t { el, la, las };
// The total an amount is added to; the deductions' total also takes the
// absence reduction.
enum class total : std::uint8_t { ninguno, haberes, descuentos };

struct descripcioncampo {
    campo id;
    importe liquidacion::*miembro;
    std::string_view clave;   // its key in the JSON of the command-line tool
    std::string_view nombre;  // as an explanation names it ("asignación")
    genero articulo;
    total entra;
    std::uint8_t orden = 0;   // its place in the sum of that total
};

// In the order of the enumeration, which is also the order of the JSON keys.
inline constexpr std::array<descripcioncampo, cantidadcampos> campos{{
    {campo::asignacion, &liquidacion::asignacion, "asignacion", "asignación", genero::la, total::haberes, 0},
    {campo::jornadacompleta, &liquidacion::jornadacompleta, "jornadacompleta", "jornada completa", genero::la,
     total::ninguno},
    {campo::prolongacion, &liquidacion::prolongacion, "prolongacion", "prolongación de jornada", genero::la,
     total::ninguno},
    {campo::jornadas, &liquidacion::jornadas, "jornadas", "jornadas", genero::las, total::haberes, 3},
    {campo::tareadiferenciada, &liquidacion::tareadiferenciada, "tareadiferenciada", "tarea diferenciada",
     genero::la, total::haberes, 4},
    {campo::antiguedad, &liquidacion::antiguedad, "antiguedad", "antigüedad", genero::la, total::haberes, 5},
    {campo::zonaimporte, &liquidacion::zonaimporte, "zonaimporte", "zona", genero::la, total::haberes, 12},
    {campo::adicart23, &liquidacion::adicart23, "adicart23", "adicional art. 2 y 3", genero::el, total::haberes, 1},
    {campo::productividad, &liquidacion::productividad, "productividad", "productividad", genero::la,
     total::haberes, 2},
    {campo::incentivonacion, &liquidacion::incentivonacion, "incentivonacion", "incentivo de Nación", genero::el,
     total::haberes, 13},
    {campo::cod113, &liquidacion::cod113, "cod113", "negro de Nación", genero::el, total::haberes, 14},
    {campo::plusproductividad, &liquidacion::plusproductividad, "plusproductividad", "plus productividad",
     genero::el, total::haberes, 6},
    {campo::reajuste, &liquidacion::reajuste, "reajuste", "reajuste por inasistencias", genero::el,
     total::descuentos, 7},
    {campo::remunerativo, &liquidacion::remunerativo, "remunerativo", "remunerativo", genero::el, total::ninguno},
    {campo::adicminimo, &liquidacion::adicminimo, "adicminimo", "adicional para mínimo", genero::el, total::haberes,
     7},
    {campo::transportekm, &liquidacion::transportekm, "transportekm", "transporte", genero::el, total::haberes, 15},
    {campo::salfamhijo, &liquidacion::salfamhijo, "salfamhijo", "salario por hijos", genero::el, total::haberes, 8},
    {campo::salfamhijodisc, &liquidacion::salfamhijodisc, "salfamhijodisc", "salario por hijos diferenciados",
     genero::el, total::haberes, 9},
    {campo::familianumerosa, &liquidacion::familianumerosa, "familianumerosa", "familia numerosa", genero::la,
     total::haberes, 10},
    {campo::salfamcony, &liquidacion::salfamcony, "salfamcony", "salario por cónyuge", genero::el, total::haberes,
     11},
    {campo::desciosper, &liquidacion::desciosper, "desciosper", "IOSPER", genero::el, total::descuentos, 0},
    {campo::descosplad, &liquidacion::descosplad, "descosplad", "OSPLAD", genero::la, total::descuentos, 1},
    {campo::descaportejub, &liquidacion::descaportejub, "descaportejub", "Aporte jubilatorio", genero::el,
     total::descuentos, 2},
    {campo::descley4035, &liquidacion::descley4035, "descley4035", "Ley 4035", genero::la, total::descuentos, 3},
    {campo::desculdep, &liquidacion::desculdep, "desculdep", "ULDEP", genero::el, total::descuentos, 4},
    {campo::desccajacomp, &liquidacion::desccajacomp, "desccajacomp", "Caja compensadora", genero::la,
     total::descuentos, 5},
    {campo::descseguro, &liquidacion::descseguro, "descseguro", "Seguro (3011)", genero::el, total::descuentos, 6},
    {campo::totalhaberes, &liquidacion::totalhaberes, "totalhaberes", "total de haberes", genero::el,
     total::ninguno},
    {campo::totaldescuentos, &liquidacion::totaldescuentos, "totaldescuentos", "total de descuentos", genero::el,
     total::ninguno},
    {campo::liquido, &liquidacion::liquido, "liquido", "líquido", genero::el, total::ninguno},
}};

// How many amounts enter a total.
constexpr int cantidaden(total t) {
    int n = 0;
    for (const descripcioncampo& d : campos) n += d.entra == t ? 1 : 0;
    return n;
}

// Each row stands at its own field, each field has one member, and the places
// in each total's sum are 0, 1, 2... without gaps or repeats.
constexpr bool tablabien() {
    for (std::size_t i = 0; i < campos.size(); ++i) {
        if (static_cast<std::size_t>(campos[i].id) != i) return false;
        for (std::size_t j = 0; j < i; ++j)
            if (campos[j].miembro == campos[i].miembro || campos[j].clave == campos[i].clave) return false;
    }
    for (total t : {total::haberes, total::descuentos})
        for (int lugar = 0; lugar < cantidaden(t); ++lugar) {
            int veces = 0;
            for (const descripcioncampo& d : campos) veces += d.entra == t && d.orden == lugar ? 1 : 0;
            if (veces != 1) return false;
        }
    return true;
}
static_assert(tablabien(), "la tabla de importes de la liquidación no está en el orden de `campo`, repite un "
                           "miembro o una clave, o sus lugares en un total no son 0, 1, 2...");

constexpr const descripcioncampo& descripcion(campo c) { return campos[static_cast<std::size_t>(c)]; }
inline importe liquidacion::*miembro(campo c) { return descripcion(c).miembro; }
inline importe monto(const liquidacion& l, campo c) { return l.*miembro(c); }

// How an explanation names the amount ("asignación"), and the same after "de"
// ("de la asignación", "del remunerativo").
inline std::string_view nombre(campo c) { return descripcion(c).nombre; }
std::string nombrede(campo c);

}  // namespace haberes
