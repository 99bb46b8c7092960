#pragma once
// The salary scale. Its values come from a scale file (escalas/*.toml) and are
// passed to the calculation as one record, `escalasalarial`; what each value
// means (its key in the file, its name as an explanation gives it, its unit and
// the items it decides) is stated here, once. No value of the scale is written
// in the code. Amounts are in pesos.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "campos.h"
#include "datosdocente.h"
#include "unidades.h"

namespace haberes::escala {

// The place of every value of the scale among the values of escalasalarial,
// in the order of the list `valores` below. The last member is no place but
// their number: a value added here raises it, and the list must then hold the
// new value at its place or the build stops.
enum class lugarvalor : std::uint8_t {
    valorpunto,
    puntosporhoramedio, incentivoporhoramedio, cod113porhoramedio, topehorascod06medio, maximohorasmedio,
    puntosporhorasuperior, incentivoporhorasuperior, cod113porhorasuperior, topehorascod06superior,
    maximohorassuperior,
    valorpuntojornada,
    puntosjornadadoble, incentivocargo, incentivocargodoble, cod113cargo, cod113cargodoble, topeincentivo,
    topecod113,
    adicionalporhoracod06, tasaproductividad, puntosjornadaart23,
    limiteart23primera, limiteart23segunda, limiteart23tercera, limiteart23cuarta, limiteart23quinta,
    tasaplusproductividad, parteundia, partedosdias, partetresdias,
    minimogarantizado, puntosparaminimo, tasadescuentoestimado, factorzonaestimado,
    pesosporkm, semanaspormes, topetransporte,
    hijoprimertramo, limiteprimertramo, hijosegundotramo, limitesegundotramo, hijotercertramo, hijodiscapacidad,
    familianumerosa, hijosfamilianumerosa, conyuge,
    tasaiosper, tasaosplad, tasaaportejub, tasaley4035, tasauldep, tasacajacomp, tasaseguro3011,
#ifdef HABERES_PRUEBA_FORMATO_NUEVO
    pruebavalor, pruebabase, pruebafecha,
#endif
    cantidad
};
inline constexpr std::size_t cantidadvalores = static_cast<std::size_t>(lugarvalor::cantidad);

// A place that holds a value. It is made while compiling, from a member of
// lugarvalor and never from a number, and `cantidad` is refused: no place
// lies past the last value.
class lugar {
public:
    consteval lugar(lugarvalor l) : numero_(static_cast<std::uint8_t>(l)) {
        if (l >= lugarvalor::cantidad) throw "lugarvalor::cantidad no es el lugar de un valor de la escala";
    }
    constexpr std::size_t numero() const { return numero_; }

private:
    std::uint8_t numero_;
};

// The format of scale files that brought a key, and what a file that lacks
// the key means by it. The keys of the first format are the scale's core:
// every one decides pesos on the receipt, so a file without one is refused
// rather than computed on a guess. A key added later comes with the next
// format and says here what an older file, written before the key existed,
// means by leaving it out, so that every older file stays valid and keeps its
// months: a value; the built-in scale's own value (the built-in file holds
// every key); or one value for a scale in force before the day the rule
// began and another from that day on.
enum class sinclave : std::uint8_t {
    requerida,   // a file without it is refused
    valor,       // it is worth `valor`
    comobase,    // it is worth the built-in scale's value
    desdefecha,  // a scale in force before `desde` is worth `antes`; from that day on, `valor`
};
struct ausencia {
    int formato = 1;  // the format that brought the key
    sinclave como = sinclave::requerida;
    double valor = 0;
    double antes = 0;             // with desdefecha
    std::string_view desde = {};  // "2027-03-01", with desdefecha
};

// The meaning of one value of the scale.
struct parametro {
    lugar indice;           // its place among the values of escalasalarial
    std::string_view clave; // its key in a scale file ("asignacion.valor_punto")
    std::int8_t posicion;   // its place in the key's list of values; -1 for a single value
    std::string_view nombre;  // as an explanation names it
    unidad medida;
    std::string_view uso;  // the items it decides
    ausencia ausente = {};  // its format and what a file without it means; the first format's keys are required
};
inline constexpr std::int8_t solo = -1;

// Basic assignment and tarea diferenciada.
inline constexpr parametro valorpunto{lugarvalor::valorpunto, "asignacion.valor_punto", solo, "valor del punto",
                                      unidad::pesosporpunto,
                                      "asignación de la categoría (001) y tarea diferenciada (016)"};

// The two levels of hours.
struct nivelhoras {
    parametro puntosporhora;
    parametro incentivoporhora;
    parametro cod113porhora;
    parametro topehorascod06;  // hours with code 06 paid at most
    // The most hours of the level a slip can have: more is a typing error,
    // refused with the entry's range. Each hour entry of the level (its
    // hours, those with code 06, with the incentive, with code 113) is
    // refused above it. Brought by the second format; a file without it
    // means 120: three shifts of eight 40-minute hours every weekday fill
    // the whole school week, so no month can pay more.
    parametro maximohoras;
};
// What a scale file without maximo_horas means, for both levels.
inline constexpr ausencia sinmaximohoras{2, sinclave::valor, 120};
inline constexpr nivelhoras nivelmedio{
    {lugarvalor::puntosporhoramedio, "horas.medio.puntos_por_hora", solo, "puntos por hora de nivel medio",
     unidad::puntosporhora, "asignación de horas de nivel medio (001)"},
    {lugarvalor::incentivoporhoramedio, "horas.medio.incentivo_por_hora", solo,
     "incentivo de Nación por hora de nivel medio", unidad::pesosporhora, "incentivo de Nación (084)"},
    {lugarvalor::cod113porhoramedio, "horas.medio.codigo113_por_hora", solo, "código 113 por hora de nivel medio",
     unidad::pesosporhora, "código 113 (113)"},
    {lugarvalor::topehorascod06medio, "horas.medio.tope_horas_codigo06", solo,
     "tope de horas con código 06 de nivel medio", unidad::horas, "adicional art. 2 y 3 (006)"},
    {lugarvalor::maximohorasmedio, "horas.medio.maximo_horas", solo, "horas de nivel medio que puede tener un recibo",
     unidad::horas, "horas de nivel medio que se aceptan", sinmaximohoras},
};
inline constexpr nivelhoras nivelsuperior{
    {lugarvalor::puntosporhorasuperior, "horas.superior.puntos_por_hora", solo, "puntos por hora de nivel superior",
     unidad::puntosporhora, "asignación de horas de nivel superior (001)"},
    {lugarvalor::incentivoporhorasuperior, "horas.superior.incentivo_por_hora", solo,
     "incentivo de Nación por hora de nivel superior", unidad::pesosporhora, "incentivo de Nación (084)"},
    {lugarvalor::cod113porhorasuperior, "horas.superior.codigo113_por_hora", solo,
     "código 113 por hora de nivel superior", unidad::pesosporhora, "código 113 (113)"},
    {lugarvalor::topehorascod06superior, "horas.superior.tope_horas_codigo06", solo,
     "tope de horas con código 06 de nivel superior", unidad::horas, "adicional art. 2 y 3 (006)"},
    {lugarvalor::maximohorassuperior, "horas.superior.maximo_horas", solo,
     "horas de nivel superior que puede tener un recibo", unidad::horas, "horas de nivel superior que se aceptan",
     sinmaximohoras},
};
// The higher level for horassup, the secondary level for any other category.
const nivelhoras& nivel(categoria c);

// Jornada completa and prolongación de jornada.
inline constexpr parametro valorpuntojornada{lugarvalor::valorpuntojornada, "jornada.valor_punto", solo,
                                             "valor del punto de jornada", unidad::pesosporpunto,
                                             "jornada completa y prolongación de jornada (052)"};

// National incentive and code 113: fixed for a position, per hour up to a cap
// for hours.
inline constexpr parametro puntosjornadadoble{lugarvalor::puntosjornadadoble, "incentivo.puntos_jornada_completa", solo,
                                              "puntos de jornada completa del incentivo mayor", unidad::puntos,
                                              "incentivo de Nación (084) y código 113 (113) de un cargo"};
inline constexpr parametro incentivocargo{lugarvalor::incentivocargo, "incentivo.cargo", solo,
                                          "incentivo de Nación de un cargo", unidad::pesos,
                                          "incentivo de Nación (084)"};
inline constexpr parametro incentivocargodoble{lugarvalor::incentivocargodoble, "incentivo.cargo_jornada_completa",
                                               solo, "incentivo de Nación de un cargo con jornada completa",
                                               unidad::pesos, "incentivo de Nación (084)"};
inline constexpr parametro cod113cargo{lugarvalor::cod113cargo, "codigo113.cargo", solo, "código 113 de un cargo",
                                       unidad::pesos, "código 113 (113)"};
inline constexpr parametro cod113cargodoble{lugarvalor::cod113cargodoble, "codigo113.cargo_jornada_completa", solo,
                                            "código 113 de un cargo con jornada completa", unidad::pesos,
                                            "código 113 (113)"};
inline constexpr parametro topeincentivo{lugarvalor::topeincentivo, "incentivo.tope_horas", solo,
                                         "tope del incentivo de Nación por horas", unidad::pesos,
                                         "incentivo de Nación (084)"};
inline constexpr parametro topecod113{lugarvalor::topecod113, "codigo113.tope_horas", solo,
                                      "tope del código 113 por horas", unidad::pesos, "código 113 (113)"};

// Article 2 and 3 supplement (decree 5863/05) and its productivity item.
inline constexpr parametro adicionalporhoracod06{lugarvalor::adicionalporhoracod06, "art23.adicional_por_hora_codigo06",
                                                 solo, "adicional art. 2 y 3 por hora con código 06",
                                                 unidad::pesosporhora, "adicional art. 2 y 3 (006)"};
inline constexpr parametro tasaproductividad{lugarvalor::tasaproductividad, "art23.tasa_productividad", solo,
                                             "tasa de la productividad", unidad::tasa, "productividad (014)"};
// A position with this many jornada completa points or more is in one of the
// two jornada columns of the table, by its basic points.
inline constexpr parametro puntosjornadaart23{lugarvalor::puntosjornadaart23, "art23.puntos_jornada_completa", solo,
                                              "puntos de jornada completa de las columnas de jornada", unidad::puntos,
                                              "adicional art. 2 y 3 (006)"};
// The highest basic points of each column, lowest first; the jornada columns
// are split at the first one. Above the last is the last column.
inline constexpr auto limitesart23 = std::to_array<parametro>({
    {lugarvalor::limiteart23primera, "art23.limites_columnas", 0, "puntos básicos más altos de la primera columna",
     unidad::puntos, "adicional art. 2 y 3 (006)"},
    {lugarvalor::limiteart23segunda, "art23.limites_columnas", 1, "puntos básicos más altos de la segunda columna",
     unidad::puntos, "adicional art. 2 y 3 (006)"},
    {lugarvalor::limiteart23tercera, "art23.limites_columnas", 2, "puntos básicos más altos de la tercera columna",
     unidad::puntos, "adicional art. 2 y 3 (006)"},
    {lugarvalor::limiteart23cuarta, "art23.limites_columnas", 3, "puntos básicos más altos de la cuarta columna",
     unidad::puntos, "adicional art. 2 y 3 (006)"},
    {lugarvalor::limiteart23quinta, "art23.limites_columnas", 4, "puntos básicos más altos de la quinta columna",
     unidad::puntos, "adicional art. 2 y 3 (006)"},
});
inline constexpr int columnasart23 = 2 + static_cast<int>(limitesart23.size()) + 1;

// Productivity bonus, and the part of it that exactly one, two or three days
// of absence take; more days than the last row take all of it.
inline constexpr parametro tasaplusproductividad{lugarvalor::tasaplusproductividad, "plus_productividad.tasa", solo,
                                                 "tasa del plus productividad", unidad::tasa,
                                                 "plus productividad (188)"};
struct reajustedias {
    int dias;
    parametro parte;
};
inline constexpr auto reajustes = std::to_array<reajustedias>({
    {1, {lugarvalor::parteundia, "plus_productividad.partes_por_inasistencia", 0,
         "parte del plus por un día de inasistencia", unidad::tasa, "reajuste (440)"}},
    {2, {lugarvalor::partedosdias, "plus_productividad.partes_por_inasistencia", 1,
         "parte del plus por dos días de inasistencia", unidad::tasa, "reajuste (440)"}},
    {3, {lugarvalor::partetresdias, "plus_productividad.partes_por_inasistencia", 2,
         "parte del plus por tres días de inasistencia", unidad::tasa, "reajuste (440)"}},
});

// Minimum supplement of a position.
inline constexpr parametro minimogarantizado{lugarvalor::minimogarantizado, "minimo.garantizado", solo,
                                             "mínimo garantizado", unidad::pesos, "adicional para mínimo (172)"};
inline constexpr parametro puntosparaminimo{lugarvalor::puntosparaminimo, "minimo.puntos_basicos", solo,
                                            "puntos básicos que un cargo debe superar", unidad::puntos,
                                            "adicional para mínimo (172)"};
inline constexpr parametro tasadescuentoestimado{lugarvalor::tasadescuentoestimado, "minimo.tasa_descuento_estimado",
                                                 solo, "tasa del descuento estimado", unidad::tasa,
                                                 "adicional para mínimo (172)"};
inline constexpr parametro factorzonaestimado{lugarvalor::factorzonaestimado, "minimo.factor_zona_estimada", solo,
                                              "factor de la zona estimada", unidad::factor,
                                              "adicional para mínimo (172)"};

// Travel.
inline constexpr parametro pesosporkm{lugarvalor::pesosporkm, "transporte.valor_km", solo, "valor del km",
                                      unidad::pesosporkm, "transporte (029)"};
inline constexpr parametro semanaspormes{lugarvalor::semanaspormes, "transporte.semanas_por_mes", solo,
                                         "semanas por mes", unidad::semanas, "transporte (029)"};
inline constexpr parametro topetransporte{lugarvalor::topetransporte, "transporte.tope", solo, "tope del transporte",
                                          unidad::pesos, "transporte (029)"};

// Family allowances. The amount per child falls in three steps as the pay of
// the calculation rises.
inline constexpr parametro hijoprimertramo{lugarvalor::hijoprimertramo, "familia.hijo_primer_tramo", solo,
                                           "salario por hijo del primer tramo", unidad::pesosporhijo,
                                           "salario familiar por hijo (1001)"};
inline constexpr parametro limiteprimertramo{lugarvalor::limiteprimertramo, "familia.limite_primer_tramo", solo,
                                             "suma más alta del primer tramo", unidad::pesos,
                                             "salario familiar por hijo (1001)"};
inline constexpr parametro hijosegundotramo{lugarvalor::hijosegundotramo, "familia.hijo_segundo_tramo", solo,
                                            "salario por hijo del segundo tramo", unidad::pesosporhijo,
                                            "salario familiar por hijo (1001)"};
inline constexpr parametro limitesegundotramo{lugarvalor::limitesegundotramo, "familia.limite_segundo_tramo", solo,
                                              "suma más alta del segundo tramo", unidad::pesos,
                                              "salario familiar por hijo (1001)"};
inline constexpr parametro hijotercertramo{lugarvalor::hijotercertramo, "familia.hijo_tercer_tramo", solo,
                                           "salario por hijo del tercer tramo", unidad::pesosporhijo,
                                           "salario familiar por hijo (1001)"};
inline constexpr parametro hijodiscapacidad{lugarvalor::hijodiscapacidad, "familia.hijo_diferenciado", solo,
                                            "salario por hijo diferenciado", unidad::pesosporhijo,
                                            "salario familiar por hijo diferenciado (1002)"};
inline constexpr parametro familianumerosa{lugarvalor::familianumerosa, "familia.familia_numerosa", solo,
                                           "asignación por familia numerosa", unidad::pesos, "familia numerosa (1003)"};
inline constexpr parametro hijosfamilianumerosa{lugarvalor::hijosfamilianumerosa, "familia.hijos_familia_numerosa",
                                                solo, "hijos de una familia numerosa", unidad::hijos,
                                                "familia numerosa (1003)"};
inline constexpr parametro conyuge{lugarvalor::conyuge, "familia.conyuge", solo, "salario por cónyuge", unidad::pesos,
                                   "salario familiar por cónyuge (1010)"};

// The deductions the user can tick, in the order they are computed and
// shown. Each is its rate of the remunerative base; the union dues are also
// levied on the national incentive.
enum class basedescuento : std::uint8_t { remunerativo, remunerativoeincentivo };
struct descuento {
    bool datosdocente::*marca;  // the fact that ticks it
    parametro tasa;
    basedescuento base;
    campo destino;
    std::string_view cod;          // receipt code
    std::string_view descripcion;  // receipt description
};
inline constexpr auto descuentos = std::to_array<descuento>({
    {&datosdocente::Iosper,
     {lugarvalor::tasaiosper, "descuentos.iosper", solo, "tasa de IOSPER", unidad::tasa, "IOSPER (505)"},
     basedescuento::remunerativo, campo::desciosper, "505", "IOSPER"},
    {&datosdocente::Osplad,
     {lugarvalor::tasaosplad, "descuentos.osplad", solo, "tasa de OSPLAD", unidad::tasa, "OSPLAD (508)"},
     basedescuento::remunerativo, campo::descosplad, "508", "OSPLAD"},
    {&datosdocente::APORTEJUB,
     {lugarvalor::tasaaportejub, "descuentos.aporte_jubilatorio", solo, "tasa del aporte jubilatorio", unidad::tasa,
      "aporte jubilatorio (502)"},
     basedescuento::remunerativo, campo::descaportejub, "502", "Aporte Jub."},
    {&datosdocente::Ley4035,
     {lugarvalor::tasaley4035, "descuentos.ley4035", solo, "tasa de la Ley 4035", unidad::tasa, "Ley 4035 (504)"},
     basedescuento::remunerativo, campo::descley4035, "504", "Ley 4035"},
    {&datosdocente::ULDEP,
     {lugarvalor::tasauldep, "descuentos.uldep", solo, "tasa de ULDEP", unidad::tasa, "ULDEP (332)"},
     basedescuento::remunerativoeincentivo, campo::desculdep, "332", "ULDEP"},
    {&datosdocente::cajacomp,
     {lugarvalor::tasacajacomp, "descuentos.caja_compensadora", solo, "tasa de la caja compensadora", unidad::tasa,
      "caja compensadora (512)"},
     basedescuento::remunerativo, campo::desccajacomp, "512", "Caja Comp."},
    {&datosdocente::Seguro3011,
     {lugarvalor::tasaseguro3011, "descuentos.seguro3011", solo, "tasa del seguro 3011", unidad::tasa,
      "seguro 3011 (510)"},
     basedescuento::remunerativo, campo::descseguro, "510", "Seguro 3011"},
});
inline constexpr int cantidaddescuentos = static_cast<int>(descuentos.size());

// The deductions' total adds them in the order of this table.
constexpr bool descuentosenorden() {
    for (std::size_t i = 0; i < descuentos.size(); ++i)
        if (haberes::descripcion(descuentos[i].destino).entra != total::descuentos ||
            haberes::descripcion(descuentos[i].destino).orden != i)
            return false;
    return cantidaden(total::descuentos) == cantidaddescuentos + 1;
}
static_assert(descuentosenorden(), "los descuentos deben sumarse en el orden de su tabla, y el reajuste al final");

#ifdef HABERES_PRUEBA_FORMATO_NUEVO
// Keys only the test of the next format knows (pruebas_formatonuevo), added as
// a maintainer adds one, with each meaning of a missing key; no front end is
// built with them.
inline constexpr parametro pruebavalor{lugarvalor::pruebavalor, "prueba.tope_horas_semanales", solo,
                                       "tope de horas semanales de prueba", unidad::horas, "ninguno (prueba)",
                                       {3, sinclave::valor, 44}};
inline constexpr parametro pruebabase{lugarvalor::pruebabase, "prueba.valor_punto_nuevo", solo,
                                      "valor del punto nuevo de prueba", unidad::pesosporpunto, "ninguno (prueba)",
                                      {3, sinclave::comobase}};
inline constexpr parametro pruebafecha{lugarvalor::pruebafecha, "prueba.tasa_desde_2027", solo,
                                       "tasa de prueba desde 2027", unidad::tasa, "ninguno (prueba)",
                                       {3, sinclave::desdefecha, 0.05, 0, "2027-03-01"}};
#endif

// Every single value of the scale, each at the place its lugarvalor gives it;
// the reader of scale files reads each by its key.
inline constexpr auto valores = std::to_array<const parametro*>({
    &valorpunto,
    &nivelmedio.puntosporhora, &nivelmedio.incentivoporhora, &nivelmedio.cod113porhora, &nivelmedio.topehorascod06,
    &nivelmedio.maximohoras,
    &nivelsuperior.puntosporhora, &nivelsuperior.incentivoporhora, &nivelsuperior.cod113porhora,
    &nivelsuperior.topehorascod06, &nivelsuperior.maximohoras,
    &valorpuntojornada, &puntosjornadadoble, &incentivocargo, &incentivocargodoble, &cod113cargo, &cod113cargodoble,
    &topeincentivo, &topecod113, &adicionalporhoracod06, &tasaproductividad, &puntosjornadaart23,
    &limitesart23[0], &limitesart23[1], &limitesart23[2], &limitesart23[3], &limitesart23[4],
    &tasaplusproductividad, &reajustes[0].parte, &reajustes[1].parte, &reajustes[2].parte,
    &minimogarantizado, &puntosparaminimo, &tasadescuentoestimado, &factorzonaestimado,
    &pesosporkm, &semanaspormes, &topetransporte,
    &hijoprimertramo, &limiteprimertramo, &hijosegundotramo, &limitesegundotramo, &hijotercertramo,
    &hijodiscapacidad, &familianumerosa, &hijosfamilianumerosa, &conyuge,
    &descuentos[0].tasa, &descuentos[1].tasa, &descuentos[2].tasa, &descuentos[3].tasa, &descuentos[4].tasa,
    &descuentos[5].tasa, &descuentos[6].tasa,
#ifdef HABERES_PRUEBA_FORMATO_NUEVO
    &pruebavalor, &pruebabase, &pruebafecha,
#endif
});
// Each value names its own place: a place left without its value in the list
// above (a value added to lugarvalor and not here), a value too many, or a
// value out of its place, fails here.
constexpr bool lugaresenorden() {
    if (valores.size() != cantidadvalores) return false;
    for (std::size_t i = 0; i < valores.size(); ++i)
        if (valores[i]->indice.numero() != i) return false;
    return true;
}
static_assert(lugaresenorden(),
              "cada valor de la escala debe estar en la lista `valores`, en el lugar que su `lugarvalor` le da");

// What a file without a key means holds within the key's own range (the
// reader checks the file's values the same way), the values of one list have
// one meaning, and a date comes with desdefecha alone, written as a scale's
// vigente_desde is.
constexpr bool fechavalida(std::string_view f) {
    if (f.size() != 10 || f[4] != '-' || f[7] != '-') return false;
    for (std::size_t i = 0; i < f.size(); ++i)
        if (i != 4 && i != 7 && (f[i] < '0' || f[i] > '9')) return false;
    return true;
}
constexpr bool enrango(const parametro& p, double v) {
    if (v < 0 || (p.medida == unidad::tasa && v > 1)) return false;
    return p.medida != unidad::pesosporhora || v > 0;
}
constexpr bool ausenciasbien() {
    for (const parametro* p : valores) {
        const ausencia& a = p->ausente;
        if (a.formato < 1 || (a.formato > 1) != (a.como != sinclave::requerida)) return false;
        if ((a.como == sinclave::valor || a.como == sinclave::desdefecha) && !enrango(*p, a.valor)) return false;
        if (a.como == sinclave::desdefecha && !enrango(*p, a.antes)) return false;
        if ((a.como == sinclave::desdefecha) != !a.desde.empty()) return false;
        if (a.como == sinclave::desdefecha && !fechavalida(a.desde)) return false;
        for (const parametro* q : valores)
            if (q->clave == p->clave && (q->ausente.formato != a.formato || q->ausente.como != a.como ||
                                         q->ausente.valor != a.valor || q->ausente.antes != a.antes ||
                                         q->ausente.desde != a.desde))
                return false;
    }
    return true;
}
static_assert(ausenciasbien(), "una clave del primer formato no es requerida, o una posterior no dice qué vale "
                               "si falta; o eso está fuera de su rango, lleva una fecha mal escrita o sin "
                               "desdefecha, o difiere entre los valores de una misma lista");

// The format of the scale files this program reads, as a file may say in its
// key `formato` (a file without it is of the first): the latest that brought
// one of its keys. A file of a later format may hold keys this program does
// not know: they are passed over with a notice naming them. In a file of this
// format or an earlier one an unknown key is refused, as a typing error must
// not pass.
inline constexpr int formatoescala = [] {
    int ultimo = 1;
    for (const parametro* p : valores) ultimo = p->ausente.formato > ultimo ? p->ausente.formato : ultimo;
    return ultimo;
}();

// The seniority bands the data-entry window offers, and the zones of the
// school's location: their number is part of the scale file's format.
inline constexpr int cantidadbandas = 12;
inline constexpr int cantidadzonas = 5;
inline constexpr int sinzona = -1;
inline constexpr int ultimazona = cantidadzonas - 1;

// A seniority band: its name, its seniority percent and its row of the article
// 2 and 3 table (whole pesos by column). The first band has 0 %, which is also
// no band chosen. The values do not rise steadily: every cell is as the scale
// lists it.
struct banda {
    std::string leyenda;
    std::uint8_t antig = 0;
    std::array<std::int16_t, columnasart23> adicionalart23{};
};

// A zone of the school's location, by its list index.
struct zona {
    std::string nombre;
    std::uint8_t porcentaje = 0;  // of the basic assignment
};

}  // namespace haberes::escala

