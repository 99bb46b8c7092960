#include "escala.h"

#include <array>

namespace haberes::escala {

namespace {

// Columns of the article 2 and 3 table. A position with 620 or more jornada
// completa points is in one of the first two, by its basic points; any other
// position by its basic points alone (bounds inclusive).
enum columna { jornadamenos972, jornada972omas, hasta971, de972a1169, de1170a1400, de1401a1942, de1943a2220, mas2220 };

constexpr int puntosjornadatabla = 620;

struct filaart23 {
    std::uint8_t antig;
    std::array<std::int64_t, 8> pesos;
};

// One row per seniority band; "Menos de 1 año" and no band chosen share the first.
// The values do not rise steadily: every cell is as the scale lists it.
constexpr std::array<filaart23, 12> tablaart23{{
    {0, {0, 0, 80, 80, 0, 0, 0, 0}},
    {10, {0, 0, 90, 90, 0, 0, 0, 0}},
    {15, {220, 220, 180, 180, 240, 193, 180, 0}},
    {30, {380, 350, 225, 195, 240, 193, 180, 0}},
    {40, {440, 400, 250, 210, 250, 200, 180, 140}},
    {50, {475, 435, 270, 230, 250, 200, 180, 140}},
    {60, {510, 450, 320, 260, 260, 203, 190, 160}},
    {70, {525, 465, 345, 285, 285, 230, 190, 160}},
    {80, {555, 475, 425, 345, 395, 340, 280, 180}},
    {100, {590, 490, 535, 435, 410, 330, 310, 180}},
    {110, {615, 505, 605, 495, 430, 330, 320, 190}},
    {120, {620, 510, 620, 510, 480, 335, 330, 190}},
}};

columna columnaart23(std::int16_t jorcom, std::int16_t punbas) {
    if (jorcom >= puntosjornadatabla) return punbas < 972 ? jornadamenos972 : jornada972omas;
    if (punbas <= 971) return hasta971;
    if (punbas <= 1169) return de972a1169;
    if (punbas <= 1400) return de1170a1400;
    if (punbas <= 1942) return de1401a1942;
    if (punbas <= 2220) return de1943a2220;
    return mas2220;
}

}  // namespace

bool esbandaantiguedad(std::uint8_t antig) {
    for (const auto& fila : tablaart23)
        if (fila.antig == antig) return true;
    return false;
}

std::int64_t adicionalart23cargo(std::uint8_t antig, std::int16_t jorcom, std::int16_t punbas) {
    for (const auto& fila : tablaart23)
        if (fila.antig == antig) return fila.pesos[columnaart23(jorcom, punbas)];
    return -1;
}

}  // namespace haberes::escala
