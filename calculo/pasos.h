#pragma once
// One function per step of the calculation, each named after the field it
// fills. Each reads the facts and the fields filled by earlier steps and, when
// given a record, notes in it how its fields were obtained.
#include "datosleidos.h"
#include "liquidacion.h"
#include "registro.h"

namespace haberes::pasos {

void asignacion(const datosleidos& d, liquidacion& l, registro* traza = nullptr);
void jornadas(const datosleidos& d, liquidacion& l, registro* traza = nullptr);
void tareadiferenciada(const datosleidos& d, liquidacion& l, registro* traza = nullptr);
void adicart23(const datosleidos& d, liquidacion& l, registro* traza = nullptr);
void incentivonacion(const datosleidos& d, liquidacion& l, registro* traza = nullptr);
void cod113(const datosleidos& d, liquidacion& l, registro* traza = nullptr);
void antiguedad(const datosleidos& d, liquidacion& l, registro* traza = nullptr);
void zona(const datosleidos& d, liquidacion& l, registro* traza = nullptr);
void productividad(const datosleidos& d, liquidacion& l, registro* traza = nullptr);
void plusproductividad(const datosleidos& d, liquidacion& l, registro* traza = nullptr);
void reajuste(const datosleidos& d, liquidacion& l, registro* traza = nullptr);
void remunerativo(const datosleidos& d, liquidacion& l, registro* traza = nullptr);
void adicminimo(const datosleidos& d, liquidacion& l, registro* traza = nullptr);
void transportekm(const datosleidos& d, liquidacion& l, registro* traza = nullptr);
void salfamhijo(const datosleidos& d, liquidacion& l, registro* traza = nullptr);
void salfamhijodisc(const datosleidos& d, liquidacion& l, registro* traza = nullptr);
void familianumerosa(const datosleidos& d, liquidacion& l, registro* traza = nullptr);
void salfamcony(const datosleidos& d, liquidacion& l, registro* traza = nullptr);
void descuentos(const datosleidos& d, liquidacion& l, registro* traza = nullptr);
void totales(const datosleidos& d, liquidacion& l, registro* traza = nullptr);

}  // namespace haberes::pasos
