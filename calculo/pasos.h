#pragma once
// One function per step of the calculation, each named after the field it
// fills. Each reads the facts and the fields filled by earlier steps and, when
// given a record, notes in it how its fields were obtained. Every value of
// the scale comes from the scale it is given.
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

}  // namespace haberes::pasos
