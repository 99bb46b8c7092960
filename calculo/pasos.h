#pragma once
// One function per step of the calculation, each named after the field it
// fills. Each reads the facts and the fields filled by earlier steps.
#include "datosleidos.h"
#include "liquidacion.h"

namespace haberes::pasos {

void asignacion(const datosleidos& d, liquidacion& l);
void jornadas(const datosleidos& d, liquidacion& l);
void tareadiferenciada(const datosleidos& d, liquidacion& l);
void adicart23(const datosleidos& d, liquidacion& l);
void incentivonacion(const datosleidos& d, liquidacion& l);
void cod113(const datosleidos& d, liquidacion& l);
void antiguedad(const datosleidos& d, liquidacion& l);
void zona(const datosleidos& d, liquidacion& l);
void productividad(const datosleidos& d, liquidacion& l);
void plusproductividad(const datosleidos& d, liquidacion& l);
void reajuste(const datosleidos& d, liquidacion& l);
void remunerativo(const datosleidos& d, liquidacion& l);
void adicminimo(const datosleidos& d, liquidacion& l);
void transportekm(const datosleidos& d, liquidacion& l);
void salfamhijo(const datosleidos& d, liquidacion& l);
void salfamhijodisc(const datosleidos& d, liquidacion& l);
void familianumerosa(const datosleidos& d, liquidacion& l);
void salfamcony(const datosleidos& d, liquidacion& l);
void descuentos(const datosleidos& d, liquidacion& l);
void totales(const datosleidos& d, liquidacion& l);

}  // namespace haberes::pasos
