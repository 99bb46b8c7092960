/*
 * Gives each amount of a liquidacion the name an explanation uses, and the same name after "de"
 * with the right article. Names come from a table kept in the order of `campo`; a deduction has no
 * name there and takes the legend of its entry in the scale's list of deductions.
 */
#include "campos.h"

#include <array>

#include "escala.h"

namespace haberes {
namespace {

enum class genero : std::uint8_t { el, la, las };

struct datoscampo {
    std::string_view nombre;  // empty for a deduction: it is named by its tick box
    genero articulo;
};

// In the order of the enumeration.
constexpr std::array<datoscampo, cantidadcampos> datos{{
    {"asignación", genero::la},
    {"jornada completa", genero::la},
    {"prolongación de jornada", genero::la},
    {"jornadas", genero::las},
    {"tarea diferenciada", genero::la},
    {"antigüedad", genero::la},
    {"zona", genero::la},
    {"adicional art. 2 y 3", genero::el},
    {"productividad", genero::la},
    {"incentivo de Nación", genero::el},
    {"negro de Nación", genero::el},
    {"plus productividad", genero::el},
    {"reajuste por inasistencias", genero::el},
    {"remunerativo", genero::el},
    {"adicional para mínimo", genero::el},
    {"transporte", genero::el},
    {"salario por hijos", genero::el},
    {"salario por hijos diferenciados", genero::el},
    {"familia numerosa", genero::la},
    {"salario por cónyuge", genero::el},
    {"", genero::el},
    {"", genero::el},
    {"", genero::el},
    {"", genero::el},
    {"", genero::el},
    {"", genero::el},
    {"", genero::el},
    {"total de haberes", genero::el},
    {"total de descuentos", genero::el},
    {"líquido", genero::el},
}};

// Indexes the table by the enumerator's value, so the table must list the amounts in the
// enumeration's order.
const datoscampo& de(campo c) { return datos[static_cast<std::size_t>(c)]; }

}  // namespace

std::string_view nombre(campo c) {
    if (!de(c).nombre.empty()) return de(c).nombre;
    // The first deduction whose destino is `c` gives its leyenda; when none matches, the name is
    // empty.
    for (const escala::descuento& d : escala::descuentos)
        if (d.destino == c) return d.leyenda;
    return {};
}

std::string nombrede(campo c) {
    switch (de(c).articulo) {
        case genero::la: return "de la " + std::string(nombre(c));
        case genero::las: return "de las " + std::string(nombre(c));
        case genero::el: break;
    }
    // The masculine article joins "de" as "del", so "del remunerativo".
    return "del " + std::string(nombre(c));
}

}  // namespace haberes
