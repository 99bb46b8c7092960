#pragma once
// Lines of the sheet: thin filled widgets in the window-text colour, placed by
// their end points in twips and centred on them across their thickness.
class QString;
class QWidget;

namespace lineas {

QWidget* nueva(QWidget* padre, const QString& nombre);

void horizontal(QWidget* linea, int desde, int hasta, int y, int grosor = 1);
void vertical(QWidget* linea, int x, int desde, int hasta, int grosor = 1);

}  // namespace lineas
