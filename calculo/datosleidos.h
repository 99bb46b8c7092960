#pragma once
// The facts of one calculation with every entry text already read as a number.
#include <cstdint>

#include "datosdocente.h"
#include "importe.h"

namespace haberes {

struct datosleidos {
    haberes::categoria categoria = haberes::categoria::ninguna;

    // Position points ("cargo" only; 0 otherwise).
    std::int16_t punbas = 0;
    std::int16_t jorcom = 0;
    std::int16_t proljor = 0;
    importe tardif;

    // Hours of the chosen level and the three hour counts (hours only; 0 otherwise).
    double horas = 0;
    double horascod06 = 0;
    double horasincen = 0;
    double horascod113 = 0;

    std::uint8_t antig = 0;
    std::int16_t zona = -1;
    bool opincentivo = false;
    bool transporte = false;
    std::int16_t cantkm = 0;
    int hijos = 0;      // n: 0 when the children's box is not ticked
    int hijosdisc = 0;  // m: 0 when its box is not ticked
    bool conyuge = false;
    double dinasist = 0;

    bool Iosper = false;
    bool Osplad = false;
    bool APORTEJUB = false;
    bool Ley4035 = false;
    bool ULDEP = false;
    bool cajacomp = false;
    bool Seguro3011 = false;
};

}  // namespace haberes
