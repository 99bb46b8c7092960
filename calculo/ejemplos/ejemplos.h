#pragma once
// Example slips shared by the tests and benchmarks of every layer (calculation,
// receipt, liquidar-haberes, windows): the facts of each, the same facts as a
// JSON line for liquidar-haberes, and what its receipt shows under a decimal
// comma. Each is named by what it holds.
#include <cstdint>
#include <string>

#include "datosdocente.h"
#include "leerescala.h"

namespace ejemplos {

// Every example here and every boundary case of the tests was worked out on
// the built-in scale ("Escala de referencia", vigente desde 2008-01-01, the
// file escalas/escala-referencia.toml). Tests pass it explicitly, so a new
// default scale cannot change what they mean.
inline const haberes::escalasalarial& escala() { return haberes::escalaincluida(); }

// A scale for the tests only: the built-in one with the point at $ 0,6, the km
// at $ 0,2 and IOSPER at 5 % ("Escala de prueba", vigente desde 2030-05-01).
inline const haberes::escalasalarial& escaladeprueba() {
    static const haberes::escalasalarial e = haberes::leerarchivoescala(HABERES_ESCALA_PRUEBA);
    return e;
}

// The names a slip shows for a seniority band (by its percent) and for a zone
// (by its index), as the examples' scale gives them: a test that expects a
// band's or a zone's name takes it from there.
inline std::string banda(std::uint8_t antig) {
    const haberes::escala::banda* b = haberes::escala::bandade(escala(), antig);
    return b != nullptr ? b->leyenda : "(ninguna banda de " + std::to_string(antig) + " %)";
}
inline std::string zona(int indice) {
    const haberes::escala::zona* z = haberes::escala::zonade(escala(), indice);
    return z != nullptr ? z->nombre : "(ninguna zona " + std::to_string(indice) + ")";
}

struct ejemplo {
    const char* nombre;             // what it holds, for failure messages
    haberes::datosdocente datos;    // numbers typed with a decimal comma
    std::string json;               // the same facts for liquidar-haberes
    std::string filas;              // the receipt's codes, from the top
    std::string thaberes, tdescuentos, liquido;  // the totals' texts
};

// A catalogue position as the position dialog hands it on, with no supplement
// points, for the teacher of every example.
inline haberes::datosdocente posicion(const char* codigo, const char* nombre, const char* puntos) {
    haberes::datosdocente d;
    d.Docente = "Perez Ana";
    d.categoria = haberes::categoria::cargo;
    d.codigocargo = codigo;
    d.cargox = nombre;
    d.puntosbasicos = d.punbas = puntos;
    d.jorcom = d.proljor = d.tardif = "0";
    return d;
}

// Position 604 " ASESOR PEDAGOGICO" (3146 points), "Entre 5 y 7 años" (30 %),
// zone "Desfavorable" (2), incentive, IOSPER, pension contribution and ULDEP.
inline ejemplo cargo604() {
    haberes::datosdocente d = posicion("604", " ASESOR PEDAGOGICO", "3146");
    d.antig = 30;
    d.porcantig = "30 %";
    d.zona = 2;
    d.Iosper = d.APORTEJUB = d.ULDEP = true;
    return {"cargo 604, 30 %, zona 2", d,
            R"({"Docente":"Perez Ana","categoria":"cargo","codigo":"604","antig":30,"porcantig":"30 %",)"
            R"("zona":2,"Iosper":true,"APORTEJUB":true,"ULDEP":true})",
            "001 010 078 006 014 084 113 188 505 502 332", "$ 3042,6741", "$ 597,0616",
            "$ 2445,6125"};
}

// Position 750 " BIBLIOTECARIO" (971 points), no seniority band, no zone,
// incentive, two children, spouse, IOSPER and pension contribution: the
// minimum supplement applies.
inline ejemplo cargo750hijos() {
    haberes::datosdocente d = posicion("750", " BIBLIOTECARIO", "971");
    d.jorcom = d.proljor = d.tardif = "0";
    d.hijos = true;
    d.cantidadhijos = "2";
    d.conyuge = true;
    d.Iosper = d.APORTEJUB = true;
    return {"cargo 750 (971 puntos), 2 hijos, cónyuge", d,
            R"({"Docente":"Perez Ana","categoria":"cargo","codigo":"750","hijos":true,)"
            R"("cantidadhijos":"2","conyuge":true,"Iosper":true,"APORTEJUB":true})",
            "001 006 014 084 113 188 172 1001 1010 505 502", "$ 1391,4009", "$ 113,9791",
            "$ 1277,4218"};
}

// 7,5 secondary-level hours with 25 code-06 hours (capped at 20), 31
// incentive hours (capped at 30) and 10 code-113 hours; 15 %, zone 1, two
// days of absence, IOSPER and pension contribution.
inline ejemplo horasmedio7coma5() {
    haberes::datosdocente d;
    d.Docente = "Perez Ana";
    d.categoria = haberes::categoria::horasmedio;
    d.numerohorasmed = "7,5";
    d.numhorascod06 = "25";
    d.numhorasincen = "31";
    d.numhorascod113 = "10";
    d.antig = 15;
    d.porcantig = "15 %";
    d.zona = 1;
    d.dinasist = "2";
    d.Iosper = d.APORTEJUB = true;
    return {"7,5 horas de nivel medio, 15 %, zona 1, 2 días de inasistencia", d,
            R"({"Docente":"Perez Ana","categoria":"horasmedio","numerohorasmed":"7,5",)"
            R"("numhorascod06":"25","numhorasincen":"31","numhorascod113":"10","antig":15,)"
            R"("porcantig":"15 %","zona":1,"dinasist":"2","Iosper":true,"APORTEJUB":true})",
            "001 010 078 006 014 084 113 188 440 505 502", "$ 834,727", "$ 113,3371",
            "$ 721,3899"};
}

// The longest receipt, every row that can show at once: 971 points with jornada completa,
// prolongación and tarea diferenciada, 15 %, zone 2, travel, a child, two
// children with a disability, spouse, one day of absence and every
// deduction; the minimum supplement applies.
inline ejemplo maslargo() {
    haberes::datosdocente d = posicion("750", " BIBLIOTECARIO", "971");
    d.jorcom = "155";
    d.proljor = "300";
    d.tardif = "17";
    d.antig = 15;
    d.porcantig = "15 %";
    d.zona = 2;
    d.transporte = true;
    d.cantkm = "10";
    d.hijos = d.hijosdisc = d.conyuge = true;
    d.cantidadhijos = "1";
    d.cantidadhijosdisc = "2";
    d.dinasist = "1";
    d.Iosper = d.Osplad = d.APORTEJUB = d.Ley4035 = d.ULDEP = d.cajacomp = d.Seguro3011 = true;
    return {"el recibo más largo", d,
            R"({"Docente":"Perez Ana","categoria":"cargo","codigo":"750","jorcom":"155",)"
            R"("proljor":"300","tardif":"17","antig":15,"porcantig":"15 %","zona":2,)"
            R"("transporte":true,"cantkm":"10","hijos":true,"cantidadhijos":"1","hijosdisc":true,)"
            R"("cantidadhijosdisc":"2","conyuge":true,"dinasist":"1","Iosper":true,"Osplad":true,)"
            R"("APORTEJUB":true,"Ley4035":true,"ULDEP":true,"cajacomp":true,"Seguro3011":true})",
            "001 052 052 016 010 078 006 014 084 113 188 172 029 1001 1002 1003 1010 440 505 508 "
            "502 504 332 512 510",
            "$ 2503,2979", "$ 430,4642", "$ 2072,8337"};
}

// Bare facts for a case of a table: a position with its points and nothing
// else, hours of one level, and facts changed by a function.
inline haberes::datosdocente cargo(const char* punbas, const char* jorcom = "0", const char* proljor = "0",
                                   const char* tardif = "0") {
    haberes::datosdocente d;
    d.categoria = haberes::categoria::cargo;
    d.punbas = punbas;
    d.jorcom = jorcom;
    d.proljor = proljor;
    d.tardif = tardif;
    return d;
}

inline haberes::datosdocente horas(haberes::categoria c, const char* cuantas) {
    haberes::datosdocente d;
    d.categoria = c;
    (c == haberes::categoria::horasmedio ? d.numerohorasmed : d.numerohorassup) = cuantas;
    return d;
}

inline haberes::datosdocente con(haberes::datosdocente d, void (*cambio)(haberes::datosdocente&)) {
    cambio(d);
    return d;
}

}  // namespace ejemplos
