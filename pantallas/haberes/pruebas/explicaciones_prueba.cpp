// The receipt window's explanations: the tooltip over each row and total, the
// "¿Cómo se calculó?" window from the sheet's menu and from its key, "Copiar",
// and a layout left as it was.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHelpEvent>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QToolTip>
#include <QtTest>

#include "calcular.h"
#include "comosecalculo.h"
#include "ejemplos.h"
#include "haberes.h"

namespace {

// The receipt of an example slip with the record of its calculation.
haberes::recibo conexplicacion(const ejemplos::ejemplo& e) {
    const haberes::datosleidos leidos = haberes::leerentradas(e.datos, ejemplos::escala(), ',');
    haberes::registro traza;
    const haberes::liquidacion liq = haberes::calcular(leidos, ejemplos::escala(), &traza);
    return haberes::armarrecibo(e.datos, leidos, liq, ejemplos::escala(), ',', &traza);
}

QString tooltipsobre(QWidget* celda) {
    // The previous tooltip fades out first.
    QToolTip::hideText();
    if (!QTest::qWaitFor([] { return !QToolTip::isVisible(); })) return QStringLiteral("(no se ocultó)");
    QHelpEvent ayuda(QEvent::ToolTip, celda->rect().center(), celda->mapToGlobal(celda->rect().center()));
    QApplication::sendEvent(celda, &ayuda);
    QApplication::processEvents();
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

QWidget* de(QWidget* raiz, const QString& nombre) {
    auto* w = raiz->findChild<QWidget*>(nombre);
    if (!w) qFatal("no hay un control %s", qPrintable(nombre));
    return w;
}

QMap<QString, QRect> geometrias(QWidget* ventana) {
    QMap<QString, QRect> todas;
    for (QWidget* w : ventana->findChildren<QWidget*>())
        if (w->window() == ventana && !w->objectName().isEmpty()) todas[w->objectName()] = w->geometry();
    return todas;
}

}  // namespace

class PruebaExplicaciones : public QObject {
    Q_OBJECT
    haberes::recibo r;
    Haberes* h = nullptr;

private slots:
    void init() {
        r = conexplicacion(ejemplos::cargo604());
        h = new Haberes(nullptr);
        h->mostrarrecibo(r);
        QVERIFY(QTest::qWaitForWindowExposed(h));
    }
    void cleanup() {
        delete h;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == "comosecalculo") delete w;
    }

    // Every cell of a row shows that row's explanation; the totals theirs.
    void tooltipdecadafilaytotal() {
        for (int i = 0; i < r.usados; ++i) {
            const QString esperada = QString::fromStdString(r.renglones[i].explicacion);
            QVERIFY2(!esperada.isEmpty(), qPrintable(QStringLiteral("fila %1 sin explicación").arg(i)));
            for (const QString& celda : {QStringLiteral("cod_%1"), QStringLiteral("Label19_%1")})
                QCOMPARE(tooltipsobre(de(h, celda.arg(i))), esperada);
        }
        const std::pair<const char*, const std::string*> totales[] = {
            {"thaberes", &r.explicacionthaberes},
            {"Label16", &r.explicaciontdescuentos},
            {"liquido", &r.explicacionliquido}};
        for (const auto& [nombre, explicacion] : totales)
            QCOMPARE(tooltipsobre(de(h, nombre)), QString::fromStdString(*explicacion));
        // The header explains nothing.
        QCOMPARE(tooltipsobre(de(h, "docente")), QString());
    }

