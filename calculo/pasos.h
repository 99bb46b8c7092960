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

// The step that fills each field. A field added to `campo` does not compile
// until its step is named here: there is no `default`, and -Wswitch (an error
// in every build of the tests) names the field left out.
constexpr paso pasode(campo c) {
    switch (c) {
        case campo::asignacion: return asignacion;
        case campo::jornadacompleta:
        case campo::prolongacion:
        case campo::jornadas: return jornadas;
        case campo::tareadiferenciada: return tareadiferenciada;
        case campo::antiguedad: return antiguedad;
        case campo::zonaimporte: return zona;
        case campo::adicart23: return adicart23;
        case campo::productividad: return productividad;
        case campo::incentivonacion: return incentivonacion;
        case campo::cod113: return cod113;
        case campo::plusproductividad: return plusproductividad;
        case campo::reajuste: return reajuste;
        case campo::remunerativo: return remunerativo;
        case campo::adicminimo: return adicminimo;
        case campo::transportekm: return transportekm;
        case campo::salfamhijo: return salfamhijo;
        case campo::salfamhijodisc: return salfamhijodisc;
        case campo::familianumerosa: return familianumerosa;
        case campo::salfamcony: return salfamcony;
        case campo::desciosper:
        case campo::descosplad:
        case campo::descaportejub:
        case campo::descley4035:
        case campo::desculdep:
        case campo::desccajacomp:
        case campo::descseguro: return descuentos;
        case campo::totalhaberes:
        case campo::totaldescuentos:
        case campo::liquido: return totales;
    }
    return nullptr;  // no field comes here: the switch names each one
}

// The order the steps run in: each after the steps whose fields it reads.
inline constexpr paso orden[] = {
    asignacion, jornadas, tareadiferenciada, adicart23, incentivonacion, cod113, antiguedad, zona,
    productividad, plusproductividad, reajuste, remunerativo, adicminimo, transportekm, salfamhijo,
    salfamhijodisc, familianumerosa, salfamcony, descuentos, totales,
};

// The place of a step in `orden`; -1 when it has none.
constexpr int lugarde(paso p) {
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
