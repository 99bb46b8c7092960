// "Imprimir" for real: against the private CUPS scheduler started by CTest
// (queue "prueba" writes a PDF file, queue "rechaza" refuses every job), with
// that scheduler stopped, and with no scheduler at all. Each case runs as its
// own CTest test with its own CUPS_SERVER and PRINTER.
#include <csignal>

#include <QCursor>
#include <QElapsedTimer>
#include <QFile>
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

#include <QRegularExpression>

#include "apariencia.h"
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
    paginarecibo::dibujar = [usual, mientras](const paginarecibo::contenido& c,
                                              const paginarecibo::pagina& p, int alto, QPainter& pintor) {
        mientras();
        return usual(c, p, alto, pintor);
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

// Where a PDF page has ink, rasterised at `ppp` dots per inch: its lines and
// letters, anything not white, and the page's size.
struct medida {
    QRect oscuro;
    QRect tinta;
    QSize pagina;
};

medida medirpdf(const QString& pdf, int ppp) {
    correr("pdftoppm", {"-png", "-r", QString::number(ppp), "-singlefile", pdf, pdf});
    const QImage pagina(pdf + ".png");
    QRect oscuro, tinta;
    for (int y = 0; y < pagina.height(); ++y)
        for (int x = 0; x < pagina.width(); ++x) {
            const int claridad = pagina.pixelColor(x, y).lightness();
            if (claridad < 80) oscuro |= QRect(x, y, 1, 1);
            if (claridad < 250) tinta |= QRect(x, y, 1, 1);
        }
    return {oscuro, tinta, pagina.size()};
}

// The longest receipt, its last five rows deductions.
haberes::recibo largo() { return recibosdeprueba::decargo(25, {20, 21, 22, 23, 24}); }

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

    void mostrada(const haberes::recibo& r = recibosdeprueba::decargo(8, {6, 7})) {
        ventana = new Haberes;
        ventana->ponerposicion("604", "3146", "0", "0", "0");
        ventana->mostrarrecibo(r);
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
        // The signs of the screen never go on paper.
        for (const char* t : {"Imprimiendo", "Recibo enviado", "Recibo guardado"})
            QVERIFY2(!textos.contains(QString::fromUtf8(t)), qPrintable(ruta + ": está el texto " + t));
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
        // A new file each time: one there already would be asked about first.
        const QString ruta = carpeta.filePath("guardado.pdf");
        QFile::remove(ruta);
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

    // The longest receipt, at the window's opening size and scrolled, goes
    // out whole, every row and the three totals, on the queue's own paper
    // (A4 on "prueba", US Letter on "carta") within its margins.
    void imprimeEnLaCola_data() {
        QTest::addColumn<QString>("cola");
        QTest::addColumn<QSizeF>("papel");  // points
        QTest::newRow("cola en A4") << "prueba" << QSizeF(595.3, 841.9);
        QTest::newRow("cola en carta") << "carta" << QSizeF(612, 792);
    }
    void imprimeEnLaCola() {
        QFETCH(QString, cola);
        QFETCH(QSizeF, papel);
        qputenv("PRINTER", cola.toUtf8());
        const QString salida = QFileInfo(qEnvironmentVariable("HABERES_SALIDA_IMPRESION")).absolutePath() +
                               (cola == "prueba" ? "/recibo.pdf" : "/carta.pdf");
        QVERIFY2(qEnvironmentVariableIsSet("HABERES_SALIDA_IMPRESION"),
                 "falta HABERES_SALIDA_IMPRESION (se corre desde CTest)");
        QFile::remove(salida);
        const int antes = hojaimpresa::trabajosterminados(cola);
        mostrada(largo());
        QCOMPARE(ventana->size(), apariencia::rect(0, 0, disenohaberes::ventana.ancho,
                                                   disenohaberes::ventana.alto).size());
        imprimir();
        verificarrestaurada();
        QVERIFY2(!aviso(ventana), qPrintable(aviso(ventana) ? aviso(ventana)->text() : QString()));
        QCOMPARE(control<QLabel>(ventana, impresion::nombreestado)->text(),
                 QStringLiteral("Recibo enviado a la impresora «%1».").arg(cola));
        QTRY_VERIFY_WITH_TIMEOUT(hojaimpresa::trabajosterminados(cola) > antes, esperamaxima);
        QVERIFY2(QFileInfo(salida).size() > 0, qPrintable(salida));
        verificarpdf(salida);
        const QString textos = correr("pdftotext", {"-layout", salida, "-"});
        for (const char* t : {"Renglón 0", "Renglón 24", "Total descuentos", "$ 597,0616",
                              "Liquido a pagar", "$ 2445,6125"})
            QVERIFY2(textos.contains(QString::fromUtf8(t)), qPrintable(salida + ": falta " + t + "\n" + textos));
        const QSizeF tamano = hojaimpresa::tamanopagina(salida);
        QVERIFY2(std::abs(tamano.width() - papel.width()) < 2 && std::abs(tamano.height() - papel.height()) < 2,
                 qPrintable(QStringLiteral("%1: página de %2 x %3 pt")
                                .arg(salida).arg(tamano.width()).arg(tamano.height())));
        // The Generic PDF queue cannot print within 6.35 mm of the sides and
        // 12.7 mm of the top and bottom.
        constexpr int ppp = 50;
        const double mm = ppp / 25.4;
        const medida m = medirpdf(salida, ppp);
        QVERIFY2(m.tinta.left() >= 6.35 * mm && m.tinta.top() >= 12.7 * mm - 1 &&
                     m.pagina.width() - 1 - m.tinta.right() >= 6.35 * mm &&
                     m.pagina.height() - 1 - m.tinta.bottom() >= 12.7 * mm - 1,
                 qPrintable(QStringLiteral("tinta de %1,%2 a %3,%4 en una página de %5 x %6")
                                .arg(m.tinta.left()).arg(m.tinta.top()).arg(m.tinta.right())
                                .arg(m.tinta.bottom()).arg(m.pagina.width()).arg(m.pagina.height())));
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
        paginarecibo::dibujar = [](const paginarecibo::contenido&, const paginarecibo::pagina&, int,
                                   QPainter&) { return false; };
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
        bool aviso = false;
        const auto devolver = durantelaimpresion([&] {
            pantalla = ventana->screen()->grabWindow(ventana->winId()).toImage();
            cursor = QGuiApplication::overrideCursor();
            aviso = control(ventana, "imprimiendo")->isVisible();
        });
        imprimir();
        QVERIFY2(aviso, "no se ve «Imprimiendo…» mientras se imprime");
        QVERIFY(!control(ventana, "imprimiendo")->isVisible());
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

    // Saving the PDF: ".pdf" is added to a name without it; a save that fails
    // offers to choose another place at once, without printing again; the
    // file saved is named on the window's status line.
    void guardarSinExtensionYOtroLugar() {
        mostrada();
        imprimir();
        const QStringList respuestas = {carpeta.filePath("no existe/recibo marzo"), carpeta.filePath("recibo marzo")};
        int preguntas = 0;
        impresion::pedirarchivopdf = [&](QWidget*) { return respuestas.value(preguntas++); };
        QTest::mouseClick(aviso(ventana)->findChild<QPushButton*>("guardarpdf"), Qt::LeftButton);
        QTRY_COMPARE(preguntas, 1);
        QTRY_VERIFY(aviso(ventana) && aviso(ventana)->isVisible() &&
                    aviso(ventana)->text().contains("No se pudo guardar"));
        QVERIFY(aviso(ventana)->text().contains("recibo marzo.pdf"));
        auto* otravez = aviso(ventana)->findChild<QPushButton*>("guardarpdf");
        QVERIFY(otravez && otravez->isVisible());
        QTest::mouseClick(otravez, Qt::LeftButton);
        QTRY_COMPARE(preguntas, 2);
        QTRY_VERIFY(QFileInfo(carpeta.filePath("recibo marzo.pdf")).size() > 0);
        verificarpdf(carpeta.filePath("recibo marzo.pdf"));
        QVERIFY2(control<QLabel>(ventana, impresion::nombreestado)->text().contains("recibo marzo.pdf"),
                 qPrintable(control<QLabel>(ventana, impresion::nombreestado)->text()));
    }

    // A name typed without ".pdf" whose PDF exists: the dialog could not see
    // that file, so the question comes once the extension is added; its
    // default keeps the old file byte for byte, "Reemplazar" writes the PDF.
    void preguntaAntesDeReemplazarElPdf() {
        mostrada();
        const QString anterior = carpeta.filePath("recibo abril.pdf");
        const QByteArray viejo = "el PDF de marzo";
        {
            QFile f(anterior);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(viejo);
        }
        const auto contenido = [&anterior] {
            QFile f(anterior);
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        };
        impresion::pedirarchivopdf = [this](QWidget*) { return carpeta.filePath("recibo abril"); };
        for (const char* respuesta : {"cancelar", "si"}) {
            imprimir();
            QTRY_VERIFY(aviso(ventana) && aviso(ventana)->isVisible());
            QTest::mouseClick(aviso(ventana)->findChild<QPushButton*>("guardarpdf"), Qt::LeftButton);
            QMessageBox* pregunta = nullptr;
            QTRY_VERIFY((pregunta = ventana->findChild<QMessageBox*>("preguntareemplazar")) && pregunta->isVisible());
            QCOMPARE(pregunta->windowModality(), Qt::NonModal);
            QVERIFY2(pregunta->text().contains("recibo abril.pdf"), qPrintable(pregunta->text()));
            QCOMPARE(contenido(), viejo);
            QCOMPARE(pregunta->defaultButton()->objectName(), QString("cancelar"));
            QTest::mouseClick(pregunta->findChild<QPushButton*>(respuesta), Qt::LeftButton);
            QTRY_VERIFY(!ventana->findChild<QMessageBox*>("preguntareemplazar"));
        }
        QVERIFY(contenido().startsWith("%PDF"));
        verificarpdf(anterior);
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

    // The designed width of the client area fills the width between the
    // margins, and the whole sheet down to its designed lower edge is on the
    // page, whatever the window's size and scroll position.
    void escalaFija() {
        mostrada(largo());
        const paginarecibo::hoja a4 = paginarecibo::hojacomun();
        constexpr int ppp = 50;
        auto medir = [&](const char* caso) {
            const QString pdf = carpeta.filePath(QStringLiteral("%1.pdf").arg(caso));
            QFile archivo(pdf);
            archivo.open(QIODevice::WriteOnly);
            archivo.write(paginarecibo::comopdf(ventana->impreso(), a4, "prueba"));
            archivo.close();
            return medirpdf(pdf, ppp);
        };
        const medida comun = medir("comun");
        ventana->resize(1600, 1000);
        QTRY_COMPARE(ventana->size(), QSize(1600, 1000));
        QTest::keyClick(control(ventana, "movedor"), Qt::Key_PageDown);
        const medida grande = medir("grande");
        ventana->resize(300, 200);
        QTRY_COMPARE(ventana->size(), QSize(300, 200));
        const medida chica = medir("chica");

        // The right border of the panel's widest label, carsel, and the line
        // under the totals, on an A4 page at 50 dots per inch.
        const double mm = ppp / 25.4;
        const double ancho = (210 - 2 * paginarecibo::margenminimo) * mm;
        const disenohaberes::caja carsel = disenohaberes::panel[0].lugar;
        const int derecha = qRound(paginarecibo::margenminimo * mm +
                                   ancho * (carsel.x + carsel.ancho) / disenohaberes::ventana.ancho);
        const int abajo = qRound(paginarecibo::margenminimo * mm +
                                 ancho * (disenohaberes::paso * 25 + disenohaberes::piecolumnas) /
                                     disenohaberes::ventana.ancho);
        for (const auto& [caso, m] : {std::pair{"comun", comun}, {"grande", grande}, {"chica", chica}}) {
            QVERIFY2(std::abs(m.oscuro.right() - derecha) <= 3,
                     qPrintable(QStringLiteral("%1: borde derecho en %2, se esperaba %3")
                                    .arg(caso).arg(m.oscuro.right()).arg(derecha)));
            QVERIFY2(std::abs(m.oscuro.left() - comun.oscuro.left()) <= 1, caso);
            QVERIFY2(std::abs(m.oscuro.bottom() - abajo) <= 3,
                     qPrintable(QStringLiteral("%1: abajo en %2, se esperaba %3")
                                    .arg(caso).arg(m.oscuro.bottom()).arg(abajo)));
        }
    }

    // On a page too short for the whole sheet, the rows go on over as many
    // pages as they need: each row whole on one page, the header on every
    // page, the totals on the last.
    void variasPaginas() {
        mostrada(largo());
        const QString pdf = carpeta.filePath("corta.pdf");
        QFile archivo(pdf);
        QVERIFY(archivo.open(QIODevice::WriteOnly));
        const paginarecibo::hoja corta = paginarecibo::hojapara(QPageSize(QSizeF(200, 90), QPageSize::Millimeter), {});
        archivo.write(paginarecibo::comopdf(ventana->impreso(), corta, "prueba"));
        archivo.close();
        const int n = hojaimpresa::paginas(pdf);
        QVERIFY2(n >= 3, qPrintable(QStringLiteral("%1 páginas").arg(n)));
        QStringList vistos;
        for (int k = 1; k <= n; ++k) {
            const QString textos = correr("pdftotext", {"-f", QString::number(k), "-l", QString::number(k), pdf, "-"});
            QVERIFY2(textos.contains("Recibo de sueldos de:") && textos.contains("Docente de prueba"),
                     qPrintable(QStringLiteral("página %1 sin encabezado:\n%2").arg(k).arg(textos)));
            for (int i = 0; i < 25; ++i) {
                // A row printed whole shows its code, quantity, description and amount.
                const QString descripcion = QStringLiteral("Renglón %1").arg(i);
                if (!textos.contains(QRegularExpression(descripcion + "\\b"))) continue;
                vistos << descripcion;
                for (const QString& celda : {QString::number(100 + i), QStringLiteral("$ %1,25").arg(10 * (i + 1))})
                    QVERIFY2(textos.contains(celda),
                             qPrintable(QStringLiteral("página %1: %2 sin %3").arg(k).arg(descripcion, celda)));
            }
            QCOMPARE(textos.contains("Liquido a pagar"), k == n);
        }
        QCOMPARE(vistos.size(), 25);
        vistos.removeDuplicates();
        QCOMPARE(vistos.size(), 25);
    }
};

QTEST_MAIN(PruebaImpresion)
#include "impresion_prueba.moc"