    // The sheet's menu offers "¿Cómo se calculó?" with its key beside it; the
    // window lists every row and total in receipt order and "Copiar" copies it.
    void ventanadesdeelmenu() {
        const QMap<QString, QRect> antes = geometrias(h);
        QWidget* celda = de(h, "Label19_3");
        QContextMenuEvent clic(QContextMenuEvent::Mouse, celda->rect().center(),
                               celda->mapToGlobal(celda->rect().center()));
        QApplication::sendEvent(celda, &clic);
        auto* menu = h->findChild<QMenu*>("menuhoja");
        QVERIFY(menu);
        QTRY_VERIFY(menu->isVisible());
        // "¿Cómo se calculó?", then "Comparar con lo cobrado…".
        QCOMPARE(menu->actions().size(), 2);
        QCOMPARE(menu->actions().last()->text(), QString("Comparar con lo cobrado…"));
        QCOMPARE(menu->actions().last()->shortcut(), QKeySequence(Qt::Key_F2));
        QAction* accion = menu->actions().first();
        QCOMPARE(accion->text(), QString("¿Cómo se calculó?"));
        QCOMPARE(accion->shortcut(), QKeySequence(Qt::Key_F1));
        menu->hide();
        accion->trigger();

        QWidget* ventana = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == "comosecalculo") ventana = w;
        QVERIFY(ventana && ventana->isVisible());
        QCOMPARE(ventana->windowTitle(), QString("¿Cómo se calculó?"));
        const QString escrito = ventana->findChild<QPlainTextEdit*>("explicacion")->toPlainText();
        int desde = 0;
        for (int i = 0; i < r.usados; ++i) {
            const int donde = escrito.indexOf(QString::fromStdString(r.renglones[i].explicacion), desde);
            QVERIFY2(donde >= desde, qPrintable(QStringLiteral("fila %1 falta o fuera de orden").arg(i)));
            desde = donde;
        }
        for (const std::string* total : {&r.explicacionremunerativo, &r.explicacionthaberes,
                                         &r.explicaciontdescuentos, &r.explicacionliquido})
            QVERIFY2(escrito.contains(QString::fromStdString(*total)), total->c_str());
        QTest::mouseClick(ventana->findChild<QPushButton*>("Copiar"), Qt::LeftButton);
        QCOMPARE(QGuiApplication::clipboard()->text(), escrito);
        // The receipt window keeps every control where it was.
        QCOMPARE(geometrias(h), antes);
    }

    // The key opens it from anywhere in the receipt window, and the window
    // follows the next receipt shown.
    void ventanadesdelateclaysigueelrecibo() {
        h->activateWindow();
        QTest::keyClick(h, Qt::Key_F1);
        QWidget* ventana = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == "comosecalculo") ventana = w;
        QVERIFY(ventana && ventana->isVisible());
        const haberes::recibo otro = conexplicacion(ejemplos::horasmedio7coma5());
        h->mostrarrecibo(otro);
        QVERIFY(ventana->findChild<QPlainTextEdit*>("explicacion")
                    ->toPlainText()
                    .contains(QString::fromStdString(otro.renglones[0].explicacion)));

        // "Volver" hides it with the receipt; the next receipt brings it back
        // with its own explanation.
        QTest::mouseClick(h->findChild<QPushButton*>("Volver"), Qt::LeftButton);
        QVERIFY(!ventana->isVisible());
        h->mostrarrecibo(r);
        QVERIFY(ventana->isVisible());
        QVERIFY(ventana->findChild<QPlainTextEdit*>("explicacion")
                    ->toPlainText()
                    .contains(QString::fromStdString(r.renglones[0].explicacion)));
    }

    // No word said twice where a row's description meets its explanation,
    // nor where a zone's name meets its kind.
    void sinPalabrasRepetidas() {
        haberes::datosdocente d = ejemplos::maslargo().datos;
        d.zona = 4;
        const ejemplos::ejemplo e{"el recibo más largo, zona inhóspita", d, {}, {}, {}, {}, {}};
        const QString todo = textoexplicacion(conexplicacion(e));
        for (const char* doble : {"Jornada completa: jornada completa:", "zona «Zona"})
            QVERIFY2(!todo.contains(QString::fromUtf8(doble), Qt::CaseInsensitive), qPrintable(todo));
        QVERIFY(todo.contains("052 Jornada completa: 155 puntos"));
    }

    // "Cerrar", Enter on it, and Esc close the window.
    void cerrarConBotonEnterYEsc() {
        for (const char* como : {"clic", "Enter", "Esc"}) {
            h->activateWindow();
            QTest::keyClick(h, Qt::Key_F1);
            QPointer<QWidget> ventana;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->objectName() == "comosecalculo" && w->isVisible()) ventana = w;
            QVERIFY2(ventana, como);
            QVERIFY(QTest::qWaitForWindowActive(ventana));
            auto* cerrar = ventana->findChild<QPushButton*>("Cerrar");
            QVERIFY2(cerrar, como);
            if (QByteArray(como) == "clic") {
                QTest::mouseClick(cerrar, Qt::LeftButton);
            } else if (QByteArray(como) == "Enter") {
                cerrar->setFocus(Qt::TabFocusReason);
                QTest::keyClick(cerrar, Qt::Key_Return);
            } else {
                QTest::keyClick(ventana->findChild<QPlainTextEdit*>("explicacion"), Qt::Key_Escape);
            }
            QTRY_VERIFY2(!ventana || !ventana->isVisible(), como);
        }
    }
};

QTEST_MAIN(PruebaExplicaciones)
#include "explicaciones_prueba.moc"
