// The fair yardstick of bench/arranque-instrucciones: the data-entry window as
// stock Qt builds it from the window's own layout tables (ingresotablas.h),
// the controls it shows at start with their captions, faces, sizes and
// colours, at their places in a maximised window, and nothing else: no scale
// read (the seniority bands and the zones take the built-in scale's names,
// copied at build time), no catalogue, icon, picture, style of its own,
// translations or handlers. It is built as lean as stock Qt allows, so that
// it is the least those controls cost: the window's face is the
// application's from the start, and each control takes its face before its
// text, so that no other face is loaded and no text is laid out twice. What
// the program spends beyond this window is what its own start-up adds.
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <span>
#include <vector>

#include "ingresotablas.h"
#include "patronescala.h"

namespace {

namespace t = pantallas::tablasingreso;
using pantallas::clase;
using pantallas::control;

constexpr const char* cara = "Liberation Sans";
static_assert(std::size(patron::bandas) == t::bandas.size(), "una opción por banda de la escala incluida");

QColor color(int rgb) { return QColor::fromRgb(static_cast<QRgb>(rgb)); }

QRect lugar(int x, int y, int ancho, int alto) {
    return {apariencia::px(x), apariencia::px(y), apariencia::px(ancho), apariencia::px(alto)};
}

void pintar(QWidget* w, const pantallas::vista& v) {
    if (v.tipo.puntos > 0) {
        QFont f(QString::fromLatin1(cara));
        f.setPointSizeF(v.tipo.puntos);
        f.setBold(v.tipo.negrita);
        w->setFont(f);
    }
    QPalette p = w->palette();
    if (v.fondo != pantallas::sincolor) {
        for (QPalette::ColorRole r : {QPalette::Window, QPalette::Base, QPalette::Button}) p.setColor(r, color(v.fondo));
        w->setAutoFillBackground(true);
    }
    if (v.tinta != pantallas::sincolor)
        for (QPalette::ColorRole r : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            p.setColor(r, color(v.tinta));
    w->setPalette(p);
}

QWidget* nuevo(const control& c, QWidget* padre, QButtonGroup*& grupo) {
    switch (c.tipo) {
        case clase::etiqueta: {
            auto* e = new QLabel(padre);
            e->setWordWrap(c.aspecto.tamano != pantallas::medida::linea);
            if (c.aspecto.enmarcado) e->setFrameStyle(QFrame::Box | QFrame::Plain);
            e->setAlignment((c.aspecto.centrado ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop);
            return e;
        }
        case clase::texto:
        case clase::textofijo: {
            auto* e = new QLineEdit(padre);
            e->setReadOnly(c.tipo == clase::textofijo);
            if (c.aspecto.centrado) e->setAlignment(Qt::AlignCenter);
            return e;
        }
        case clase::boton: return new QPushButton(padre);
        case clase::palanca:
        case clase::opcion: {
            auto* b = new QPushButton(padre);
            b->setCheckable(true);
            if (c.tipo == clase::opcion) {
                if (!grupo) grupo = new QButtonGroup(padre);
                grupo->addButton(b);
            }
            return b;
        }
        case clase::casilla: {
            auto* k = new QCheckBox(padre);
            k->setLayoutDirection(Qt::RightToLeft);
            return k;
        }
        case clase::combo: {
            auto* k = new QComboBox(padre);
            k->setEditable(true);
            for (const char* zona : patron::zonas) k->addItem(QString::fromUtf8(zona));
            k->setCurrentIndex(-1);
            return k;
        }
        case clase::mes: {
            auto* m = new QDateEdit(padre);
            m->setLocale(QLocale(QLocale::Spanish, QLocale::Argentina));
            m->setDisplayFormat(QStringLiteral("MMMM 'de' yyyy"));
            const QDate hoy = QDate::currentDate();
            m->setDate(QDate(hoy.year(), hoy.month(), 1));
            return m;
        }
        case clase::dibujo: {
            auto* f = new QFrame(padre);
            f->setFrameStyle(QFrame::Panel | QFrame::Sunken);
            return f;
        }
        case clase::rectangulo: {
            auto* f = new QFrame(padre);
            f->setFrameStyle(QFrame::Box | QFrame::Plain);
            return f;
        }
        case clase::marco: return new QGroupBox(padre);
    }
    return nullptr;
}

// A control's caption or text, once it has its face.
void escribir(QWidget* w, const QString& texto) {
    if (auto* e = qobject_cast<QLabel*>(w)) e->setText(texto);
    else if (auto* t = qobject_cast<QLineEdit*>(w)) t->setText(texto);
    else if (auto* b = qobject_cast<QAbstractButton*>(w)) b->setText(texto);
    else if (auto* k = qobject_cast<QComboBox*>(w)) k->setEditText(texto);
    else if (auto* g = qobject_cast<QGroupBox*>(w)) g->setTitle(texto);
}

// The controls of a table that show at start, each named as in the table.
void armar(QWidget* padre, std::span<const control> tabla) {
    QButtonGroup* grupo = nullptr;
    for (const control& c : tabla) {
        if (c.estado != pantallas::visible) continue;
        QWidget* w = nuevo(c, padre, grupo);
        w->setObjectName(QString::fromUtf8(c.nombre));
        w->setGeometry(lugar(c.x, c.y, c.ancho, c.alto));
        pintar(w, c.aspecto);
        escribir(w, QString::fromUtf8(c.texto));
        if (c.tipo == clase::etiqueta && c.aspecto.tamano == pantallas::medida::alto)
            w->resize(w->width(), w->heightForWidth(w->width()));
    }
}

template <class T>
T* hijo(QWidget* w, const char* nombre) {
    return w->findChild<T*>(QString::fromUtf8(nombre));
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication aplicacion(argc, argv);
    QFont letra(QString::fromLatin1(cara));
    letra.setPointSizeF(t::letraventana.puntos);
    QApplication::setFont(letra);
    QWidget ventana;
    ventana.setWindowTitle(QString::fromUtf8(t::titulo));
    pintar(&ventana, {.fondo = t::fondo});
    armar(&ventana, t::ventana);
    armar(hijo<QWidget>(&ventana, "Frame2"), t::categoria);
    std::vector<control> descuentos;
    for (const t::casilladescuento& c : t::descuentos)
        descuentos.push_back({c.casilla, clase::palanca, c.leyenda, t::descuentox, c.arriba, t::descuentoancho,
                              t::descuentoalto, t::descuento});
    armar(hijo<QWidget>(&ventana, "Frame3"), descuentos);
    std::vector<control> bandas;
    for (std::size_t i = 0; i < t::bandas.size(); ++i)
        bandas.push_back({t::bandas[i].opcion, clase::opcion, patron::bandas[i], t::bandax, t::bandas[i].arriba,
                          t::bandaancho, t::bandaalto, t::opcionbanda});
    armar(hijo<QWidget>(&ventana, "Frame1"), bandas);
    armar(hijo<QWidget>(&ventana, "Frame1"), t::antiguedad);
    hijo<QLabel>(&ventana, "escalaenuso")->setText(QString::fromUtf8(patron::escala));
    hijo<QPushButton>(&ventana, "opincentivo")->setChecked(true);
    hijo<QPushButton>(&ventana, "Command1")->setDefault(true);
    ventana.showMaximized();
    hijo<QWidget>(&ventana, "Docente")->setFocus();
    return aplicacion.exec();
}