namespace haberes {

// The scale's rates as the receipt prints them, written once when the scale is
// read (the receipt of every slip shows them).
struct tasasimpresas {
    std::array<std::string, escala::cantidaddescuentos> descuentos;  // "3 %", "0,6 %": a comma always
    std::string productividad;  // row "014": tenths of its percent with a point, "0.7"
    std::string plus;           // row "188": the percent with one decimal and a point, "7.0"
};

// The values of one scale, each at its place. They are read and written by a
// value's place (escala::parametro::indice) and by nothing else, so no value
// is ever read past the last.
class valoresescala {
public:
    double operator[](escala::lugar l) const { return valores_[l.numero()]; }
    double& operator[](escala::lugar l) { return valores_[l.numero()]; }
    bool operator==(const valoresescala&) const = default;

private:
    std::array<double, escala::cantidadvalores> valores_{};
};

// One salary scale: its name, the date it holds from, where its values come
// from, and every value. Built by leerescala from a scale file; the built-in
// scale is one such file embedded in the program.
struct escalasalarial {
    std::string nombre;        // "Escala de …"
    std::string vigentedesde;  // "2008-01-01"
    std::string fuente;        // the decree or resolution, free text
    valoresescala valores;
    std::array<escala::banda, escala::cantidadbandas> bandas;
    std::array<escala::zona, escala::cantidadzonas> zonas;
    tasasimpresas impresas;  // from the values, by escribirtasas
    // A file of a later format: the notice naming the keys this program does
    // not know and passed over, as the front ends show it; empty otherwise.
    std::string aviso = {};

    double valor(const escala::parametro& p) const { return valores[p.indice]; }
};

}  // namespace haberes

namespace haberes::escala {

// The column of a position: the jornada columns first, then by basic points.
struct columnaart23 {
    int indice;
    bool conjornada;          // jornada completa points at or above puntosjornadaart23
    const parametro* desde;   // basic points above this bound; none for the first column
    const parametro* hasta;   // basic points up to this bound; none for the last column
};
columnaart23 columnade(const escalasalarial& e, std::int16_t jorcom, std::int16_t punbas);

// The band of a seniority percent; nullptr when no band has it.
const banda* bandade(const escalasalarial& e, std::uint8_t antig);
// The percents of the bands as a Spanish list: "0, 10, ... 110 o 120".
std::string listabandas(const escalasalarial& e);

// The zone of a list index; nullptr for none chosen or an index off the list.
const zona* zonade(const escalasalarial& e, int indice);

// Children and children with a disability counted together.
bool esfamilianumerosa(const escalasalarial& e, int hijoscontados);

// "30 %": a whole percent as the windows and the receipt write it.
std::string porciento(int porcentaje);
// Writes the printed rates of a scale whose values are set.
void escribirtasas(escalasalarial& e);

}  // namespace haberes::escala
