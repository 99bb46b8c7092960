// The printing measurement of bench/impresion: the receipt window with a
// position receipt, "Imprimir" clicked VECES times against the default printer
// (CUPS_SERVER and PRINTER say which). For each click: the time from the click
// until the window is back in its normal look with the job handed to CUPS, and
// the peak resident memory added meanwhile. Prints one line per click:
//   milliseconds KiB
// and exits with 1 if a printout failed.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include "haberes.h"
#include "recibosdeprueba.h"

namespace {

// One field of /proc/self/status, in KiB.
long estado(const std::string& campo) {
    std::ifstream archivo("/proc/self/status");
    std::string palabra;
    while (archivo >> palabra) {
        if (palabra == campo + ":") {
            long kib = 0;
            archivo >> kib;
            return kib;
        }
    }
    return -1;
}

// Starts the peak resident memory (VmHWM) again from the present one.
void reiniciarpico() { std::ofstream("/proc/self/clear_refs") << "5"; }

}  // namespace

int main(int argc, char* argv[]) {
    QApplication aplicacion(argc, argv);
    const int veces = argc > 1 ? std::atoi(argv[1]) : 5;
    Haberes ventana;
    ventana.ponerposicion("604", "3146", "0", "0", "0");
    ventana.mostrarrecibo(recibosdeprueba::decargo(11, {8, 9, 10}));
    if (!QTest::qWaitForWindowExposed(&ventana)) return 2;
    auto* imprimir = ventana.findChild<QPushButton*>("Imprimir");
    for (int i = 0; i < veces; ++i) {
        QCoreApplication::processEvents();
        reiniciarpico();
        const long antes = estado("VmRSS");
        QElapsedTimer reloj;
        reloj.start();
        QTest::mouseClick(imprimir, Qt::LeftButton);
        QCoreApplication::processEvents();
        const qint64 ms = reloj.elapsed();
        const long pico = estado("VmHWM");
        if (auto* aviso = ventana.findChild<QMessageBox*>("avisoimpresion")) {
            std::fprintf(stderr, "falló la impresión: %s\n", qPrintable(aviso->text()));
            return 1;
        }
        if (!imprimir->isVisible()) {
            std::fprintf(stderr, "la ventana no volvió a su aspecto normal\n");
            return 1;
        }
        std::printf("%lld %ld\n", static_cast<long long>(ms), pico - antes);
        std::fflush(stdout);
    }
    return 0;
}
