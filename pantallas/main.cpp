// The pay-slip simulator: opens the data-entry window; "Salir" ends it.
#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include "apariencia.h"
#include "escalas.h"
#include "icono.h"
#include "ingreso.h"
#include "leerescala.h"
#include "opciones.h"
#include "periodo.h"

int main(int argc, char* argv[]) {
    // --help, --version and a wrong command line need no window nor display.
    const pantallas::arranque pedido = pantallas::atenderopciones(argc, argv);
    if (pedido.salida) return *pedido.salida;
    QApplication aplicacion(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral("ar.simuladorhaberes.SimuladorHaberes"));
    QApplication::setWindowIcon(pantallas::iconoprograma());
    // The window's own face from the start, so that no other face is loaded and
    // measured before the controls get theirs.
    QApplication::setFont(apariencia::fuente(apariencia::familia::arial, 8.25));
    // The toolkit's own texts (the text boxes' context menu) in Spanish, when
    // its translations are installed.
    QTranslator textosqt;
    if (textosqt.load(QStringLiteral("qtbase_es"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&textosqt);
    // The scale in force this month, installed or built-in: the window starts
    // with it, as it starts on this month.
    haberes::escalasencontradas escalas = haberes::buscarescalas(haberes::carpetasdelentorno());
    const haberes::escalasalarial enuso = haberes::escaladelperiodo(escalas, haberes::periododehoy());
    pantallas::ingreso ventana(enuso);
    ventana.ponerescalas(std::move(escalas), enuso);
    QObject::connect(&ventana, &pantallas::ingreso::salir, &aplicacion,
                     [] { QCoreApplication::exit(0); });
    ventana.abrir();
    return aplicacion.exec();
}
