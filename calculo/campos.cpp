#include "campos.h"

#include <array>

#include "escala.h"

namespace haberes {
namespace {

enum class genero : std::uint8_t { el, la, las };

struct datoscampo {
    importe liquidacion::*monto;
    std::string_view nombre;  // empty for a deduction: it is named by its tick box
    genero articulo;
};

// In the order of the enumeration.
constexpr std::array<datoscampo, cantidadcampos> datos{{
    {&liquidacion::asignacion, "asignación", genero::la},
    {&liquidacion::jornadacompleta, "jornada completa", genero::la},
    {&liquidacion::prolongacion, "prolongación de jornada", genero::la},
    {&liquidacion::jornadas, "jornadas", genero::las},
    {&liquidacion::tareadiferenciada, "tarea diferenciada", genero::la},
    {&liquidacion::antiguedad, "antigüedad", genero::la},
    {&liquidacion::zonaimporte, "zona", genero::la},
    {&liquidacion::adicart23, "adicional art. 2 y 3", genero::el},
    {&liquidacion::productividad, "productividad", genero::la},
    {&liquidacion::incentivonacion, "incentivo de Nación", genero::el},
    {&liquidacion::cod113, "código 113", genero::el},
    {&liquidacion::plusproductividad, "plus productividad", genero::el},
    {&liquidacion::reajuste, "reajuste por inasistencias", genero::el},
    {&liquidacion::remunerativo, "remunerativo", genero::el},
    {&liquidacion::adicminimo, "adicional para mínimo", genero::el},
    {&liquidacion::transportekm, "transporte", genero::el},
    {&liquidacion::salfamhijo, "salario por hijos", genero::el},
    {&liquidacion::salfamhijodisc, "salario por hijos diferenciados", genero::el},
    {&liquidacion::familianumerosa, "familia numerosa", genero::la},
    {&liquidacion::salfamcony, "salario por cónyuge", genero::el},
    {&liquidacion::desciosper, "", genero::el},
    {&liquidacion::descosplad, "", genero::el},
    {&liquidacion::descaportejub, "", genero::el},
    {&liquidacion::descley4035, "", genero::el},
    {&liquidacion::desculdep, "", genero::el},
    {&liquidacion::desccajacomp, "", genero::el},
    {&liquidacion::descseguro, "", genero::el},
    {&liquidacion::totalhaberes, "total de haberes", genero::el},
    {&liquidacion::totaldescuentos, "total de descuentos", genero::el},
    {&liquidacion::liquido, "líquido", genero::el},
}};

const datoscampo& de(campo c) { return datos[static_cast<std::size_t>(c)]; }

}  // namespace

importe liquidacion::*miembro(campo c) { return de(c).monto; }

std::string_view nombre(campo c) {
    for (const escala::descuento& d : escala::descuentos)
        if (d.destino == c) return d.leyenda;
    return de(c).nombre;
}

std::string nombrede(campo c) {
    switch (de(c).articulo) {
        case genero::la: return "de la " + std::string(nombre(c));
        case genero::las: return "de las " + std::string(nombre(c));
        case genero::el: break;
    }
    return "del " + std::string(nombre(c));
}

}  // namespace haberes
