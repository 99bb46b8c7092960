// "Imprimir" for real: against the private CUPS scheduler started by CTest
// (queue "prueba" writes a PDF file, queue "rechaza" refuses every job), with
// that scheduler stopped, and with no scheduler at all. Each case runs as its
// own CTest test with its own CUPS_SERVER and PRINTER.
#include <csignal>

#include <QCursor>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include "clicsencola.h"
#include "disenohaberes.h"
#include "haberes.h"
#include "hojaimpresa.h"
#include "impresion.h"
#include "paginarecibo.h"
#include "recibosdeprueba.h"

namespace {

using hojaimpresa::correr;
using hojaimpresa::esperamaxima;

template <typename T = QWidget>
T* control(QWidget* ventana, const QString& nombre) {
    T* c = ventana->findChild<T*>(nombre);
    if (!c) qFatal("no existe el control %s", qPrintable(nombre));
    return c;
}

QMessageBox* aviso(QWidget* ventana) { return ventana->findChild<QMessageBox*>("avisoimpresion"); }

int avisosvisibles(QWidget* ventana) {
    int n = 0;
    for (QMessageBox* m : ventana->findChildren<QMessageBox*>("avisoimpresion")) n += m->isVisible();
    return n;
}

// Puts `mientras` around the drawing of the page: it runs while the window is
// in its print look, then the page is drawn as usual. The usual drawing comes
// back when the returned guard ends.
auto durantelaimpresion(std::function<void()> mientras) {
    const auto usual = paginarecibo::dibujar;
    paginarecibo::dibujar = [usual, mientras](QWidget& v, QPainter& p, const QRect& zona) {
        mientras();
        return usual(v, p, zona);
    };
    return qScopeGuard([usual] { paginarecibo::dibujar = usual; });
}

// Grey points darker than `claridad` in a part of an image: the letters of a
// watermark box, whose words are grey on white.
int puntosgrises(const QImage& imagen, const QRect& zona, int claridad) {
    int n = 0;
    for (int y = zona.top(); y <= zona.bottom(); ++y)
        for (int x = zona.left(); x <= zona.right(); ++x) {
            const QColor c = imagen.pixelColor(x, y);
            n += std::abs(c.red() - c.green()) < 16 && std::abs(c.green() - c.blue()) < 16 &&
                 c.lightness() < claridad;
        }
    return n;
}

// The CUPS scheduler of the printing tests, stopped while it lives (as a hung
// print service is) and let go on afterwards.
class cupsdetenido {
public:
    cupsdetenido() {
        QFile archivo(QFileInfo(qEnvironmentVariable("CUPS_SERVER")).absolutePath() + "/cupsd.pid");
        if (archivo.open(QIODevice::ReadOnly)) pid = archivo.readAll().trimmed().toInt();
        if (pid > 0 && ::kill(pid, SIGSTOP) != 0) pid = 0;
    }
    ~cupsdetenido() {
        if (pid > 0) ::kill(pid, SIGCONT);
    }
    bool detenido() const { return pid > 0; }

private:
    int pid = 0;
};

}  // namespace

class PruebaImpresion : public QObject {
    Q_OBJECT

    QPointer<Haberes> ventana;
    QTemporaryDir carpeta;

    void mostrada() {
        ventana = new Haberes;
        ventana->ponerposicion("604", "3146", "0", "0", "0");
        ventana->mostrarrecibo(recibosdeprueba::decargo(8, {6, 7}));
        QVERIFY(QTest::qWaitForWindowActive(ventana));
        QTest::keyClick(control(ventana, "movedor"), Qt::Key_Down);
    }

    void imprimir() { QTest::mouseClick(control(ventana, "Imprimir"), Qt::LeftButton); }

    // After "Imprimir" the window looks exactly as before it.
    void verificarrestaurada() {
        for (const char* c : {"Volver", "Imprimir", "Salir", "Text1"})
            QVERIFY2(control(ventana, c)->isVisible(), c);
        for (const char* c : {"Text2", "Text3", "Text4", "Text5", "Text6", "Text7", "Text8", "Text9"})
            QVERIFY2(control(ventana, c)->isHidden(), c);
        QCOMPARE(ventana->palette().color(QPalette::Window), QColor(0x00FFFF));
        QCOMPARE(control(ventana, "sosten")->palette().color(QPalette::Window), QColor(0x00FFFF));
        QCOMPARE(control<QScrollBar>(ventana, "movedor")->value(), 100);
        QVERIFY(ventana->isVisible());
        QVERIFY(ventana->isEnabled());
        // Hiding the pressed button must not have passed the focus to a text
        // box, which would print (and stay) with its text selected.
        for (QLineEdit* caja : ventana->findChildren<QLineEdit*>())
            QVERIFY2(!(caja->hasFocus() && caja->hasSelectedText()), qPrintable(caja->objectName()));
    }

