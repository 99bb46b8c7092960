// The whole application under random input: clicks on any visible enabled
// control of any window shown, keys, typed and pasted texts, combo choices,
// the wheel and closing windows, seeded and repeatable. After every event:
// nothing blocks on a modal window, the data-entry window stays shown and
// usable, the receipt window is never left in its print look, and the
// receipt it shows adds up and keeps the fixed row order. At the end a
// scripted position 604 slip still gives its totals.
//
//   HABERES_SEMILLA=<n>    the seed (printed on every run; fixed by default)
//   HABERES_SEMILLA_PREDETERMINADA=<n>  the seed when HABERES_SEMILLA is
//                          unset: a test entry's own default, which an outer
//                          HABERES_SEMILLA still overrides
//   HABERES_EVENTOS=<n>    how many events (3000 by default)
//   HABERES_BITACORA=1     prints every event
//   QTEST_FUNCTION_TIMEOUT=<ms>  for long runs: QtTest stops a test function
//                          after 5 minutes, and a printout takes seconds
//
// "Salir" and the end of the application are counted, not obeyed: nothing
// here is connected to the application's end. The data-entry window is the
// one window never closed, since closing it ends the application.
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QMap>
#include <QMessageBox>
#include <QPointer>
#include <QScrollBar>
#include <QStyleHints>
#include <QTemporaryDir>
#include <QTimer>
#include <QWheelEvent>
#include <algorithm>
#include <cstdio>
#include <deque>
#include <optional>
#include <random>
#include <span>
#include <vector>

#include "apariencia.h"
#include "ayudas.h"
#include "catalogo.h"
#include "impresion.h"
#include "regional.h"
#include "renglones.h"

using namespace ayudas;
using pantallas::ingreso;

namespace {

constexpr quint64 semillafija = 20240611;
constexpr int eventosfijos = 3000;
constexpr int bitacoraenfallas = 40;  // the last events shown when a check fails
// No double-click time: a list opened by a click then ignores the opening
// click's own release and takes the next click at once, whatever the
// machine's speed, so that a run repeats from its seed. Nothing here
// double-clicks.
constexpr int dobleclic = 0;  // ms

// Sums of amounts wide enough never to overflow while adding.
__extension__ typedef __int128 suma;

// Texts typed or pasted into the boxes: numbers of every kind, codes of the
// catalogue, the wrong separator, signs, empty, spaces, huge and unicode.
const QStringList textos = {
    "", "0", "1", "2", "3", "7", "12", "20", "25", "30", "7,5", "7.5", "194,1", "-3", "-0",
    "0,0001", "0,00005", "1,23456789", "255", "256", "-1", "32767", "32768", "-32768", "-32769",
    "604", "750", "999", "822", "645", "64", "6045", "001", "000", " 604", "604 ",
    "99999999999999999999", "922337203685477,5807", "1e308", "1e309", "-1e309", "inf", "nan",
    "NaN", "0x10", "1.500", "1,500", "1,5,5", ",5", "5,", "--1", "+4", " ", "  12  ", "abc",
    "PEREZ JUAN", "<b>negrita</b>", "ñandú ü Ä é", "漢字テスト", "😀👍", "\t", "1\u00a0000",
    "١٢٣", "$ 100", "100 %", "%", "'", "\"", "\\", "&&",
};

struct generador {
    std::mt19937_64 motor;
    explicit generador(quint64 semilla) : motor(semilla) {}
    // A whole number in [0, n), the same on every platform for a seed.
    int hasta(int n) { return n <= 1 ? 0 : int(motor() % quint64(n)); }
    bool probabilidad(int porciento) { return hasta(100) < porciento; }
    template <class T>
    T elegir(const QList<T>& lista) { return lista.at(hasta(int(lista.size()))); }
};

QString describir(const QWidget* w) {
    if (!w) return QStringLiteral("(nada)");
    QString nombre = w->objectName();
    if (nombre.isEmpty()) nombre = QString::fromLatin1(w->metaObject()->className());
    if (auto* b = qobject_cast<const QAbstractButton*>(w); b && !b->text().isEmpty())
        nombre += QStringLiteral(" «%1»").arg(b->text());
    const QWidget* ventana = w->window();
    if (ventana == w) return nombre;
    QString deventana = ventana->objectName();
    if (deventana.isEmpty()) deventana = QString::fromLatin1(ventana->metaObject()->className());
    return deventana + "/" + nombre;
}

QString recortar(const QString& t) {
    return t.size() > 40 ? QStringLiteral("%1…(%2)").arg(t.left(40)).arg(t.size()) : t;
}

bool esinteractivo(const QWidget* w) {
    if (qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLineEdit*>(w) ||
        qobject_cast<const QComboBox*>(w) || qobject_cast<const QScrollBar*>(w))
        return true;
    auto* vista = qobject_cast<const QAbstractItemView*>(w->parentWidget());
    return vista && vista->viewport() == w;
}

// An amount as the receipt shows it: "$ " and the text of the amount, or,
// for row "001", "$" right before it. Ten-thousandths of a peso.
std::optional<qint64> leermonto(const QString& t, bool junto, QChar separador) {
    const QString prefijo = junto ? QStringLiteral("$") : QStringLiteral("$ ");
    if (!t.startsWith(prefijo)) return std::nullopt;
    QString numero = t.mid(prefijo.size());
    bool negativo = numero.startsWith('-');
    if (negativo) numero.remove(0, 1);
    const QStringList partes = numero.split(separador);
    if (partes.size() > 2 || partes[0].isEmpty() || partes[0].size() > 15) return std::nullopt;
    QString fraccion = partes.size() == 2 ? partes[1] : QString();
    if (partes.size() == 2 && (fraccion.isEmpty() || fraccion.size() > 4)) return std::nullopt;
    for (const QString& p : partes)
        for (QChar c : p)
            if (c < '0' || c > '9') return std::nullopt;
    fraccion = fraccion.leftJustified(4, '0');
    const qint64 valor = partes[0].toLongLong() * 10000 + fraccion.toLongLong();
    return negativo ? -valor : valor;
}

QString comomonto(suma diezmilesimos) {
    return QStringLiteral("%1").arg(double(diezmilesimos) / 10000.0, 0, 'f', 4);
}

// The receipt window's controls, found once per window.
struct hojarecibo {
    QPointer<Haberes> ventana;
    std::array<QLabel*, haberes::filasrecibo> cod{}, cantidad{}, descripcion{}, haber{}, descuento{};
    std::array<QWidget*, haberes::filasrecibo> linea{};
    QLabel *thaberes = nullptr, *tdescuentos = nullptr, *liquido = nullptr;
    QList<QWidget*> botones, marcas;
    QWidget* sosten = nullptr;

