#pragma once
// One function per step of the calculation, each named after the field it
// fills. Each reads the facts and the fields filled by earlier steps and, when
// given a record, notes in it how its fields were obtained. Every value of
// the scale comes from the scale it is given. Below them, the step that fills
// each field and the order the steps run in, both checked while compiling.
#include <span>

#include "cuenta.h"
#include "datosleidos.h"
#include "escala.h"
#include "liquidacion.h"
#include "registro.h"

namespace haberes::pasos {

void asignacion(const escalasalarial& e, const datosleidos& d, liquidacion& l, registro* traza = nullptr);
void jornadas(const escalasalarial& e, const datosleidos& d, liquidacion& l, registro* traza = nullptr);
void tareadiferenciada(const escalasalarial& e, const datosleidos& d, liquidacion& l, registro* traza = nullptr);
void adicart23(const escalasalarial& e, const datosleidos& d, liquidacion& l, registro* traza = nullptr);
void incentivonacion(const escalasalarial& e, const datosleidos& d, liquidacion& l, registro* traza = nullptr);
void cod113(const escalasalarial& e, const datosleidos& d, liquidacion& l, registro* traza = nullptr);
void antiguedad(const escalasalarial& e, const datosleidos& d, liquidacion& l, registro* traza = nullptr);
void zona(const escalasalarial& e, const datosleidos& d, liquidacion& l, registro* traza = nullptr);
void productividad(const escalasalarial& e, const datosleidos& d, liquidacion& l, registro* traza = nullptr);
void plusproductividad(const escalasalarial& e, const datosleidos& d, liquidacion& l, registro* traza = nullptr);
void reajuste(const escalasalarial& e, const datosleidos& d, liquidacion& l, registro* traza = nullptr);
void remunerativo(const escalasalarial& e, const datosleidos& d, liquidacion& l, registro* traza = nullptr);
void adicminimo(const escalasalarial& e, const datosleidos& d, liquidacion& l, registro* traza = nullptr);
void transportekm(const escalasalarial& e, const datosleidos& d, liquidacion& l, registro* traza = nullptr);
void salfamhijo(const escalasalarial& e, const datosleidos& d, liquidacion& l, registro* traza = nullptr);
void salfamhijodisc(const escalasalarial& e, const datosleidos& d, liquidacion& l, registro* traza = nullptr);
void familianumerosa(const escalasalarial& e, const datosleidos& d, liquidacion& l, registro* traza = nullptr);
void salfamcony(const escalasalarial& e, const datosleidos& d, liquidacion& l, registro* traza = nullptr);
void descuentos(const escalasalarial& e, const datosleidos& d, liquidacion& l, registro* traza = nullptr);
void totales(const escalasalarial& e, const datosleidos& d, liquidacion& l, registro* traza = nullptr);

using paso = void (*)(const escalasalarial&, const datosleidos&, liquidacion&, registro*);

// The steps by name. The checks below work on these names, not on the
// functions' addresses: a compiler need not treat the comparison of two
// functions' addresses as a constant (GCC does not, under the sanitizers).
enum class etapa : unsigned char {
    asignacion,
    jornadas,
    tareadiferenciada,
    adicart23,
    incentivonacion,
    cod113,
    antiguedad,
    zona,
    productividad,
    plusproductividad,
    reajuste,
    remunerativo,
    adicminimo,
    transportekm,
    salfamhijo,
    salfamhijodisc,
    familianumerosa,
    salfamcony,
    descuentos,
    totales,
};

// The function of each step. A step added to `etapa` does not compile until
// its function is named here (-Wswitch, an error in every build of the tests).
constexpr paso funcionde(etapa p) {
    switch (p) {
        case etapa::asignacion: return asignacion;
        case etapa::jornadas: return jornadas;
        case etapa::tareadiferenciada: return tareadiferenciada;
        case etapa::adicart23: return adicart23;
        case etapa::incentivonacion: return incentivonacion;
        case etapa::cod113: return cod113;
        case etapa::antiguedad: return antiguedad;
        case etapa::zona: return zona;
        case etapa::productividad: return productividad;
        case etapa::plusproductividad: return plusproductividad;
        case etapa::reajuste: return reajuste;
        case etapa::remunerativo: return remunerativo;
        case etapa::adicminimo: return adicminimo;
        case etapa::transportekm: return transportekm;
        case etapa::salfamhijo: return salfamhijo;
        case etapa::salfamhijodisc: return salfamhijodisc;
        case etapa::familianumerosa: return familianumerosa;
        case etapa::salfamcony: return salfamcony;
        case etapa::descuentos: return descuentos;
        case etapa::totales: return totales;
    }
    return nullptr;  // no step comes here: the switch names each one
}

// The step that fills each field. A field added to `campo` does not compile
// until its step is named here: there is no `default`, and -Wswitch (an error
// in every build of the tests) names the field left out.
constexpr etapa pasode(campo c) {
    switch (c) {
        case campo::asignacion: return etapa::asignacion;
        case campo::jornadacompleta:
        case campo::prolongacion:
        case campo::jornadas: return etapa::jornadas;
        case campo::tareadiferenciada: return etapa::tareadiferenciada;
        case campo::antiguedad: return etapa::antiguedad;
        case campo::zonaimporte: return etapa::zona;
        case campo::adicart23: return etapa::adicart23;
        case campo::productividad: return etapa::productividad;
        case campo::incentivonacion: return etapa::incentivonacion;
        case campo::cod113: return etapa::cod113;
        case campo::plusproductividad: return etapa::plusproductividad;
        case campo::reajuste: return etapa::reajuste;
        case campo::remunerativo: return etapa::remunerativo;
        case campo::adicminimo: return etapa::adicminimo;
        case campo::transportekm: return etapa::transportekm;
        case campo::salfamhijo: return etapa::salfamhijo;
        case campo::salfamhijodisc: return etapa::salfamhijodisc;
        case campo::familianumerosa: return etapa::familianumerosa;
        case campo::salfamcony: return etapa::salfamcony;
        case campo::desciosper:
        case campo::descosplad:
        case campo::descaportejub:
        case campo::descley4035:
        case campo::desculdep:
        case campo::desccajacomp:
        case campo::descseguro: return etapa::descuentos;
        case campo::totalhaberes:
        case campo::totaldescuentos:
        case campo::liquido: return etapa::totales;
    }
    return etapa::totales;  // no field comes here: the switch names each one
}

// The order the steps run in: each after the steps whose fields it reads.
inline constexpr etapa orden[] = {
    etapa::asignacion, etapa::jornadas, etapa::tareadiferenciada, etapa::adicart23,
    etapa::incentivonacion, etapa::cod113, etapa::antiguedad, etapa::zona, etapa::productividad,
    etapa::plusproductividad, etapa::reajuste, etapa::remunerativo, etapa::adicminimo,
    etapa::transportekm, etapa::salfamhijo, etapa::salfamhijodisc, etapa::familianumerosa,
    etapa::salfamcony, etapa::descuentos, etapa::totales,
};

// The place of a step in `orden`; -1 when it has none.
constexpr int lugarde(etapa p) {
    for (std::size_t i = 0; i < std::size(orden); ++i)
        if (orden[i] == p) return static_cast<int>(i);
    return -1;
}

// The fields a deduction is levied on, by the kind of its base. A kind added
// to escala::basedescuento does not compile until its fields are named here.
inline constexpr termino baseremunerativo[] = {campo::remunerativo};
inline constexpr termino baseremunerativoeincentivo[] = {campo::remunerativo, campo::incentivonacion};
constexpr std::span<const termino> basede(escala::basedescuento b) {
    switch (b) {
        case escala::basedescuento::remunerativo: return baseremunerativo;
        case escala::basedescuento::remunerativoeincentivo: return baseremunerativoeincentivo;
    }
    return {};  // no kind comes here: the switch names each one
}

// Every field has its step in the run order, each step once: a step written
// and left out of `orden` would leave its field at $ 0 on every receipt.
constexpr bool cadacampoensulugar() {
    for (int c = 0; c < cantidadcampos; ++c)
        if (lugarde(pasode(static_cast<campo>(c))) < 0) return false;
    for (std::size_t i = 0; i < std::size(orden); ++i) {
        if (lugarde(orden[i]) != static_cast<int>(i)) return false;  // twice in the order
        bool llena = false;
        for (int c = 0; c < cantidadcampos; ++c) llena = llena || pasode(static_cast<campo>(c)) == orden[i];
        if (!llena) return false;
    }
    return true;
}
static_assert(cadacampoensulugar(),
              "cada campo de la liquidación debe tener su paso (pasode) en el orden de cálculo (`orden`), una vez");

// Each deduction runs after the fields of its base are computed.
constexpr bool basesantesdelosdescuentos() {
    for (const escala::descuento& d : escala::descuentos)
        for (const termino& t : basede(d.base))
            if (lugarde(pasode(t.campo)) >= lugarde(pasode(d.destino))) return false;
    return true;
}
static_assert(basesantesdelosdescuentos(),
              "un descuento se calcula antes que un campo de su base: cambie el orden de cálculo (`orden`)");

}  // namespace haberes::pasos
