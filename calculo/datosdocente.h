#pragma once
// Every fact entered for one calculation, one field per entry, named after the
// control it comes from. Numeric entries are kept as the texts typed; the
// calculation reads them by the regional setting.
#include <cstdint>
#include <string>

namespace haberes {

enum class categoria { ninguna, cargo, horasmedio, horassup };

struct datosdocente {
    std::string Docente;
    // The month the slip pays, "2026-10"; empty when not given (the front ends
    // then take the current month). The calculation does not read it: it
    // chooses the scale and names the receipt.
    std::string periodo;
    haberes::categoria categoria = haberes::categoria::ninguna;

    // The chosen position, as the position dialog holds it ("cargo" only).
    std::string codigocargo;
    std::string cargox;
    std::string puntosbasicos;
    std::string punbas;   // 16-bit whole number
    std::string jorcom;   // 16-bit whole number
    std::string proljor;  // 16-bit whole number
    std::string tardif;   // an amount of points, read as an importe

    // Hours (the two hours categories only); reals.
    std::string numerohorasmed = "0";
    std::string numerohorassup = "0";
    std::string numhorascod06 = "0";
    std::string numhorasincen = "0";
    std::string numhorascod113 = "0";

    std::uint8_t antig = 0;  // seniority percent of the chosen band, 0 when none
    std::string porcantig;   // the percent as shown, e.g. "120 %"
    std::int16_t zona = -1;  // list index of the zone, -1 when none is chosen

    bool opincentivo = true;
    bool transporte = false;
    std::string cantkm = "0";  // 16-bit whole number, read only with transporte
    bool hijos = false;
    std::string cantidadhijos = "0";  // 0 to 255, read only with hijos
    bool hijosdisc = false;
    std::string cantidadhijosdisc = "0";  // 0 to 255, read only with hijosdisc
    bool conyuge = false;
    std::string dinasist = "0";  // days of absence, a real

    bool Iosper = false;
    bool Osplad = false;
    bool APORTEJUB = false;
    bool Ley4035 = false;
    bool ULDEP = false;
    bool cajacomp = false;
    bool Seguro3011 = false;
#ifdef HABERES_PRUEBA_FORMATO_NUEVO
    std::string Escuela;  // a fact only the test of the next format knows (pruebas_formatonuevo)
#endif
};

}  // namespace haberes