    void tomar(Haberes* h) {
        if (ventana == h) return;
        ventana = h;
        const int filas = haberes::filasrecibo;
        auto celda = [h](const char* nombre, int i) {
            return de<QLabel>(h, QStringLiteral("%1_%2").arg(nombre).arg(i).toUtf8().constData());
        };
        for (int i = 0; i < filas; ++i) {
            cod[i] = celda("cod", i);
            cantidad[i] = celda("Label10", i);
            descripcion[i] = celda("Label19", i);
            haber[i] = celda("Label1", i);
            descuento[i] = celda("Label1", filas + i);
            linea[i] = de(h, QStringLiteral("Line8_%1").arg(i).toUtf8().constData());
        }
        thaberes = de<QLabel>(h, "thaberes");
        tdescuentos = de<QLabel>(h, "tdescuentos");
        liquido = de<QLabel>(h, "liquido");
        botones.clear();
        marcas.clear();
        for (const char* b : {"Volver", "Imprimir", "Salir", "Text1"}) botones << de(h, b);
        for (const char* m : {"Text2", "Text3", "Text4", "Text5", "Text6", "Text7", "Text8", "Text9"})
            marcas << de(h, m);
        sosten = de(h, "sosten");
    }

    // The print look is gone: buttons and note shown, watermarks hidden,
    // cyan window and sheet. A window shown is also enabled.
    QString revisaraspecto() const {
        for (QWidget* b : botones)
            if (b->isHidden()) return "el recibo quedó con " + b->objectName() + " oculto";
        for (QWidget* m : marcas)
            if (!m->isHidden()) return "el recibo quedó con la marca " + m->objectName() + " a la vista";
        const QColor cian(0x00FFFF);
        if (ventana->palette().color(QPalette::Window) != cian)
            return "el fondo de la ventana del recibo no es cian: " +
                   ventana->palette().color(QPalette::Window).name();
        if (sosten->palette().color(QPalette::Window) != cian)
            return "el fondo de la hoja no es cian: " + sosten->palette().color(QPalette::Window).name();
        if (ventana->isVisible() && !ventana->isEnabled())
            return QStringLiteral("la ventana del recibo está a la vista pero deshabilitada");
        return {};
    }

