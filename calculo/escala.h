#pragma once
// The constants of the salary scale, each named once. Amounts in pesos.
#include <cstdint>

namespace haberes::escala {

// Basic assignment.
constexpr double valorpunto = 0.495;             // pesos per point
constexpr double puntosporhoramedio = 64.7;      // points per secondary-level hour
constexpr double puntosporhorasuperior = 86.9;   // points per higher-level hour

// Jornada completa and prolongación de jornada.
constexpr double valorpuntojornada = 0.5993;     // pesos per point

// National incentive and code 113 of a position; the higher amounts apply
// from this many jornada completa points on.
constexpr int puntosjornadadoble = 600;
constexpr std::int64_t incentivocargo = 110;
constexpr std::int64_t incentivocargodoble = 220;
constexpr std::int64_t cod113cargo = 100;
constexpr std::int64_t cod113cargodoble = 200;

// National incentive and code 113 per hour, with their caps.
constexpr double incentivohoramedio = 7.33;
constexpr double incentivohorasuperior = 9.166;
constexpr std::int64_t topeincentivo = 220;
constexpr double cod113horamedio = 6.66;
constexpr double cod113horasuperior = 8.333;
constexpr std::int64_t topecod113 = 200;

// Zone percent by the index of the zone list (-1: none chosen).
constexpr std::uint8_t porcentajezona(int zona) {
    switch (zona) {
        case 1: return 20;
        case 2: return 40;
        case 3: return 80;
        case 4: return 120;
        default: return 0;
    }
}

// Productivity bonus and its reduction by days of absence.
constexpr double tasaplusproductividad = 0.07;
constexpr double reajusteundia = 0.25;
constexpr double reajustedosdias = 0.5;
constexpr double reajustetresdias = 0.75;

// Article 2 and 3 supplement (decree 5863/05) and its productivity item.
constexpr double adicionalporhoracod06 = 9.4;
constexpr double topehorascod06medio = 20;
constexpr std::int64_t topeadicionalmedio = 188;
constexpr double topehorascod06superior = 15;
constexpr std::int64_t topeadicionalsuperior = 141;
constexpr double tasaproductividad = 0.07;
// Pesos of a position by seniority band and column; -1 when `antig` is no band.
std::int64_t adicionalart23cargo(std::uint8_t antig, std::int16_t jorcom, std::int16_t punbas);
bool esbandaantiguedad(std::uint8_t antig);

// Minimum supplement.
constexpr double minimogarantizado = 1040;
constexpr int puntosparaminimo = 900;   // a position must exceed these points
constexpr double tasadescuentoestimado = 0.196;
constexpr double factorzonaestimado = 1.07;

// Travel.
constexpr double pesosporkm = 0.13472;
constexpr int semanaspormes = 4;
constexpr double topetransporte = 161.8;

// Family allowances.
constexpr std::int64_t hijohasta1900 = 75;
constexpr std::int64_t hijohasta2600 = 60;
constexpr std::int64_t hijomas2600 = 45;
constexpr std::int64_t limitehijo75 = 1900;
constexpr std::int64_t limitehijo60 = 2600;
constexpr std::int64_t hijodiscapacidad = 400;
constexpr std::int64_t familianumerosa = 3;
constexpr int hijosfamilianumerosa = 3;
constexpr std::int64_t conyuge = 15;

// Deduction rates.
constexpr double tasaiosper = 0.03;
constexpr double tasaosplad = 0.03;
constexpr double tasaaportejub = 0.16;
constexpr double tasaley4035 = 0.006;
constexpr double tasauldep = 0.02;
constexpr double tasacajacomp = 0.045;
constexpr double tasaseguro = 0.02;

}  // namespace haberes::escala
