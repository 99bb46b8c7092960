#pragma once
// The salary scale: every constant, rate, cap, threshold and table of the pay
// rules, each stated once with its name, value, unit and use. The steps of the
// calculation, the receipt, the windows and the command-line tool take them
// from here. Amounts are in pesos.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "campos.h"
#include "datosdocente.h"
#include "unidades.h"

namespace haberes::escala {

struct parametro {
    std::string_view nombre;  // as an explanation names it
    double valor;
    unidad medida;
    std::string_view uso;  // the items it decides
};

// Basic assignment and tarea diferenciada.
inline constexpr parametro valorpunto{"valor del punto", 0.495, unidad::pesosporpunto,
                                      "asignación de la categoría (001) y tarea diferenciada (016)"};

// The two levels of hours.
struct nivelhoras {
    parametro puntosporhora;
    parametro incentivoporhora;
    parametro cod113porhora;
    parametro topehorascod06;  // hours with code 06 paid at most
};
inline constexpr nivelhoras nivelmedio{
    {"puntos por hora de nivel medio", 64.7, unidad::puntosporhora, "asignación de horas de nivel medio (001)"},
    {"incentivo de Nación por hora de nivel medio", 7.33, unidad::pesosporhora, "incentivo de Nación (084)"},
    {"código 113 por hora de nivel medio", 6.66, unidad::pesosporhora, "código 113 (113)"},
    {"tope de horas con código 06 de nivel medio", 20, unidad::horas, "adicional art. 2 y 3 (006)"},
};
inline constexpr nivelhoras nivelsuperior{
    {"puntos por hora de nivel superior", 86.9, unidad::puntosporhora,
     "asignación de horas de nivel superior (001)"},
    {"incentivo de Nación por hora de nivel superior", 9.166, unidad::pesosporhora, "incentivo de Nación (084)"},
    {"código 113 por hora de nivel superior", 8.333, unidad::pesosporhora, "código 113 (113)"},
    {"tope de horas con código 06 de nivel superior", 15, unidad::horas, "adicional art. 2 y 3 (006)"},
};
// The higher level for horassup, the secondary level for any other category.
const nivelhoras& nivel(categoria c);

// Jornada completa and prolongación de jornada.
inline constexpr parametro valorpuntojornada{"valor del punto de jornada", 0.5993, unidad::pesosporpunto,
                                             "jornada completa y prolongación de jornada (052)"};

// National incentive and code 113: fixed for a position, per hour up to a cap
// for hours.
inline constexpr parametro puntosjornadadoble{"puntos de jornada completa del incentivo mayor", 600, unidad::puntos,
                                              "incentivo de Nación (084) y código 113 (113) de un cargo"};
inline constexpr parametro incentivocargo{"incentivo de Nación de un cargo", 110, unidad::pesos,
                                          "incentivo de Nación (084)"};
inline constexpr parametro incentivocargodoble{"incentivo de Nación de un cargo con jornada completa", 220,
                                               unidad::pesos, "incentivo de Nación (084)"};
inline constexpr parametro cod113cargo{"código 113 de un cargo", 100, unidad::pesos, "código 113 (113)"};
inline constexpr parametro cod113cargodoble{"código 113 de un cargo con jornada completa", 200, unidad::pesos,
                                            "código 113 (113)"};
inline constexpr parametro topeincentivo{"tope del incentivo de Nación por horas", 220, unidad::pesos,
                                         "incentivo de Nación (084)"};
inline constexpr parametro topecod113{"tope del código 113 por horas", 200, unidad::pesos, "código 113 (113)"};

// Article 2 and 3 supplement (decree 5863/05) and its productivity item.
inline constexpr parametro adicionalporhoracod06{"adicional art. 2 y 3 por hora con código 06", 9.4,
                                                 unidad::pesosporhora, "adicional art. 2 y 3 (006)"};
inline constexpr parametro tasaproductividad{"tasa de la productividad", 0.07, unidad::tasa,
                                             "productividad (014)"};
// A position with this many jornada completa points or more is in one of the
// two jornada columns of the table, by its basic points.
inline constexpr parametro puntosjornadaart23{"puntos de jornada completa de las columnas de jornada", 620,
                                              unidad::puntos, "adicional art. 2 y 3 (006)"};
// The highest basic points of each column, lowest first; the jornada columns
// are split at the first one. Above the last is the last column.
inline constexpr std::array<parametro, 5> limitesart23{{
    {"puntos básicos más altos de la primera columna", 971, unidad::puntos, "adicional art. 2 y 3 (006)"},
    {"puntos básicos más altos de la segunda columna", 1169, unidad::puntos, "adicional art. 2 y 3 (006)"},
    {"puntos básicos más altos de la tercera columna", 1400, unidad::puntos, "adicional art. 2 y 3 (006)"},
    {"puntos básicos más altos de la cuarta columna", 1942, unidad::puntos, "adicional art. 2 y 3 (006)"},
    {"puntos básicos más altos de la quinta columna", 2220, unidad::puntos, "adicional art. 2 y 3 (006)"},
}};
inline constexpr int columnasart23 = 2 + static_cast<int>(limitesart23.size()) + 1;

// The column of a position: the jornada columns first, then by basic points.
struct columnaart23 {
    int indice;
    bool conjornada;          // jornada completa points at or above puntosjornadaart23
    const parametro* desde;   // basic points above this bound; none for the first column
    const parametro* hasta;   // basic points up to this bound; none for the last column
};
columnaart23 columnade(std::int16_t jorcom, std::int16_t punbas);

// The seniority bands the data-entry window offers, with the seniority percent
// of each and its row of the article 2 and 3 table (whole pesos by column).
// "Menos de 1 año" and no band chosen share the first row. The values do not
// rise steadily: every cell is as the scale lists it.
struct banda {
    const char* leyenda;
    std::uint8_t antig;
    std::array<std::int16_t, columnasart23> adicionalart23;
};
inline constexpr std::array<banda, 12> bandas{{
    {"Menos de 1 año", 0, {0, 0, 80, 80, 0, 0, 0, 0}},
    {"Entre 1 y 2 años", 10, {0, 0, 90, 90, 0, 0, 0, 0}},
    {"Entre 2 y 5 años", 15, {220, 220, 180, 180, 240, 193, 180, 0}},
    {"Entre 5 y 7 años", 30, {380, 350, 225, 195, 240, 193, 180, 0}},
    {"Entre 7 y 10 años", 40, {440, 400, 250, 210, 250, 200, 180, 140}},
    {"Entre 10 y 12 años", 50, {475, 435, 270, 230, 250, 200, 180, 140}},
    {"Entre 12 y 15 años", 60, {510, 450, 320, 260, 260, 203, 190, 160}},
    {"Entre 15 y 17 años", 70, {525, 465, 345, 285, 285, 230, 190, 160}},
    {"Entre 17 y 20 años", 80, {555, 475, 425, 345, 395, 340, 280, 180}},
    {"Entre 20 y 22 años", 100, {590, 490, 535, 435, 410, 330, 310, 180}},
    {"Entre 22 y 24 años", 110, {615, 505, 605, 495, 430, 330, 320, 190}},
    {"Más de 24 años", 120, {620, 510, 620, 510, 480, 335, 330, 190}},
}};
// The band of a seniority percent; nullptr when no band has it.
const banda* bandade(std::uint8_t antig);
// The percents of the bands as a Spanish list: "0, 10, ... 110 o 120".
std::string listabandas();

// The zones of the school's location, by their list index; -1 is none chosen.
struct zona {
    const char* nombre;
    std::uint8_t porcentaje;  // of the basic assignment
};
inline constexpr std::array<zona, 5> zonas{{
    {"Común", 0},
    {"Alejada radio urbano", 20},
    {"Desfavorable", 40},
    {"Muy desfavorable", 80},
    {"Zona Inhóspita", 120},
}};
inline constexpr int sinzona = -1;
inline constexpr int ultimazona = static_cast<int>(zonas.size()) - 1;
// The zone of a list index; nullptr for none chosen or an index off the list.
const zona* zonade(int indice);

// Productivity bonus, and the part of it that exactly one, two or three days
// of absence take; more days than the last row take all of it.
inline constexpr parametro tasaplusproductividad{"tasa del plus productividad", 0.07, unidad::tasa,
                                                 "plus productividad (188)"};
struct reajustedias {
    int dias;
    parametro parte;
};
inline constexpr std::array<reajustedias, 3> reajustes{{
    {1, {"parte del plus por un día de inasistencia", 0.25, unidad::tasa, "reajuste (440)"}},
    {2, {"parte del plus por dos días de inasistencia", 0.5, unidad::tasa, "reajuste (440)"}},
    {3, {"parte del plus por tres días de inasistencia", 0.75, unidad::tasa, "reajuste (440)"}},
}};

// Minimum supplement of a position.
inline constexpr parametro minimogarantizado{"mínimo garantizado", 1040, unidad::pesos,
                                             "adicional para mínimo (172)"};
inline constexpr parametro puntosparaminimo{"puntos básicos que un cargo debe superar", 900, unidad::puntos,
                                            "adicional para mínimo (172)"};
inline constexpr parametro tasadescuentoestimado{"tasa del descuento estimado", 0.196, unidad::tasa,
                                                 "adicional para mínimo (172)"};
inline constexpr parametro factorzonaestimado{"factor de la zona estimada", 1.07, unidad::factor,
                                              "adicional para mínimo (172)"};

// Travel.
inline constexpr parametro pesosporkm{"valor del km", 0.13472, unidad::pesosporkm, "transporte (029)"};
inline constexpr parametro semanaspormes{"semanas por mes", 4, unidad::semanas, "transporte (029)"};
inline constexpr parametro topetransporte{"tope del transporte", 161.8, unidad::pesos, "transporte (029)"};

// Family allowances. The amount per child falls in three steps as the pay of
// the calculation rises.
inline constexpr parametro hijoprimertramo{"salario por hijo del primer tramo", 75, unidad::pesosporhijo,
                                           "salario familiar por hijo (1001)"};
inline constexpr parametro limiteprimertramo{"suma más alta del primer tramo", 1900, unidad::pesos,
                                             "salario familiar por hijo (1001)"};
inline constexpr parametro hijosegundotramo{"salario por hijo del segundo tramo", 60, unidad::pesosporhijo,
                                            "salario familiar por hijo (1001)"};
inline constexpr parametro limitesegundotramo{"suma más alta del segundo tramo", 2600, unidad::pesos,
                                              "salario familiar por hijo (1001)"};
inline constexpr parametro hijotercertramo{"salario por hijo del tercer tramo", 45, unidad::pesosporhijo,
                                           "salario familiar por hijo (1001)"};
inline constexpr parametro hijodiscapacidad{"salario por hijo diferenciado", 400, unidad::pesosporhijo,
                                            "salario familiar por hijo diferenciado (1002)"};
inline constexpr parametro familianumerosa{"asignación por familia numerosa", 3, unidad::pesos,
                                           "familia numerosa (1003)"};
inline constexpr parametro hijosfamilianumerosa{"hijos de una familia numerosa", 3, unidad::hijos,
                                                "familia numerosa (1003)"};
// Children and children with a disability counted together.
bool esfamilianumerosa(int hijoscontados);
inline constexpr parametro conyuge{"salario por cónyuge", 15, unidad::pesos, "salario familiar por cónyuge (1010)"};

// The seven deductions the user can tick, in the order they are computed and
// shown. Each is its rate of the remunerative base; the union dues are also
// levied on the national incentive.
enum class basedescuento : std::uint8_t { remunerativo, remunerativoeincentivo };
struct descuento {
    bool datosdocente::*marca;
    const char* casilla;  // the tick box of the data-entry window
    const char* leyenda;  // its caption there
    parametro tasa;
    basedescuento base;
    campo destino;
    std::string_view cod;          // receipt code
    std::string_view descripcion;  // receipt description
};
inline constexpr int cantidaddescuentos = 7;
inline constexpr std::array<descuento, cantidaddescuentos> descuentos{{
    {&datosdocente::Iosper, "Iosper", "IOSPER", {"tasa de IOSPER", 0.03, unidad::tasa, "IOSPER (505)"},
     basedescuento::remunerativo, campo::desciosper, "505", "IOSPER"},
    {&datosdocente::Osplad, "Osplad", "OSPLAD", {"tasa de OSPLAD", 0.03, unidad::tasa, "OSPLAD (508)"},
     basedescuento::remunerativo, campo::descosplad, "508", "OSPLAD"},
    {&datosdocente::APORTEJUB, "APORTEJUB", "Aporte jubilatorio",
     {"tasa del aporte jubilatorio", 0.16, unidad::tasa, "aporte jubilatorio (502)"}, basedescuento::remunerativo,
     campo::descaportejub, "502", "Aporte Jub."},
    {&datosdocente::Ley4035, "Ley4035", "Ley 4035", {"tasa de la Ley 4035", 0.006, unidad::tasa, "Ley 4035 (504)"},
     basedescuento::remunerativo, campo::descley4035, "504", "Ley 4035"},
    {&datosdocente::ULDEP, "ULDEP", "ULDEP", {"tasa de ULDEP", 0.02, unidad::tasa, "ULDEP (332)"},
     basedescuento::remunerativoeincentivo, campo::desculdep, "332", "ULDEP"},
    {&datosdocente::cajacomp, "cajacomp", "Caja compensadora",
     {"tasa de la caja compensadora", 0.045, unidad::tasa, "caja compensadora (512)"}, basedescuento::remunerativo,
     campo::desccajacomp, "512", "Caja Comp."},
    {&datosdocente::Seguro3011, "Seguro3011", "Seguro (3011)",
     {"tasa del seguro 3011", 0.02, unidad::tasa, "seguro 3011 (510)"}, basedescuento::remunerativo,
     campo::descseguro, "510", "Seguro 3011"},
}};

// The deduction of a tick box of the data-entry window; nullptr for any other name.
const descuento* descuentode(std::string_view casilla);

// "30 %": a whole percent as the windows and the receipt write it.
std::string porciento(int porcentaje);
// A rate as the receipt prints it: "3 %", "0,6 %", "4,5 %", with a comma
// whatever the regional setting.
std::string tasaimpresa(const parametro& tasa);

}  // namespace haberes::escala