    // Rows used from row 0 on, none after them, no more than a receipt shows
    // at once, each a row of the receipt's own table in its order, with one
    // amount in its column and its quantity shown or hidden as the table says;
    // the totals are the sums of the amounts shown (the sum jornadas, which
    // two rows may show, counted once) and stand under the last row.
    QString revisarfilas(QChar separador) const {
        if (thaberes->text().isEmpty()) return {};  // no receipt shown yet
        const int filas = haberes::filasrecibo;
        int n = 0;
        while (n < filas && !cod[n]->isHidden()) ++n;
        const std::span<const haberes::renglonposible> posibles = haberes::renglonesposibles();
        if (n > haberes::renglonesalavez())
            return QStringLiteral("%1 filas usadas, más de %2").arg(n).arg(haberes::renglonesalavez());
        for (int i = n; i < filas; ++i) {
            for (QWidget* w : {static_cast<QWidget*>(cod[i]), static_cast<QWidget*>(cantidad[i]),
                               static_cast<QWidget*>(descripcion[i]), static_cast<QWidget*>(haber[i]),
                               static_cast<QWidget*>(descuento[i]), linea[i]})
                if (!w->isHidden())
                    return QStringLiteral("tras %1 filas usadas se ve %2 («%3»)")
                        .arg(n).arg(w->objectName(),
                                    qobject_cast<QLabel*>(w) ? qobject_cast<QLabel*>(w)->text() : QString());
        }
        const auto qtexto = [](std::string_view t) {
            return QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size()));
        };
        suma sumahaberes = 0, sumadescuentos = 0;
        bool conjornadas = false;
        std::size_t lugar = 0;  // where in `posibles` the next row may start
        std::vector<bool> vistas(posibles.size(), false);
        QStringList codigos;
        for (int i = 0; i < n; ++i) {
            const QString c = cod[i]->text();
            codigos << c;
            const auto esta = [&](const haberes::renglonposible& r) {
                return c == qtexto(r.cod) && descripcion[i]->text() == qtexto(r.descripcion);
            };
            const auto donde = std::find_if(posibles.begin() + static_cast<std::ptrdiff_t>(lugar), posibles.end(), esta);
            if (donde == posibles.end())
                return QStringLiteral("fila %1 «%2» fuera del orden fijo: %3").arg(i).arg(c, codigos.join(' '));
            lugar = static_cast<std::size_t>(donde - posibles.begin()) + 1;
            vistas[lugar - 1] = true;
            if (linea[i]->isHidden() || descripcion[i]->isHidden())
                return QStringLiteral("fila %1 «%2» sin su línea o su descripción").arg(i).arg(c);
            if (cantidad[i]->isHidden() == donde->concantidad)
                return QStringLiteral("fila %1 «%2»: cantidad %3").arg(i).arg(c, cantidad[i]->isHidden() ? "oculta" : "a la vista");
            const bool esdescuento = donde->lado == haberes::columna::descuento;
            QLabel* monto = esdescuento ? descuento[i] : haber[i];
            QLabel* otro = esdescuento ? haber[i] : descuento[i];
            if (monto->isHidden() || !otro->isHidden())
                return QStringLiteral("fila %1 «%2» no muestra un solo importe en su columna").arg(i).arg(c);
            const auto valor = leermonto(monto->text(), donde->signojunto, separador);
            if (!valor)
                return QStringLiteral("fila %1 «%2»: importe ilegible «%3»").arg(i).arg(c, monto->text());
            const bool jornadas = donde->monto == haberes::campo::jornadas;
            if (esdescuento) {
                sumadescuentos += *valor;
            } else if (!jornadas || !conjornadas) {
                sumahaberes += *valor;
            }
            conjornadas = conjornadas || jornadas;
        }
        // The rows on every receipt, and one of those of a single category.
        int delacategoria = 0;
        for (std::size_t i = 0; i < posibles.size(); ++i) {
            if (!posibles[i].siempre) continue;
            if (posibles[i].solo != haberes::categoria::ninguna) delacategoria += vistas[i] ? 1 : 0;
            else if (!vistas[i])
                return QStringLiteral("falta la fila %1: %2").arg(qtexto(posibles[i].cod), codigos.join(' '));
        }
        if (delacategoria != 1)
            return QStringLiteral("%1 filas de la categoría: %2").arg(delacategoria).arg(codigos.join(' '));
        const auto th = leermonto(thaberes->text(), false, separador);
        const auto td = leermonto(tdescuentos->text(), false, separador);
        const auto lq = leermonto(liquido->text(), false, separador);
        if (!th || !td || !lq)
            return QStringLiteral("totales ilegibles: %1 / %2 / %3")
                .arg(thaberes->text(), tdescuentos->text(), liquido->text());
        const QString filasyt = QStringLiteral(" (filas %1; totales %2 / %3 / %4)")
                                    .arg(codigos.join(' '), thaberes->text(), tdescuentos->text(),
                                         liquido->text());
        if (suma(*th) != sumahaberes)
            return "total de haberes distinto de la suma " + comomonto(sumahaberes) + filasyt;
        if (suma(*td) != sumadescuentos)
            return "total de descuentos distinto de la suma " + comomonto(sumadescuentos) + filasyt;
        if (*lq != *th - *td) return "líquido distinto de haberes menos descuentos" + filasyt;
        if (thaberes->y() != apariencia::px(315 * n + 1250))
            return QStringLiteral("el total de haberes está en y %1, no bajo la fila %2").arg(thaberes->y()).arg(n - 1);
        return {};
    }
};

}  // namespace

