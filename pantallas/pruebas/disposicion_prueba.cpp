// Every window proves its room, at whatever scale it runs (the test runs at
// QT_SCALE_FACTOR 1 and 2): every caption fits its control, measured with the
// control's own font within the part of it the style draws text in (labels,
// buttons, toggles, options, check boxes, frames' titles, every item a list
// box can show, the text in a box), and no two visible controls of one
// container overlap, but for the designed exceptions listed below with their
// reason. The windows are shown in the states that show their controls: the
// hours, a position with the widest name of the catalogue, every count box,
// the longest receipt, a comparison with its causes, another scale, the
// explanation, the notices. A row added to a list whose length comes from the
// scale or a table (the deductions, the seniority bands) is placed from that
// length; where the window has no room for it, a failure here names the
// control it runs into.
#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QFontMetrics>
#include <QGroupBox>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QStyleOption>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextEdit>
#include <cmath>

#include "avisoescalas.h"
#include "ayudas.h"
#include "catalogo.h"
#include "controles.h"
#include "renglones.h"

using namespace ayudas;
using pantallas::advertencia;
using pantallas::ingreso;

namespace {

// Siblings that overlap by design, by name; a name ending in "*" stands for
// every name it begins.
struct solapedisenado {
    const char* uno;
    const char* otro;
    const char* razon;
};
constexpr solapedisenado solapesdisenados[] = {
    {"Shape1", "*", "el rectángulo del grupo familiar se dibuja detrás de sus casillas y cajas"},
    {"Line*", "Line*", "las reglas de la grilla del recibo se cruzan en sus esquinas"},
};

// A control as a failure names it: its window, its name (or its kind and
// caption when it has none) and its place in pixels.
QString nombrede(const QWidget* w) {
    QString nombre = w->objectName();
    if (nombre.isEmpty()) {
        nombre = QString::fromLatin1(w->metaObject()->className());
        if (const auto* e = qobject_cast<const QLabel*>(w)) nombre += " «" + e->text() + "»";
        if (const auto* b = qobject_cast<const QAbstractButton*>(w)) nombre += " «" + b->text() + "»";
    }
    const QRect g = w->geometry();
    return QStringLiteral("%1 / «%2» (%3,%4 %5x%6)")
        .arg(w->window()->objectName(), nombre)
        .arg(g.x())
        .arg(g.y())
        .arg(g.width())
        .arg(g.height());
}

bool visible(const QWidget* w) { return w->isVisibleTo(w->window()); }

// A text's size in the control's font, as drawn within `caja` with `banderas`.
QSize tamanotexto(const QWidget* w, const QRect& caja, int banderas, const QString& texto) {
    return QFontMetrics(w->font()).boundingRect(caja, banderas, texto).size();
}

QString nocabe(const QWidget* w, const QString& texto, const QSize& mide, const QRect& caja) {
    return QStringLiteral("%1: «%2» mide %3x%4 px y tiene %5x%6 px")
        .arg(nombrede(w), texto)
        .arg(mide.width())
        .arg(mide.height())
        .arg(caja.width())
        .arg(caja.height());
}

void revisartexto(QStringList& fallas, const QWidget* w, const QRect& caja, int banderas, const QString& texto) {
    if (texto.isEmpty()) return;
    const QSize mide = tamanotexto(w, caja, banderas, texto);
    if (mide.width() > caja.width() || mide.height() > caja.height()) fallas << nocabe(w, texto, mide, caja);
}

// Where a label draws its text: its contents less its margin and, for a
// framed label with no indent of its own, half an "x" at each side it is
// aligned to (as QLabel paints it).
void revisaretiqueta(QStringList& fallas, const QLabel* e) {
    if (e->text().isEmpty() || e->textFormat() == Qt::RichText) return;
    QRect caja = e->contentsRect().adjusted(e->margin(), e->margin(), -e->margin(), -e->margin());
    const Qt::Alignment alineacion = QStyle::visualAlignment(e->layoutDirection(), e->alignment());
    int sangria = e->indent();
    if (sangria < 0 && e->frameWidth() > 0) sangria = QFontMetrics(e->font()).horizontalAdvance(QLatin1Char('x')) / 2 - e->margin();
    if (sangria > 0) {
        if (alineacion & Qt::AlignLeft) caja.setLeft(caja.left() + sangria);
        if (alineacion & Qt::AlignRight) caja.setRight(caja.right() - sangria);
        if (alineacion & Qt::AlignTop) caja.setTop(caja.top() + sangria);
        if (alineacion & Qt::AlignBottom) caja.setBottom(caja.bottom() - sangria);
    }
    int banderas = static_cast<int>(alineacion);
    if (e->wordWrap()) banderas |= Qt::TextWordWrap;
    if (e->buddy()) banderas |= Qt::TextShowMnemonic;
    revisartexto(fallas, e, caja, banderas, e->text());
}

QStyleOptionButton opcionboton(const QAbstractButton* b) {
    QStyleOptionButton o;
    o.initFrom(b);
    o.text = b->text();
    if (const auto* p = qobject_cast<const QPushButton*>(b)) {
        if (p->isDefault()) o.features |= QStyleOptionButton::DefaultButton;
        if (p->autoDefault()) o.features |= QStyleOptionButton::AutoDefaultButton;
        if (p->isFlat()) o.features |= QStyleOptionButton::Flat;
    }
    return o;
}

// A push button, a toggle or an option in toggle look: its caption centred in
// the part the style leaves inside the bevel.
void revisarboton(QStringList& fallas, const QPushButton* b) {
    const QStyleOptionButton o = opcionboton(b);
    const QRect caja = b->style()->subElementRect(QStyle::SE_PushButtonContents, &o, b);
    revisartexto(fallas, b, caja, Qt::AlignCenter | Qt::TextShowMnemonic, b->text());
}

void revisarcasilla(QStringList& fallas, const QCheckBox* c) {
    const QStyleOptionButton o = opcionboton(c);
    const QRect caja = c->style()->subElementRect(QStyle::SE_CheckBoxContents, &o, c);
    revisartexto(fallas, c, caja, Qt::AlignVCenter | Qt::TextShowMnemonic, c->text());
}

// A frame's title: inside the frame, clear of every control shown in it.
void revisarmarco(QStringList& fallas, const QGroupBox* g) {
    if (g->title().isEmpty()) return;
    QStyleOptionGroupBox o;
    o.initFrom(g);
    o.text = g->title();
    o.lineWidth = 1;
    o.midLineWidth = 0;
    o.textAlignment = g->alignment();
    o.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    const QRect titulo = g->style()->subControlRect(QStyle::CC_GroupBox, &o, QStyle::SC_GroupBoxLabel, g);
    const QSize mide = tamanotexto(g, titulo, Qt::AlignLeft | Qt::TextShowMnemonic, g->title());
    if (!g->rect().contains(QRect(titulo.topLeft(), mide)))
        fallas << nocabe(g, g->title(), mide, g->rect());
    for (const QWidget* hijo : g->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (visible(hijo) && hijo->geometry().intersects(titulo))
            fallas << QStringLiteral("%1: su título «%2» (%3 px de alto) queda bajo %4")
                          .arg(nombrede(g), g->title())
                          .arg(titulo.height())
                          .arg(nombrede(hijo));
}

// Where a text box draws its text: inside its frame, its text margins and
// the box's own fixed margins (two pixels across, one down).
QRect cajadetexto(const QLineEdit* t) {
    QStyleOptionFrame o;
    o.initFrom(t);
    o.rect = t->rect();
    o.lineWidth = t->hasFrame() ? t->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &o, t) : 0;
    QRect caja = t->style()->subElementRect(QStyle::SE_LineEditContents, &o, t);
    return caja.marginsRemoved(t->textMargins()).adjusted(2, 1, -2, -1);
}

void revisarcaja(QStringList& fallas, const QLineEdit* t, const QString& texto) {
    revisartexto(fallas, t, cajadetexto(t), Qt::AlignLeft | Qt::AlignVCenter, texto);
}

// Every item a list box can show, and what it shows now, in its text part.
void revisarcombo(QStringList& fallas, const QComboBox* c) {
    QStringList textos{c->currentText()};
    for (int i = 0; i < c->count(); ++i) textos << c->itemText(i);
    if (const QLineEdit* t = c->lineEdit()) {
        for (const QString& texto : textos) revisarcaja(fallas, t, texto);
        return;
    }
    QStyleOptionComboBox o;
    o.initFrom(c);
    o.editable = false;
    o.frame = c->hasFrame();
    const QRect caja = c->style()->subControlRect(QStyle::CC_ComboBox, &o, QStyle::SC_ComboBoxEditField, c);
    for (const QString& texto : textos) revisartexto(fallas, c, caja, Qt::AlignLeft | Qt::AlignVCenter, texto);
}

// A month control shows any month of the year, with its year.
void revisarmes(QStringList& fallas, const QDateEdit* m) {
    const QLineEdit* t = m->findChild<QLineEdit*>();
    if (!t) return;
    for (int mes = 1; mes <= 12; ++mes)
        revisarcaja(fallas, t, m->locale().toString(QDate(m->date().year(), mes, 1), m->displayFormat()));
}

// The parts of a compound control (a list box's text part, a table's cells
// and headers) are checked through the control.
bool dentrodecompuesto(const QWidget* w) {
    for (const QWidget* p = w->parentWidget(); p && !p->isWindow(); p = p->parentWidget())
        if (qobject_cast<const QComboBox*>(p) || qobject_cast<const QAbstractSpinBox*>(p) ||
            (qobject_cast<const QAbstractScrollArea*>(p) && !qobject_cast<const QScrollArea*>(p)))
            return true;
    return false;
}

void revisartextos(QStringList& fallas, const QWidget* ventana) {
    for (const QWidget* w : ventana->findChildren<QWidget*>()) {
        if (w->isWindow() || !visible(w) || dentrodecompuesto(w)) continue;
        if (const auto* e = qobject_cast<const QLabel*>(w)) revisaretiqueta(fallas, e);
        else if (const auto* b = qobject_cast<const QPushButton*>(w)) revisarboton(fallas, b);
        else if (const auto* c = qobject_cast<const QCheckBox*>(w)) revisarcasilla(fallas, c);
        else if (const auto* g = qobject_cast<const QGroupBox*>(w)) revisarmarco(fallas, g);
        else if (const auto* k = qobject_cast<const QComboBox*>(w)) revisarcombo(fallas, k);
        else if (const auto* m = qobject_cast<const QDateEdit*>(w)) revisarmes(fallas, m);
        else if (const auto* t = qobject_cast<const QLineEdit*>(w)) revisarcaja(fallas, t, t->displayText());
    }
}

bool disenado(const QWidget* a, const QWidget* b) {
    const auto es = [](const QWidget* w, std::string_view nombre) {
        if (nombre.ends_with('*'))
            return w->objectName().startsWith(QString::fromUtf8(nombre.data(), qsizetype(nombre.size() - 1)));
        return w->objectName() == QString::fromUtf8(nombre.data(), qsizetype(nombre.size()));
    };
    for (const solapedisenado& s : solapesdisenados)
        if ((es(a, s.uno) && es(b, s.otro)) || (es(b, s.uno) && es(a, s.otro))) return true;
    return false;
}

// A container whose controls are placed by hand, one by one.
bool escontenedor(const QWidget* w) {
    return w->isWindow() || qobject_cast<const QGroupBox*>(w) ||
           (w->metaObject() == &QWidget::staticMetaObject && !w->children().isEmpty()) ||
           QLatin1String(w->metaObject()->className()) == QLatin1String("MarcoHoja");
}

// Pairs of visible sibling controls that overlap, in every container of the
// window (the sheet inside a scrolling area too).
void revisarsolapes(QStringList& fallas, const QWidget* contenedor) {
    QList<const QWidget*> hijos;
    for (const QWidget* w : contenedor->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!w->isWindow() && visible(w)) hijos << w;
    for (qsizetype i = 0; i < hijos.size(); ++i)
        for (qsizetype j = i + 1; j < hijos.size(); ++j)
            if (hijos[i]->geometry().intersects(hijos[j]->geometry()) && !disenado(hijos[i], hijos[j]))
                fallas << QStringLiteral("%1 se superpone con %2").arg(nombrede(hijos[i]), nombrede(hijos[j]));
    for (const QWidget* hijo : hijos) {
        if (const auto* desplazable = qobject_cast<const QScrollArea*>(hijo)) {
            if (desplazable->widget()) revisarsolapes(fallas, desplazable->widget());
        } else if (escontenedor(hijo)) {
            revisarsolapes(fallas, hijo);
        }
    }
}

// Both checks over a window as it stands, named by what it shows.
void revisar(const QWidget* ventana, const char* estado) {
    QApplication::processEvents();
    QVERIFY2(ventana->isVisible(), estado);
    QStringList fallas;
    revisartextos(fallas, ventana);
    revisarsolapes(fallas, ventana);
    const QString caso =
        QStringLiteral("%1 (escala %2)").arg(QString::fromUtf8(estado)).arg(ventana->devicePixelRatioF());
    // Every failure, whole: the test's own message is cut short.
    if (!fallas.isEmpty()) qWarning().noquote() << caso + ":\n  " + fallas.join(QStringLiteral("\n  "));
    QVERIFY2(fallas.isEmpty(), qPrintable(QStringLiteral("%1: %2 fallas, la primera: %3")
                                              .arg(caso)
                                              .arg(fallas.size())
                                              .arg(fallas.value(0))));
}

// The catalogue position whose name takes the most room in `control`'s font.
const haberes::itemcargo& cargomasancho(const QWidget* control) {
    const QFontMetrics medida(control->font());
    const haberes::itemcargo* mayor = &haberes::catalogocargos[0];
    for (const haberes::itemcargo& c : haberes::catalogocargos)
        if (medida.horizontalAdvance(QString::fromUtf8(c.cargox.data(), qsizetype(c.cargox.size()))) >
            medida.horizontalAdvance(QString::fromUtf8(mayor->cargox.data(), qsizetype(mayor->cargox.size()))))
            mayor = &c;
    return *mayor;
}

}  // namespace