    // The printed image: one page holding the window's image in its print
    // look: white where the window is cyan, no yellow buttons, and the
    // receipt's dark lines and letters.
    void verificarpdf(const QString& ruta) {
        // Drawn as vectors: the texts are text in the file.
        const QString textos = correr("pdftotext", {ruta, "-"});
        for (const char* t : {"Recibo de sueldos de:", "Docente de prueba", "Total Haberes", "ULDEP"})
            QVERIFY2(textos.contains(QString::fromUtf8(t)), qPrintable(ruta + ": falta el texto " + t + "\n" + textos));
        const auto hoja = hojaimpresa::leer(ruta, carpeta.filePath("pagina"), 30, 80);
        QVERIFY2(hoja.unapagina, qPrintable(ruta + ":\n" + hoja.info));
        QVERIFY2(hoja.leida, qPrintable(ruta + ": no se pudo leer la página"));
        QVERIFY2(hoja.cian == 0 && hoja.amarillo == 0 && hoja.oscuro > 60,
                 qPrintable(QStringLiteral("%1: %2 puntos cian, %3 amarillos, %4 oscuros")
                                .arg(ruta).arg(hoja.cian).arg(hoja.amarillo).arg(hoja.oscuro)));
    }

    // The failure is told without blocking, and the same image is saved as a
    // PDF where the user says.
    void verificarfalla(const QString& motivo) {
        QMessageBox* mensaje = aviso(ventana);
        QVERIFY2(mensaje, "no se avisó la falla");
        QVERIFY(mensaje->isVisible());
        QCOMPARE(mensaje->windowModality(), Qt::NonModal);
        QVERIFY2(mensaje->text().contains(motivo), qPrintable(mensaje->text()));
        const QString ruta = carpeta.filePath("guardado.pdf");
        int preguntas = 0;
        impresion::pedirarchivopdf = [&](QWidget*) {
            ++preguntas;
            return ruta;
        };
        QTest::mouseClick(mensaje->findChild<QPushButton*>("guardarpdf"), Qt::LeftButton);
        QTRY_COMPARE(preguntas, 1);
        QVERIFY2(QFileInfo(ruta).size() > 0, qPrintable(ruta));
        verificarpdf(ruta);
    }

private slots:
    void cleanup() { delete ventana; }

    void imprimeEnLaCola() {
        const QString salida = qEnvironmentVariable("HABERES_SALIDA_IMPRESION");
        QVERIFY2(!salida.isEmpty(), "falta HABERES_SALIDA_IMPRESION (se corre desde CTest)");
        QFile::remove(salida);
        const int antes = hojaimpresa::trabajosterminados();
        mostrada();
        imprimir();
        verificarrestaurada();
        QVERIFY2(!aviso(ventana), qPrintable(aviso(ventana) ? aviso(ventana)->text() : QString()));
        QTRY_VERIFY_WITH_TIMEOUT(
            hojaimpresa::trabajosterminados() > antes,
            esperamaxima);
        QVERIFY2(QFileInfo(salida).size() > 0, qPrintable(salida));
        verificarpdf(salida);
    }

    void colaQueRechaza() {
        QCOMPARE(qEnvironmentVariable("PRINTER"), QStringLiteral("rechaza"));
        mostrada();
        imprimir();
        verificarrestaurada();
        verificarfalla(QStringLiteral(
            "La impresora «rechaza» rechazó el trabajo (la impresora no está aceptando trabajos)"));
    }

    void sinImpresora() {
        mostrada();
        imprimir();
        verificarrestaurada();
        verificarfalla(QStringLiteral("No hay una impresora predeterminada"));
        verificarrestaurada();
    }