class PruebaAzar : public QObject {
    Q_OBJECT

    generador azar{semillafija};
    quint64 semilla = semillafija;
    int eventos = eventosfijos;
    bool bitacoracompleta = false;
    std::deque<QString> bitacora;
    QTemporaryDir carpeta;
    hojarecibo hoja;

    // What happened along the run.
    int salidas = 0, recibos = 0, modales = 0, preguntaspdf = 0, impresiones = 0, cierres = 0;
    QStringList ventanasmodales;
    QMap<QString, int> avisos;  // windows shown, by name

    bool eventFilter(QObject* objeto, QEvent* evento) override {
        if (evento->type() == QEvent::Show && objeto->isWidgetType() &&
            static_cast<QWidget*>(objeto)->isWindow())
            ++avisos[objeto->objectName().isEmpty() ? QString::fromLatin1(objeto->metaObject()->className())
                                                     : objeto->objectName()];
        return false;
    }

    void anotar(int numero, const QString& que) {
        const QString linea = QStringLiteral("#%1 %2").arg(numero).arg(que);
        if (bitacoracompleta) std::fprintf(stderr, "%s\n", qPrintable(linea));
        bitacora.push_back(linea);
        if (bitacora.size() > bitacoraenfallas) bitacora.pop_front();
    }

    QString informe(const QString& falla) const {
        QStringList ultimos(bitacora.begin(), bitacora.end());
        return QStringLiteral("%1\nsemilla %2 (repetir con HABERES_SEMILLA=%2 HABERES_EVENTOS=%3)\nlos últimos eventos:\n%4")
            .arg(falla).arg(semilla).arg(eventos).arg(ultimos.join('\n'));
    }

    // The windows shown, in an order that depends on nothing but the run:
    // the data-entry window and the windows it owns, then the receipt window
    // and the windows it owns. Tooltips do not count.
    QList<QWidget*> ventanas(ingreso& v) const {
        QList<QWidget*> lista;
        auto agregar = [&lista](QWidget* raiz) {
            if (!raiz) return;
            // A message stays up over its window after that window has hidden.
            if (raiz->isVisible()) lista << raiz;
            for (QWidget* w : raiz->findChildren<QWidget*>())
                if (w->isWindow() && w->isVisible()) lista << w;
        };
        agregar(&v);
        agregar(ventanarecibo());
        return lista;
    }