class PruebaDisposicion : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        callarplataforma();
        QVERIFY(datos_.isValid());
        qputenv("XDG_DATA_HOME", datos_.path().toUtf8());
    }
    void cleanup() {
        delete ventanarecibo();
        for (QWidget* w : QApplication::topLevelWidgets()) w->hide();
    }

    // The data-entry window at start, with each category's controls, every
    // count box and the position summary of the widest position name; the
    // position dialog with it; the error dialog.
    void ingresoYSusDialogos() {
        ingreso v;
        abrir(v);
        revisar(&v, "al abrir");
        v.ponerescalaelegida(haberes::escalaincluida());
        revisar(&v, "escala elegida a mano");
        for (const char* casilla : {"transporte", "inasist", "hijos", "hijosdisc"}) pulsar(&v, casilla);
        pulsar(&v, "horasmedio");
        revisar(&v, "horas de nivel medio, con cada cuenta");
        pulsar(&v, "horassup");
        revisar(&v, "horas de nivel superior");
        pulsar(&v, "cargo");
        auto* d = de<advertencia>(&v, "advertencia");
        revisar(d, "selección de cargo, al abrir");
        const haberes::itemcargo& ancho = cargomasancho(de(&v, "cargoselect"));
        escribir(d, "codcargo", QString::fromUtf8(ancho.codigocargo.data(), qsizetype(ancho.codigocargo.size())));
        revisar(d, "selección de cargo, con el nombre más ancho");
        pulsar(d, "Command1");
        revisar(&v, "cargo con el nombre más ancho");
        pantallas::limpiar(de<QAbstractButton>(&v, "cargo"));
        pulsar(&v, "Command1");
        revisar(de(&v, "error"), "error de selección");
    }

    // The receipt window with each example slip, the longest among them, and
    // with the position of the widest name; every row's description in its
    // cell.
    void reciboConCadaEjemplo() {
        ingreso v;
        abrir(v);
        for (const ejemplos::ejemplo& e :
             {ejemplos::cargo750hijos(), ejemplos::cargo604(), ejemplos::horasmedio7coma5(), ejemplos::maslargo()}) {
            entrar(v, e);
            QVERIFY(ventanarecibo());
            revisar(ventanarecibo(), e.nombre);
            pulsar(ventanarecibo(), "Volver");
        }
        // The widest position name in the side panel.
        haberes::datosdocente d = ejemplos::cargo604().datos;
        const haberes::itemcargo& ancho = cargomasancho(de(ventanarecibo(), "carsel"));
        d.codigocargo = ancho.codigocargo;
        d.cargox = ancho.cargox;
        v.ponerdatos(d);
        pulsar(&v, "Command1");
        revisar(ventanarecibo(), "cargo con el nombre más ancho");
        // Every description a row can have, in the description cell.
        QStringList fallas;
        auto* celda = de<QLabel>(ventanarecibo(), "Label19_0");
        for (const haberes::codigoconocido& c : haberes::codigosconocidos())
            revisartexto(fallas, celda, celda->contentsRect(), Qt::AlignLeft | Qt::AlignTop,
                         QString::fromUtf8(c.descripcion.data(), qsizetype(c.descripcion.size())));
        QVERIFY2(fallas.isEmpty(), qPrintable(fallas.join('\n')));
    }

    // The windows opened from the receipt: the comparison with a paid slip
    // that differs (its summary and causes shown), the same slip on another
    // scale, and the explanation.
    void ventanasDelRecibo() {
        ingreso v;
        abrir(v);
        entrar(v, ejemplos::maslargo());
        Haberes* h = ventanarecibo();
        QVERIFY(h);
        pulsar(h, "Comparar");
        QWidget* cobrado = de(h, "cobrado");
        auto* tabla = de<QTableWidget>(cobrado, "tablacobrado");
        // The first row paid a peso less: a difference to explain.
        QTableWidgetItem* primero = tabla->item(0, 3);
        QVERIFY(primero);
        primero->setText(QStringLiteral("1,00"));
        revisar(cobrado, "comparar con lo cobrado, con una diferencia");

        const QString carpeta = datos_.filePath("simulador-haberes/escalas");
        QVERIFY(QDir().mkpath(carpeta));
        QFile::remove(carpeta + "/escala-prueba.toml");
        QVERIFY(QFile::copy(HABERES_ESCALA_PRUEBA, carpeta + "/escala-prueba.toml"));
        pulsar(h, "CompararEscala");
        revisar(de(h, "otraescala"), "comparar con otra escala");

        de<QAction>(h, "comosecalculo")->trigger();
        QWidget* explicacion = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == "comosecalculo") explicacion = w;
        QVERIFY(explicacion);
        revisar(explicacion, "¿cómo se calculó?");
    }

    // The notices: an entry that cannot be read, and installed scale files
    // that cannot be used.
    void avisos() {
        ingreso v;
        abrir(v);
        pulsar(&v, "horasmedio");
        escribir(&v, "numerohorasmed", QStringLiteral("siete y media"));
        pulsar(&v, "Command1");
        revisar(de<QMessageBox>(&v, "avisodato"), "dato no válido");

        haberes::escalasencontradas rotas;
        for (int i = 0; i < pantallas::avisoescalas::mostrados + 2; ++i)
            rotas.errores.push_back("/usr/share/simulador-haberes/escalas/escala-" + std::to_string(i) +
                                    ".toml, renglón 3: falta este dato: «punto»");
        rotas.carpetasconerrores.push_back("/usr/share/simulador-haberes/escalas");
        v.ponerescalas(rotas, haberes::escalaincluida());
        revisar(de(&v, "avisoescalas"), "escala no válida");
    }

private:
    QTemporaryDir datos_;  // the user's data folder of these tests
};

QTEST_MAIN(PruebaDisposicion)
#include "disposicion_prueba.moc"