    // A print service that takes the connection and never answers: within 10
    // seconds the user is told that it does not answer and may save the PDF,
    // which does not ask the stopped service again.
    void cupsQueNoResponde() {
        mostrada();
        QElapsedTimer reloj;
        {
            const cupsdetenido cups;
            QVERIFY2(cups.detenido(), "no se pudo detener el planificador de CUPS de prueba");
            reloj.start();
            imprimir();
            QVERIFY2(reloj.elapsed() < 10000, qPrintable(QStringLiteral("%1 ms").arg(reloj.elapsed())));
            verificarrestaurada();
            verificarfalla(QStringLiteral("El servicio de impresión no responde"));
            QVERIFY2(reloj.elapsed() < 10000, qPrintable(QStringLiteral("%1 ms con el PDF").arg(reloj.elapsed())));
        }
    }

    // A page that cannot be drawn is not sent: nothing goes to the printer,
    // the user is told, and there is no blank PDF to offer.
    void hojaQueNoSeDibuja() {
        const int antes = hojaimpresa::trabajosterminados();
        const auto usual = paginarecibo::dibujar;
        paginarecibo::dibujar = [](QWidget&, QPainter&, const QRect&) { return false; };
        const auto devolver = qScopeGuard([usual] { paginarecibo::dibujar = usual; });
        mostrada();
        imprimir();
        verificarrestaurada();
        QMessageBox* mensaje = aviso(ventana);
        QVERIFY2(mensaje && mensaje->isVisible(), "no se avisó la falla");
        QVERIFY2(mensaje->text().contains("No se pudo preparar la hoja del recibo"),
                 qPrintable(mensaje->text()));
        QVERIFY(!mensaje->findChild<QPushButton*>("guardarpdf")->isVisible());
        QTest::qWait(1000);
        QCOMPARE(hojaimpresa::trabajosterminados(), antes);
        QCOMPARE(QString(correr("lpstat", {"-o", "prueba"})), QString());
    }

    // While the page is made the window shows the print look as printed:
    // white, no buttons, each watermark box with its word; the busy cursor.
    void aspectoMientrasImprime() {
        mostrada();
        QImage pantalla;
        const QCursor* cursor = nullptr;
        const auto devolver = durantelaimpresion([&] {
            pantalla = ventana->screen()->grabWindow(ventana->winId()).toImage();
            cursor = QGuiApplication::overrideCursor();
        });
        imprimir();
        QVERIFY2(cursor && cursor->shape() == Qt::WaitCursor, "sin cursor de espera");
        QVERIFY(!QGuiApplication::overrideCursor());
        QVERIFY(!pantalla.isNull());
        for (const char* nombre : {"Text3", "Text2", "Text5", "Text4", "Text7", "Text9", "Text6", "Text8"}) {
            const QRect caja = control(ventana, nombre)->geometry();
            // #E0E0E0, the lightest watermark grey, is darker than 240.
            QVERIFY2(puntosgrises(pantalla, caja, 240) > 10,
                     qPrintable(QStringLiteral("%1 se ve vacía en pantalla").arg(nombre)));
            QCOMPARE(pantalla.pixelColor(caja.topLeft()), QColor(Qt::white));
        }
        QCOMPARE(pantalla.pixelColor(control(ventana, "Imprimir")->geometry().center()), QColor(Qt::white));
    }

    // Clicks and keys made while printing reach no window, now or later: the
    // queued clicks on "Imprimir" print nothing more, a click on another window
    // of the program does nothing; afterwards that window works again.
    void entradaMientrasImprime() {
        mostrada();
        QPushButton otra(QStringLiteral("Otra ventana"));
        int pulsaciones = 0;
        connect(&otra, &QPushButton::clicked, [&] { ++pulsaciones; });
        otra.show();
        QVERIFY(QTest::qWaitForWindowExposed(&otra));
        int impresiones = 0;
        auto* Imprimir = control(ventana, "Imprimir");
        const auto devolver = durantelaimpresion([&] {
            ++impresiones;
            QTest::mouseClick(&otra, Qt::LeftButton);
            QTest::keyClick(&otra, Qt::Key_Space);
            clicsencola::encolar(Imprimir, 2);
            QCoreApplication::postEvent(ventana, new QCloseEvent);
        });
        imprimir();
        QCoreApplication::processEvents();
        QCOMPARE(impresiones, 1);
        QCOMPARE(pulsaciones, 0);
        QVERIFY(ventana);
        verificarrestaurada();
        QTest::mouseClick(&otra, Qt::LeftButton);
        QCOMPARE(pulsaciones, 1);
    }

