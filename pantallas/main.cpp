// The pay-slip simulator: opens the data-entry window; "Salir" ends it.
#include <QApplication>

#include "ingreso.h"

int main(int argc, char* argv[]) {
    QApplication aplicacion(argc, argv);
    pantallas::ingreso ventana;
    QObject::connect(&ventana, &pantallas::ingreso::salir, &aplicacion,
                     [] { QCoreApplication::exit(0); });
    ventana.abrir();
    return aplicacion.exec();
}
