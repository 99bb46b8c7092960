#pragma once
// Every amount of one calculation, one field per slip item, all starting at 0.
#include <cstdint>

#include "importe.h"

namespace haberes {

struct liquidacion {
    importe asignacion;         // "001"
    importe jornadacompleta;    // "052", shown only as the sum jornadas
    importe prolongacion;
    importe jornadas;
    importe tareadiferenciada;  // "016"
    importe antiguedad;         // "010"
    std::uint8_t zonapct = 0;   // "078"
    importe zonaimporte;
    importe adicart23;          // "006"
    importe productividad;      // "014"
    importe incentivonacion;    // "084"
    importe cod113;             // "113"
    importe plusproductividad;  // "188"
    importe reajuste;           // "440", a deduction
    importe remunerativo;       // base of the deductions
    importe adicminimo;         // "172"
    bool conminimo = false;
    importe transportekm;       // "029"
    importe salfamhijo;         // "1001"
    importe salfamhijodisc;     // "1002"
    importe familianumerosa;    // "1003"
    importe salfamcony;         // "1010"
    importe desciosper;         // "505"
    importe descosplad;         // "508"
    importe descaportejub;      // "502"
    importe descley4035;        // "504"
    importe desculdep;          // "332"
    importe desccajacomp;       // "512"
    importe descseguro;         // "510"
    importe totalhaberes;
    importe totaldescuentos;
    importe liquido;
    double puntoshoras = 0;     // points figure of an hours category

    friend bool operator==(const liquidacion&, const liquidacion&) = default;
};

}  // namespace haberes