    // A second failure while the first one's message is shown reuses it.
    void unSoloAviso() {
        mostrada();
        for (int i = 0; i < 3; ++i) {
            imprimir();
            QCOMPARE(avisosvisibles(ventana), 1);
        }
        QVERIFY(aviso(ventana)->text().contains("No hay una impresora predeterminada"));
    }

    // The designed width of the client area fills the width between the margins
    // whatever the window's size; a taller window prints more of the sheet,
    // never past the lower margin.
    void escalaFija() {
        mostrada();
        ventana->mostrarrecibo(recibosdeprueba::decargo(25, {20, 21}));
        const paginarecibo::hoja a4 = paginarecibo::hojacomun();
        struct medida {
            QRect oscuro;  // the lines and letters
            QRect tinta;   // anything not white
            QSize pagina;
        };
        constexpr int ppp = 50;
        auto medir = [&](const char* caso) {
            const QString pdf = carpeta.filePath(QStringLiteral("%1.pdf").arg(caso));
            QFile archivo(pdf);
            archivo.open(QIODevice::WriteOnly);
            archivo.write(paginarecibo::comopdf(*ventana, a4, "prueba"));
            archivo.close();
            correr("pdftoppm", {"-png", "-r", QString::number(ppp), "-singlefile", pdf, pdf});
            const QImage pagina(pdf + ".png");
            QRect oscuro, tinta;
            for (int y = 0; y < pagina.height(); ++y)
                for (int x = 0; x < pagina.width(); ++x) {
                    const int claridad = pagina.pixelColor(x, y).lightness();
                    if (claridad < 80) oscuro |= QRect(x, y, 1, 1);
                    if (claridad < 250) tinta |= QRect(x, y, 1, 1);
                }
            return medida{oscuro, tinta, pagina.size()};
        };
        const medida comun = medir("comun");
        ventana->resize(1600, 1000);
        QTRY_COMPARE(ventana->size(), QSize(1600, 1000));
        const medida grande = medir("grande");
        ventana->resize(1600, 4000);
        QTRY_COMPARE(ventana->height(), 4000);
        const medida altisima = medir("altisima");

        // The right border of the panel's widest label, carsel, on an A4 page at
        // 50 dots per inch.
        const double mm = ppp / 25.4;
        const double ancho = (210 - 2 * paginarecibo::margenminimo) * mm;
        const disenohaberes::caja carsel = disenohaberes::panel[0].lugar;
        const int derecha = qRound(paginarecibo::margenminimo * mm +
                                   ancho * (carsel.x + carsel.ancho) / disenohaberes::ventana.ancho);
        for (const auto& [caso, m] : {std::pair{"comun", comun}, {"grande", grande}, {"altisima", altisima}}) {
            QVERIFY2(std::abs(m.oscuro.right() - derecha) <= 3,
                     qPrintable(QStringLiteral("%1: borde derecho en %2, se esperaba %3")
                                    .arg(caso).arg(m.oscuro.right()).arg(derecha)));
            QVERIFY2(std::abs(m.oscuro.left() - comun.oscuro.left()) <= 1, caso);
        }
        // Nothing below the client area: the sheet goes on below the window's
        // lower edge, and is not printed there.
        const int abajocomun = qRound(paginarecibo::margenminimo * mm +
                                      ancho * disenohaberes::ventana.alto / disenohaberes::ventana.ancho);
        QVERIFY2(comun.tinta.bottom() <= abajocomun + 1,
                 qPrintable(QStringLiteral("abajo: %1, la ventana termina en %2")
                                .arg(comun.tinta.bottom()).arg(abajocomun)));
        QVERIFY2(grande.oscuro.bottom() > comun.oscuro.bottom() + 50,
                 qPrintable(QStringLiteral("abajo: %1 y %2").arg(grande.oscuro.bottom()).arg(comun.oscuro.bottom())));
        QVERIFY2(altisima.tinta.bottom() <= altisima.pagina.height() - paginarecibo::margenminimo * mm + 1,
                 qPrintable(QStringLiteral("abajo: %1 de %2").arg(altisima.tinta.bottom()).arg(altisima.pagina.height())));
    }
};

QTEST_MAIN(PruebaImpresion)
#include "impresion_prueba.moc"