    QString revisarventanasinesperadas(ingreso& v) const {
        const QList<QWidget*> conocidas = ventanas(v);
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (!w->isVisible() || conocidas.contains(w)) continue;
            if (QLatin1String(w->metaObject()->className()) == QLatin1String("QTipLabel")) continue;
            return "una ventana que nadie abrió: " + describir(w) + " «" + w->windowTitle() + "»";
        }
        return {};
    }

    QList<QWidget*> controles(QWidget* ventana, bool solointeractivos, bool solobotones) const {
        QList<QWidget*> lista;
        for (QWidget* w : ventana->findChildren<QWidget*>()) {
            if (w->window() != ventana || !w->isVisible() || !w->isEnabled() || w->width() <= 0 ||
                w->height() <= 0)
                continue;
            if (solobotones && !qobject_cast<QAbstractButton*>(w)) continue;
            if (solointeractivos && !esinteractivo(w)) continue;
            lista << w;
        }
        return lista;
    }

    // A user's click makes its window the active one, as a window manager does.
    void activar(QWidget* ventana) {
        if (ventana->windowType() == Qt::Popup || ventana->isActiveWindow()) return;
        ventana->activateWindow();
        QApplication::processEvents();
    }

    QWidget* destinodeteclas(ingreso& v) {
        if (QWidget* emergente = QApplication::activePopupWidget())
            return emergente->focusWidget() ? emergente->focusWidget() : emergente;
        if (QWidget* foco = QApplication::focusWidget(); foco && foco->isVisible()) return foco;
        const QList<QWidget*> lista = ventanas(v);
        return lista.at(azar.hasta(int(lista.size())));
    }

    QString clic(ingreso& v) {
        const QList<QWidget*> lista = ventanas(v);
        QWidget* ventana = lista.at(azar.hasta(int(lista.size())));
        const int clase = azar.hasta(100);
        QList<QWidget*> posibles = controles(ventana, clase < 90, clase < 35);
        if (posibles.isEmpty()) posibles = controles(ventana, false, false);
        if (posibles.isEmpty()) return "clic: nada que pulsar en " + describir(ventana);
        QWidget* w = posibles.at(azar.hasta(int(posibles.size())));
        const QPoint punto(azar.hasta(w->width()), azar.hasta(w->height()));
        const QString que = QStringLiteral("clic %1 en %2,%3").arg(describir(w)).arg(punto.x()).arg(punto.y());
        if (w->objectName() == QLatin1String("Imprimir")) ++impresiones;
        activar(ventana);
        QTest::mouseClick(w, Qt::LeftButton, {}, punto);
        return que;
    }

    QString tecla(ingreso& v) {
        static const QList<Qt::Key> teclas = {
            Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape, Qt::Key_Tab, Qt::Key_Backtab,
            Qt::Key_Up, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right, Qt::Key_Home, Qt::Key_End,
            Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Space, Qt::Key_Backspace, Qt::Key_Delete,
            Qt::Key_F4};
        static const QString caracteres = QStringLiteral("0123456789,.-abcdefghijklmnopqrstuvwxyz");
        QWidget* destino = destinodeteclas(v);
        const int clase = azar.hasta(100);
        if (clase < 45) {
            const Qt::Key k = azar.elegir(teclas);
            const Qt::KeyboardModifiers mod = azar.probabilidad(5) ? Qt::AltModifier : Qt::NoModifier;
            QTest::keyClick(destino, k, mod);
            return QStringLiteral("tecla %1%2 en %3")
                .arg(mod ? "Alt+" : "", QKeySequence(k).toString(), describir(destino));
        }
        if (clase < 55) {
            static const QList<Qt::Key> conctrl = {Qt::Key_A, Qt::Key_V, Qt::Key_Z, Qt::Key_X, Qt::Key_C};
            const Qt::Key k = azar.elegir(conctrl);
            QTest::keyClick(destino, k, Qt::ControlModifier);
            return QStringLiteral("tecla Ctrl+%1 en %2").arg(QKeySequence(k).toString(), describir(destino));
        }
        const char c = caracteres.at(azar.hasta(int(caracteres.size()))).toLatin1();
        QTest::keyClick(destino, c);
        return QStringLiteral("tecla «%1» en %2").arg(QLatin1Char(c)).arg(describir(destino));
    }

    QString textoalazar() {
        const int clase = azar.hasta(100);
        if (clase < 40) {  // what a user means to type: a small number
            static const QStringList numeros = {"0", "1", "2", "3", "4", "5", "6", "8", "10", "12",
                                                "15", "20", "24", "30", "40", "7,5", "0,5", "2,25"};
            return azar.elegir(numeros);
        }
        if (clase < 75) return azar.elegir(textos);
        if (clase < 90) {  // digits, maybe with sign and separator
            QString t;
            if (azar.probabilidad(15)) t += '-';
            const int largo = 1 + azar.hasta(azar.probabilidad(20) ? 40 : 5);
            for (int i = 0; i < largo; ++i) t += QChar('0' + azar.hasta(10));
            if (azar.probabilidad(40)) {
                t += azar.probabilidad(80) ? ',' : '.';
                const int decimales = azar.hasta(8);
                for (int i = 0; i < decimales; ++i) t += QChar('0' + azar.hasta(10));
            }
            return t;
        }
        if (clase < 98) return QString(1 + azar.hasta(400), QChar('0' + azar.hasta(10)));
        return QString(5000 + azar.hasta(20000), QChar(0x00f1));  // a huge paste of "ñ"
    }

    // Replaces the text of a box as a user does: by typing over a selection,
    // or by pasting (texts beyond plain ASCII always go by the clipboard).
    QString escribirtexto(ingreso& v) {
        QList<QLineEdit*> cajas;
        for (QWidget* ventana : ventanas(v))
            for (QWidget* w : controles(ventana, true, false))
                if (auto* caja = qobject_cast<QLineEdit*>(w)) cajas << caja;
        if (cajas.isEmpty()) return QStringLiteral("texto: ninguna caja a la vista");
        QLineEdit* caja = cajas.at(azar.hasta(int(cajas.size())));
        const QString t = textoalazar();
        bool ascii = t.size() < 200;
        for (QChar c : t) ascii = ascii && c.unicode() >= 0x20 && c.unicode() < 0x7f;
        const bool pegar = !ascii || azar.probabilidad(30);
        activar(caja->window());
        QTest::mouseClick(caja, Qt::LeftButton, {}, QPoint(caja->width() / 2, caja->height() / 2));
        QTest::keyClick(caja, Qt::Key_A, Qt::ControlModifier);
        if (pegar) {
            QGuiApplication::clipboard()->setText(t);
            QTest::keyClick(caja, Qt::Key_V, Qt::ControlModifier);
        } else {
            QTest::keyClick(caja, Qt::Key_Delete);
            QTest::keyClicks(caja, t);
        }
        return QStringLiteral("%1 «%2» en %3").arg(pegar ? "pegar" : "escribir", recortar(t), describir(caja));
    }

    QString combo(ingreso& v) {
        QList<QComboBox*> combos;
        for (QWidget* ventana : ventanas(v))
            for (QWidget* w : controles(ventana, true, false))
                if (auto* k = qobject_cast<QComboBox*>(w)) combos << k;
        if (combos.isEmpty()) return QStringLiteral("lista: ninguna a la vista");
        QComboBox* k = combos.at(azar.hasta(int(combos.size())));
        activar(k->window());
        // The arrow at the right end opens the list; then an item is clicked.
        QTest::mouseClick(k, Qt::LeftButton, {}, QPoint(k->width() - 4, k->height() / 2));
        esperarlista();
        QAbstractItemView* lista = k->view();
        if (!lista->isVisible() || azar.probabilidad(15)) return "abrir la lista " + describir(k);
        const int indice = azar.hasta(k->count());
        const QModelIndex item = lista->model()->index(indice, k->modelColumn(), lista->rootIndex());
        lista->scrollTo(item);
        QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualRect(item).center());
        return QStringLiteral("elegir %1 («%2») en %3").arg(indice).arg(k->itemText(indice), describir(k));
    }

    // A list opened by a click ignores releases until its timer of one
    // double-click time has run out: the user takes a moment before choosing.
    static void esperarlista() {
        if (QApplication::activePopupWidget()) QApplication::processEvents();
    }

    QString rueda(ingreso& v) {
        const QList<QWidget*> lista = ventanas(v);
        QWidget* ventana = lista.at(azar.hasta(int(lista.size())));
        const QList<QWidget*> posibles = controles(ventana, true, false);
        if (posibles.isEmpty()) return "rueda: nada en " + describir(ventana);
        QWidget* w = posibles.at(azar.hasta(int(posibles.size())));
        const QPoint punto(azar.hasta(w->width()), azar.hasta(w->height()));
        const int giro = azar.probabilidad(50) ? 120 : -120;
        QWheelEvent e(punto, w->mapToGlobal(punto), QPoint(), QPoint(0, giro), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(w, &e);
        return QStringLiteral("rueda %1 en %2").arg(giro).arg(describir(w));
    }

    // Any window but the data-entry one, whose closing ends the application.
    QString cerrar(ingreso& v) {
        QList<QWidget*> lista = ventanas(v);
        lista.removeAll(&v);
        if (lista.isEmpty()) return QStringLiteral("cerrar: solo está la ventana de ingreso");
        QWidget* w = lista.at(azar.hasta(int(lista.size())));
        ++cierres;
        const QString que = "cerrar " + describir(w);
        w->close();
        return que;
    }

    // The buttons that move a calculation on, clicked more often than their
    // share of the controls would have them: a run reaches many receipts.
    QString clicprincipal(ingreso& v) {
        // "Imprimir" is left to the ordinary clicks: a printout takes seconds.
        static const QStringList principales = {"Command1", "cargo", "horasmedio", "horassup",
                                                "Volver", "Aceptar"};
        QList<QWidget*> posibles;
        for (QWidget* ventana : ventanas(v))
            for (QWidget* w : controles(ventana, false, true))
                if (principales.contains(w->objectName())) posibles << w;
        if (posibles.isEmpty()) return clic(v);
        QWidget* w = posibles.at(azar.hasta(int(posibles.size())));
        if (w->objectName() == QLatin1String("Imprimir")) ++impresiones;
        activar(w->window());
        QTest::mouseClick(w, Qt::LeftButton);
        return "clic " + describir(w);
    }

    QString unevento(ingreso& v) {
        const int clase = azar.hasta(100);
        if (clase < 8) return clicprincipal(v);
        if (clase < 45) return clic(v);
        if (clase < 72) return tecla(v);
        if (clase < 85) return escribirtexto(v);
        if (clase < 93) return combo(v);
        if (clase < 97) return rueda(v);
        return cerrar(v);
    }

    QString revisar(ingreso& v) {
        if (!ventanasmodales.isEmpty())
            return "una ventana modal bloqueó la aplicación: " + ventanasmodales.join(", ");
        if (!v.isVisible()) return QStringLiteral("la ventana de ingreso ya no se ve");
        if (!v.isEnabled()) return QStringLiteral("la ventana de ingreso quedó deshabilitada");
        if (const QString f = revisarventanasinesperadas(v); !f.isEmpty()) return f;
        auto* zona = de<QComboBox>(&v, "zona");
        if (zona->count() != haberes::escala::cantidadzonas)
            return QStringLiteral("la lista de zonas tiene %1 entradas").arg(zona->count());
        if (auto* d = v.findChild<QWidget*>("advertencia")) {
            auto* cargox = de<QComboBox>(d, "cargox");
            if (cargox->count() != static_cast<int>(haberes::catalogocargos.size()))
                return QStringLiteral("la lista de cargos tiene %1 entradas").arg(cargox->count());
        }
        if (Haberes* h = ventanarecibo()) {
            hoja.tomar(h);
            if (const QString f = hoja.revisaraspecto(); !f.isEmpty()) return f;
            if (const QString f = hoja.revisarfilas(QChar(pantallas::separadordecimal())); !f.isEmpty())
                return f;
        }
        return {};
    }

    // A user who sets every entry of the position 604 slip by hand over
    // whatever the run left, then "Calcular".
    void cargo604amano(ingreso& v) {
        const ejemplos::ejemplo e = ejemplos::cargo604();
        entrar(v, e);
        if (QTest::currentTestFailed()) return;
        Haberes* h = ventanarecibo();
        QVERIFY(h && h->isVisible());
        QCOMPARE(totales(h), totales(e));
        const QString f = revisar(v);
        QVERIFY2(f.isEmpty(), qPrintable(informe(f)));
    }

private slots:
    void initTestCase() {
        callarplataforma();
        bool bien = false;
        // The entry's own default first; an outer seed over it.
        for (const char* variable : {"HABERES_SEMILLA_PREDETERMINADA", "HABERES_SEMILLA"})
            if (const quint64 s = qEnvironmentVariable(variable).toULongLong(&bien); bien)
                semilla = s;
        if (const int n = qEnvironmentVariableIntValue("HABERES_EVENTOS", &bien); bien && n > 0)
            eventos = n;
        bitacoracompleta = qEnvironmentVariableIntValue("HABERES_BITACORA") != 0;
        azar = generador(semilla);
        // The file dialogs start in the home folder: the run's files and
        // folders go into a folder of its own, never the user's.
        QVERIFY(carpeta.isValid());
        qputenv("HOME", carpeta.path().toUtf8());
        QGuiApplication::styleHints()->setMouseDoubleClickInterval(dobleclic);
        // The PDF offered after a failed printout: sometimes kept, sometimes
        // refused, sometimes somewhere it cannot be written. It never waits.
        impresion::pedirarchivopdf = [this](QWidget*) -> QString {
            ++preguntaspdf;
            switch (preguntaspdf % 3) {
            case 0: return {};
            case 1: return carpeta.filePath(QStringLiteral("recibo%1.pdf").arg(preguntaspdf % 5));
            default: return QStringLiteral("/no/existe/recibo.pdf");
            }
        };
        qInfo("semilla %llu, %d eventos (HABERES_SEMILLA=%llu HABERES_EVENTOS=%d para repetir); CUPS_SERVER=%s",
              semilla, eventos, semilla, eventos, qPrintable(qEnvironmentVariable("CUPS_SERVER")));
    }

    void recorridoalazar() {
        ingreso v;
        abrir(v);
        connect(&v, &ingreso::salir, this, [this] { ++salidas; });
        connect(&v, &ingreso::reciboarmado, this, [this] { ++recibos; });
        // A modal window would hold the run in its own loop; this closes it
        // from inside that loop and the next check reports it.
        QTimer guardia;
        connect(&guardia, &QTimer::timeout, this, [this] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                ++modales;
                ventanasmodales << describir(modal) + " «" + modal->windowTitle() + "»";
                modal->close();
            }
        });
        guardia.start(200);
        qApp->installEventFilter(this);

        for (int i = 1; i <= eventos; ++i) {
            const bool conlista = QApplication::activePopupWidget() != nullptr;
            anotar(i, unevento(v));
            QApplication::processEvents();
            if (!conlista) esperarlista();
            QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            const QString falla = revisar(v);
            QVERIFY2(falla.isEmpty(), qPrintable(informe(falla)));
        }
        qInfo("%d recibos mostrados, %d clics en «Imprimir», %d pedidos de archivo PDF, %d «Salir» "
              "contados, %d ventanas cerradas, %d ventanas modales",
              recibos, impresiones, preguntaspdf, salidas, cierres, modales);
        QStringList mostradas;
        for (auto i = avisos.cbegin(); i != avisos.cend(); ++i)
            mostradas << QStringLiteral("%1 %2").arg(i.key()).arg(i.value());
        qInfo("ventanas mostradas: %s", qPrintable(mostradas.join(", ")));

        anotar(eventos + 1, QStringLiteral("cargo 604 a mano"));
        cargo604amano(v);
        QVERIFY(v.isVisible() && v.isEnabled());
    }

    void cleanup() { delete ventanarecibo(); }

    // Entries that once gave slips whose rows did not add up to their totals
    // (an amount below 0 added in while its row was left out): now refused
    // as unreadable, with no receipt.
    void negativosrechazados_data() {
        QTest::addColumn<QString>("caso");
        QTest::addColumn<QString>("dato");
        QTest::newRow("jornada completa -100") << "jorcom" << "Jorn. completa";
        QTest::newRow("-10 horas de nivel medio y 1 día de inasistencia") << "horas"
                                                                           << "Número de horas N. Medio";
    }
    void negativosrechazados() {
        QFETCH(QString, caso);
        QFETCH(QString, dato);
        ingreso v;
        abrir(v);
        capturador armados(v);
        if (caso == "jorcom") {
            pulsar(&v, "cargo");
            auto* d = de<pantallas::advertencia>(&v, "advertencia");
            pulsar(d, "codcargo");
            QTest::keyClicks(de(d, "codcargo"), "604");
            escribir(d, "jorcom", "-100");
            pulsar(d, "Command1");
        } else {
            pulsar(&v, "horasmedio");
            escribir(&v, "numerohorasmed", "-10");
            pulsar(&v, "inasist");
            escribir(&v, "dinasist", "1");
        }
        pulsar(&v, "Command1");
        QCOMPARE(armados.cuantos, 0);
        QVERIFY(!ventanarecibo() || !ventanarecibo()->isVisible());
        auto* aviso = v.findChild<QMessageBox*>("avisodato");
        QVERIFY2(aviso && aviso->isVisible(), qPrintable(caso));
        QVERIFY2(aviso->text().contains(dato), qPrintable(aviso->text()));
    }
};

QTEST_MAIN(PruebaAzar)
#include "azar_prueba.moc"
