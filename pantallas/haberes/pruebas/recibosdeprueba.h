#pragma once
// Receipts made by hand for the window tests: rows numbered in their texts so
// a failure names the row it is about.
#include <algorithm>
#include <initializer_list>

#include <QString>

#include "recibo.h"

namespace recibosdeprueba {

// A position receipt of `usados` rows; the rows listed in `descuentos` carry a
// deduction, every other row an earnings amount.
inline haberes::recibo decargo(int usados, std::initializer_list<int> descuentos = {}) {
    haberes::recibo r;
    r.usados = usados;
    r.docente = "Docente de prueba";
    r.titulonumcargo = "Código del cargo";
    r.numcargo = "604";
    r.punbasicos = "3146";
    r.carsel = " ASESOR PEDAGOGICO";
    r.muestrapuntos = true;
    r.proljor = "10";
    r.jorcom = "20";
    r.tardif = "30";
    r.thaberes = "$ 3042,6741";
    r.tdescuentos = "$ 597,0616";
    r.liquido = "$ 2445,6125";
    for (int i = 0; i < usados; ++i) {
        haberes::renglon& f = r.renglones[i];
        f.cod = QString::number(100 + i).toStdString();
        f.cantidad = QString::number(i).toStdString();
        f.descripcion = QStringLiteral("Renglón %1").arg(i).toStdString();
        const std::string monto = QStringLiteral("$ %1,25").arg(10 * (i + 1)).toStdString();
        if (std::find(descuentos.begin(), descuentos.end(), i) != descuentos.end())
            f.descuento = monto;
        else
            f.haber = monto;
    }
    return r;
}

inline haberes::recibo dehoras(int usados) {
    haberes::recibo r = decargo(usados);
    r.titulonumcargo = "Cantidad de horas";
    r.numcargo = "12";
    r.punbasicos = "776,4";
    r.carsel = "Horas de nivel medio";
    r.muestrapuntos = false;
    r.proljor = r.jorcom = r.tardif = "";
    return r;
}

}  // namespace recibosdeprueba
