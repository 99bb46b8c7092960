#pragma once
// The comparison on paper: a sheet made for printing, not a picture of the
// window. The teacher and the scale, every row and total with what was
// computed and paid, their difference and state, what is said first and
// every cause in full; printed through the receipt's printing path, over as
// many pages as it needs, a page ending only between rows or paragraphs.
#include <QString>
#include <QStringList>

#include "comparacion.h"
#include "paginarecibo.h"

class QWidget;

namespace hojacobrado {

// The sheet's title, also the name of its printout and PDF.
inline constexpr const char* titulo = "Comparación con lo cobrado";

// The state of a row as the window and the sheet say it.
QString textoestado(haberes::estado e);

// What the sheet shows besides the comparison.
struct encabezado {
    QString docente;  // as typed; none when blank
    QString escala;   // the scale's full name
    QString periodo;  // "Período: octubre de 2026"; none when the slip has no month
};

// Builds the sheet as the only child of `marco`, a widget never shown, and
// says what the receipt's printing path is to print of it.
paginarecibo::contenido armar(QWidget* marco, const haberes::comparacion& c, const encabezado& cabeza,
                              const QString& resumen, const QStringList& causas, char separador);

}  // namespace hojacobrado
