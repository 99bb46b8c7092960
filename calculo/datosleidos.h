#pragma once
// The facts of one calculation with every entry text already read as a
// number. The calculation computes from it, and the receipt takes its numbers
// from it: no entry text is read twice.
#include <array>
#include <cstdint>

#include "datosdocente.h"
#include "escala.h"
#include "importe.h"

namespace haberes {

struct datosleidos {
    haberes::categoria categoria = haberes::categoria::ninguna;

    // Position points ("cargo" only; 0 otherwise).
    std::int16_t punbas = 0;
    std::int16_t jorcom = 0;
    std::int16_t proljor = 0;
    importe tardif;
    bool tardifredondeado = false;  // typed with more than 4 decimals, rounded to 4 on reading

    // Hours of the chosen level and the three hour counts (hours only; 0 otherwise).
    double horas = 0;
    double horascod06 = 0;
    double horasincen = 0;
    double horascod113 = 0;

    std::uint8_t antig = 0;
    std::int16_t zona = escala::sinzona;
    bool opincentivo = false;
    bool transporte = false;
    std::int16_t cantkm = 0;  // 0 unless transporte
    bool hijos = false;
    int cantidadhijos = 0;  // n: 0 unless hijos
    bool hijosdisc = false;
    int cantidadhijosdisc = 0;  // m: 0 unless hijosdisc
    bool conyuge = false;
    double dinasist = 0;

    // Which deductions are ticked, in the order of escala::descuentos.
    std::array<bool, escala::cantidaddescuentos> descuentos{};
};

}  // namespace haberes
