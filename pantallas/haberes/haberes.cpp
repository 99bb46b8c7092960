#include "haberes.h"

#include <algorithm>
#include <string>

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QKeyEvent>
#include <QResizeEvent>
#include <QScopeGuard>
#include <QScrollBar>
#include <QWheelEvent>

#include "apariencia.h"
#include "buscar.h"
#include "disenohaberes.h"
#include "estilo.h"
#include "cobrado.h"
#include "otraescalaventana.h"
#include "explicacioneshoja.h"
#include "impresion.h"
#include "lineas.h"
#include "marcohoja.h"
#include "nombres.h"
#include "sinentrada.h"
#include "ventanas.h"

namespace d = disenohaberes;

namespace {

constexpr int filas = haberes::filasrecibo;
static_assert(d::filas == filas, "la grilla de la ventana debe tener tantas filas como el recibo");

// The sheet never shrinks; its height stops where a widget can no longer grow.
constexpr int altomaximohoja = QWIDGETSIZE_MAX / apariencia::twipsporpixel * apariencia::twipsporpixel;

QString texto(const std::string& s) { return QString::fromStdString(s); }

void colocar(QWidget* control, const d::caja& c) {
    apariencia::colocar(control, c.x, c.y, c.ancho, c.alto);
}

// Text boxes and the scroll bar keep the colours of the user's scheme, not the
// window's cyan.
void coloresdelsistema(QWidget* control) {
    const QPalette sistema = QGuiApplication::palette();
    apariencia::fondo(control, sistema.color(QPalette::Base));
    apariencia::colortexto(control, sistema.color(QPalette::Text));
}

QLabel* nuevorotulo(QWidget* padre, const QString& nombre, Qt::Alignment alineacion,
                    double puntos, bool borde) {
    auto* rotulo = new QLabel(padre);
    rotulo->setObjectName(nombre);
    // What it shows comes from the entries (the teacher's name) or the scale:
    // text as written, never markup.
    rotulo->setTextFormat(Qt::PlainText);
    rotulo->setAlignment(alineacion | Qt::AlignTop);
    rotulo->setFont(apariencia::fuente(apariencia::familia::mssansserif, puntos));
    if (borde) rotulo->setFrameStyle(QFrame::Box | QFrame::Plain);
    return rotulo;
}

QLineEdit* nuevacaja(QWidget* padre, const QString& nombre, double puntos, bool borde) {
    auto* caja = new QLineEdit(padre);
    caja->setObjectName(nombre);
    caja->setAlignment(Qt::AlignCenter);
    caja->setFont(apariencia::fuente(apariencia::familia::mssansserif, puntos));
    caja->setFrame(borde);
    coloresdelsistema(caja);
    return caja;
}

// A label sized to its text: its right edge stays put, it grows leftward.
void ajustaratexto(QLabel* rotulo, int derecha, int arriba, int alto) {
    const int ancho = rotulo->sizeHint().width();
    rotulo->setGeometry(apariencia::px(derecha) - ancho, apariencia::px(arriba), ancho,
                        apariencia::px(alto));
}

int arribafila(int i) { return d::primerafila + d::paso * i; }

// The design of one cell of row i: the row rule, then its departures.
d::celda celdade(d::columna cual, int fila) {
    d::celda c = cual == d::columna::codigo      ? d::celdacodigo
               : cual == d::columna::cantidad    ? d::celdacantidad
               : cual == d::columna::descripcion ? d::celdadescripcion
               : cual == d::columna::haber       ? d::celdahaber
                                                 : d::celdadescuento;
    for (const d::desvio& v : d::desvios) {
        if (v.cual != cual || fila < v.desde || fila > v.hasta) continue;
        if (v.bajar != 0) c.bajar = v.bajar;
        if (v.izquierda != 0) c.izquierda = v.izquierda;
        if (v.cajadesde != 0) {
            c.atexto = false;
            c.izquierda = v.cajadesde;
            c.ancho = v.cajahasta - v.cajadesde;
        }
        if (v.alto != 0) c.alto = v.alto;
        if (v.borde) c.borde = true;
    }
    return c;
}

QLabel* nuevacelda(QWidget* hoja, const QString& nombre, d::columna cual, int fila) {
    const d::celda c = celdade(cual, fila);
    QLabel* rotulo = nuevorotulo(hoja, nombre, c.alineacion, c.puntos, c.borde);
    if (!c.atexto)
        apariencia::colocar(rotulo, c.izquierda, arribafila(fila) + c.bajar, c.ancho, c.alto);
    rotulo->hide();
    return rotulo;
}

// Writes a cell's text and, for a cell sized to its text, fits it around it.
void ponercelda(QLabel* rotulo, const QString& valor, d::columna cual, int fila) {
    rotulo->setText(valor);
    const d::celda c = celdade(cual, fila);
    if (c.atexto) ajustaratexto(rotulo, c.derecha, arribafila(fila) + c.bajar, c.alto);
    rotulo->show();
}

// A total of the block under the last used row, sized to its text.
void ponertotal(QLabel* rotulo, const d::total& t, int usados, const QString& valor) {
    rotulo->setText(valor);
    ajustaratexto(rotulo, t.derecha, d::paso * usados + t.y, d::totalalto);
}

QString nombrefila(const char* control, int i) {
    return QStringLiteral("%1_%2").arg(QLatin1String(control)).arg(i);
}

}  // namespace

Haberes::Haberes(QWidget* parent) : QWidget(parent, Qt::Window) {
    apariencia::usarestilo();
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(d::titulo);
    setWindowTitle(d::titulo);
    setFont(apariencia::fuente(apariencia::familia::mssansserif, d::puntosbase));
    apariencia::fondo(this, QColor(d::cian));
    colocar(this, d::ventana);

    armarhoja();
    armarpanel();
    armarbotones();
    armarmarcas();
    explicaciones = new ExplicacionesHoja(this, sosten);
    // The comparisons' buttons go where this window's design has room for them.
    comparar = new AccesoCobrado(this, explicaciones->menuhoja(),
                                 apariencia::rect(d::comparar.x, d::comparar.y, d::comparar.ancho, d::comparar.alto));
    connect(comparar, &AccesoCobrado::recibonuevo, this, &Haberes::mostrarrecibo);
    connect(comparar, &AccesoCobrado::datosusados, this, &Haberes::datosusados);
    connect(comparar, &AccesoCobrado::escalausada, this, &Haberes::escalausada);
    connect(comparar, &AccesoCobrado::abrirarchivo, this, &Haberes::abrirdatos);
    otraescala = new AccesoOtraEscala(this, apariencia::rect(d::compararescala.x, d::compararescala.y,
                                                             d::compararescala.ancho, d::compararescala.alto));

    movedor = new QScrollBar(Qt::Vertical, this);
    movedor->setObjectName("movedor");
    apariencia::nombrar(movedor, d::nombremovedor);
    movedor->setRange(0, d::valormaximo);
    movedor->setSingleStep(d::pasochico);
    movedor->setPageStep(d::pasogrande);
    movedor->setTracking(false);
    // In the Tab order: the keyboard reaches the rows and totals below.
    movedor->setFocusPolicy(Qt::StrongFocus);
    coloresdelsistema(movedor);
    colocar(movedor, d::movedor);
    connect(movedor, &QScrollBar::valueChanged, this, &Haberes::alCambiarMovedor);

    // The outer height is known only once the window manager has framed the
    // window; a window too large for the screen takes the screen's size.
    apariencia::alaparecer(this, [this] {
        apariencia::encajar(this);
        ajustarmovedor();
    });
}

void Haberes::armarhoja() {
    sosten = new MarcoHoja(d::titulohoja, this);
    sosten->setObjectName("sosten");
    apariencia::nombrar(sosten, d::titulohoja);
    apariencia::fondo(sosten, QColor(d::cian));
    arribahoja = d::sosten.y;
    altohoja = d::sosten.alto;
    colocarhoja();
    armarencabezado();
    armarfilas();
    armartotales();
}

void Haberes::armarencabezado() {
    QLabel* Label18 = nuevorotulo(sosten, d::Label18.nombre, d::Label18.alineacion,
                                  d::puntosgrandes, true);
    Label18->setText(d::Label18.texto);
    colocar(Label18, d::Label18.lugar);
    docente = nuevorotulo(sosten, d::docente.nombre, d::docente.alineacion, d::puntosgrandes, true);
    colocar(docente, d::docente.lugar);
    lineas::horizontal(lineas::nueva(sosten, d::Line4.nombre), d::Line4.desde, d::Line4.hasta,
                       d::Line4.y);
}

void Haberes::armarfilas() {
    for (int i = 0; i < filas; ++i) {
        Line8[i] = lineas::nueva(sosten, nombrefila("Line8", i));
        lineas::horizontal(Line8[i], d::lineaizquierda, d::lineaderecha, arribafila(i) + d::paso);
        Line8[i]->hide();
    }
    for (const d::lineacolumna& c : d::columnas)
        lineascolumnas.push_back(lineas::nueva(sosten, c.nombre));
    for (int i = 0; i < filas; ++i) {
        cod[i] = nuevacelda(sosten, nombrefila("cod", i), d::columna::codigo, i);
        Label10[i] = nuevacelda(sosten, nombrefila("Label10", i), d::columna::cantidad, i);
        Label19[i] = nuevacelda(sosten, nombrefila("Label19", i), d::columna::descripcion, i);
        Label1[i] = nuevacelda(sosten, nombrefila("Label1", i), d::columna::haber, i);
        Label1[filas + i] =
            nuevacelda(sosten, nombrefila("Label1", filas + i), d::columna::descuento, i);
    }
}

void Haberes::armartotales() {
    for (const d::lineatotal& l : d::lineastotales)
        lineastotales.push_back(lineas::nueva(sosten, l.nombre));
    for (const d::rotulototal& r : d::rotulostotales) {
        QLabel* rotulo = nuevorotulo(sosten, r.nombre, Qt::AlignLeft, d::puntosgrandes, false);
        rotulo->setText(r.texto);
        rotulostotales.push_back(rotulo);
    }
    auto nuevototal = [this](const d::total& t) {
        QLabel* rotulo = nuevorotulo(sosten, t.nombre, Qt::AlignRight, d::puntosgrandes, false);
        rotulo->setFont(apariencia::fuente(apariencia::familia::mssansserif, d::puntosgrandes, true));
        return rotulo;
    };
    thaberes = nuevototal(d::thaberes);
    tdescuentos = nuevototal(d::tdescuentos);
    liquido = nuevototal(d::liquido);
    colocartotales(0);
}

void Haberes::armarpanel() {
    const QPalette sistema = QGuiApplication::palette();
    for (const d::control& c : d::panel) {
        QWidget* control = nullptr;
        if (c.clase == d::tipo::rotulo) {
            QLabel* rotulo = nuevorotulo(this, c.nombre, c.alineacion, d::puntosgrandes, true);
            if (c.texto) rotulo->setText(c.texto);
            control = rotulo;
        } else {
            control = nuevacaja(this, c.nombre, d::puntosgrandes, true);
        }
        if (c.color == d::fondo::blanco) {
            apariencia::fondo(control, QColor(d::blanco));
            apariencia::colortexto(control, sistema.color(QPalette::WindowText));
        } else if (c.color == d::fondo::resaltado) {
            apariencia::fondo(control, sistema.color(QPalette::HighlightedText));
        }
        colocar(control, c.lugar);
        if (c.depuntos) controlespuntos.push_back(control);
    }
    for (const d::control& c : d::panel)
        if (c.rotulo)
            apariencia::nombrarpor(apariencia::buscar<QWidget>(this, c.nombre),
                                   apariencia::buscar<QWidget>(this, c.rotulo));
    carsel = apariencia::buscar<QLabel>(this, "carsel");
    carsel->setWordWrap(true);
    // Its text one pixel inside the border all round, without the wider
    // indent a bordered label gives its text's side: one line fits the
    // designed height.
    carsel->setIndent(0);
    carsel->setMargin(1);
    Label11 = apariencia::buscar<QLabel>(this, "Label11");
    numcargo = apariencia::buscar<QLineEdit>(this, "numcargo");
    punbasicos = apariencia::buscar<QLineEdit>(this, "punbasicos");
    proljor = apariencia::buscar<QLineEdit>(this, "proljor");
    jorcom = apariencia::buscar<QLineEdit>(this, "jorcom");
    tardif = apariencia::buscar<QLineEdit>(this, "tardif");
}

void Haberes::armarbotones() {
    auto nuevoboton = [this](const d::boton& b, void (Haberes::*alPulsar)()) {
        auto* boton = new QPushButton(b.nombre, this);
        boton->setObjectName(b.nombre);
        boton->setFont(apariencia::fuente(apariencia::familia::mssansserif, d::puntosgrandes, true));
        apariencia::fondo(boton, QColor(b.cara));
        if (*b.ayuda) apariencia::ayuda(boton, b.ayuda);
        colocar(boton, b.lugar);
        // Enter presses the focused button, as Space does.
        boton->setAutoDefault(true);
        connect(boton, &QPushButton::clicked, this, alPulsar);
        return boton;
    };
    Volver = nuevoboton(d::Volver, &Haberes::alPulsarVolver);
    Imprimir = nuevoboton(d::Imprimir, &Haberes::alPulsarImprimir);
    Salir = nuevoboton(d::Salir, &Haberes::alPulsarSalir);
    // The window opens with the focus on its first button, not with a caret
    // in the first text box of the panel.
    Volver->setFocus();

    Text1 = nuevacaja(this, "Text1", d::puntosbase, false);
    Text1->setText(d::nota);
    apariencia::nombrar(Text1, d::nombrenota);
    colocar(Text1, d::Text1);

    imprimiendo = new QLabel(QString::fromUtf8(d::textoimprimiendo), this);
    imprimiendo->setObjectName("imprimiendo");
    imprimiendo->setAlignment(Qt::AlignCenter);
    imprimiendo->setFont(apariencia::fuente(apariencia::familia::mssansserif, d::puntosgrandes, true));
    imprimiendo->setFrameStyle(QFrame::Box | QFrame::Plain);
    colocar(imprimiendo, d::imprimiendo);
    imprimiendo->hide();

    estado = new QLabel(this);
    estado->setObjectName(impresion::nombreestado);
    estado->setTextFormat(Qt::PlainText);  // it names files as the teacher typed them
    estado->setWordWrap(true);
    estado->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    estado->setFont(apariencia::fuente(apariencia::familia::mssansserif, d::puntosbase));
    colocar(estado, d::estado);

    escala = nuevorotulo(this, QStringLiteral("escala"), Qt::AlignLeft, d::puntosbase, false);
    escala->setWordWrap(true);
    colocar(escala, d::escala);

    periodo = nuevorotulo(this, QStringLiteral("periodo"), Qt::AlignLeft, d::puntosgrandes, false);
    colocar(periodo, d::periodo);
}

void Haberes::armarmarcas() {
    for (const d::marca& m : d::marcas) {
        QLineEdit* caja = nuevacaja(this, m.nombre, d::puntosbase, false);
        caja->setText(d::marcatexto);
        apariencia::nombrar(caja, d::marcatexto);
        apariencia::colortexto(caja, QColor(m.color));
        apariencia::colocar(caja, d::marcax, m.y, d::marcaancho, d::marcaalto);
        caja->hide();
        marcas.push_back(caja);
    }
}

void Haberes::mostrarrecibo(const haberes::recibo& r) {
    ocultarfilas();
    llenarpanel(r);
    usados = std::clamp(r.usados, 0, filas);
    for (int i = 0; i < usados; ++i) llenarfila(i, r.renglones[i]);
    colocartotales(usados);
    llenartotales(r, usados);
    docente->setText(texto(r.docente));
    escala->setText(texto(haberes::lineaescala(r)));
    periodo->setText(texto(r.periodo));
    explicaciones->poner(r);
    estado->clear();
    setEnabled(true);
    // Disabled by "Volver", the window lost its focus: it comes back with
    // the focus on its first button, as it first opened.
    const bool sinfoco = !focusWidget();
    apariencia::alfrente(this);
    if (sinfoco) Volver->setFocus();
}

void Haberes::ponerposicion(const QString& numcargo_, const QString& punbasicos_,
                            const QString& proljor_, const QString& jorcom_,
                            const QString& tardif_) {
    numcargo->setText(numcargo_);
    punbasicos->setText(punbasicos_);
    proljor->setText(proljor_);
    jorcom->setText(jorcom_);
    tardif->setText(tardif_);
}

void Haberes::ocultarfilas() {
    for (QWidget* linea : Line8) linea->hide();
    for (QLabel* celda : Label1) celda->hide();
    for (QLabel* celda : Label10) celda->hide();
    for (QLabel* celda : Label19) celda->hide();
    for (QLabel* celda : cod) celda->hide();
}

// Every text of the receipt's side panel in the control of its name.
void Haberes::llenarpanel(const haberes::recibo& r) {
    Label11->setText(texto(r.titulonumcargo));
    for (const haberes::descripcionlateral& l : haberes::lateral) {
        const QString valor = texto(r.*l.texto);
        QWidget* control = apariencia::buscar<QWidget>(this, std::string(l.clave).c_str());
        if (auto* caja = qobject_cast<QLineEdit*>(control)) caja->setText(valor);
        else qobject_cast<QLabel*>(control)->setText(valor);
    }
    // carsel wraps its text within its width and grows downward to fit it:
    // the height the label itself needs, border and text indent included.
    const d::caja& lugar = d::panel[0].lugar;
    const int ancho = apariencia::px(lugar.ancho);
    carsel->resize(ancho, std::max(apariencia::px(lugar.alto), carsel->heightForWidth(ancho)));
    for (QWidget* control : controlespuntos) control->setVisible(r.muestrapuntos);
}

void Haberes::llenarfila(int i, const haberes::renglon& fila) {
    ponercelda(cod[i], texto(fila.cod), d::columna::codigo, i);
    if (fila.cantidad) ponercelda(Label10[i], texto(*fila.cantidad), d::columna::cantidad, i);
    ponercelda(Label19[i], texto(fila.descripcion), d::columna::descripcion, i);
    if (fila.haber)
        ponercelda(Label1[i], texto(*fila.haber), d::columna::haber, i);
    else if (fila.descuento)
        ponercelda(Label1[filas + i], texto(*fila.descuento), d::columna::descuento, i);
    Line8[i]->show();
}

void Haberes::colocartotales(int usados) {
    const int base = d::paso * usados;
    for (std::size_t k = 0; k < lineastotales.size(); ++k) {
        const d::lineatotal& l = d::lineastotales[k];
        lineas::horizontal(lineastotales[k], d::lineaizquierda, d::lineaderecha, base + l.y,
                           l.grosor);
    }
    for (std::size_t k = 0; k < rotulostotales.size(); ++k) {
        const d::rotulototal& r = d::rotulostotales[k];
        apariencia::colocar(rotulostotales[k], d::rotulototalx, base + r.y, r.ancho,
                         d::rotulototalalto);
    }
    for (std::size_t k = 0; k < lineascolumnas.size(); ++k) {
        const d::lineacolumna& c = d::columnas[k];
        lineas::vertical(lineascolumnas[k], c.x, c.arriba, base + d::piecolumnas);
    }
    ponertotal(thaberes, d::thaberes, usados, thaberes->text());
    ponertotal(tdescuentos, d::tdescuentos, usados, tdescuentos->text());
    ponertotal(liquido, d::liquido, usados, liquido->text());
}

void Haberes::llenartotales(const haberes::recibo& r, int usados) {
    ponertotal(thaberes, d::thaberes, usados, texto(r.thaberes));
    ponertotal(tdescuentos, d::tdescuentos, usados, texto(r.tdescuentos));
    ponertotal(liquido, d::liquido, usados, texto(r.liquido));
}

void Haberes::colocarhoja() {
    apariencia::colocar(sosten, d::sosten.x, arribahoja, d::sosten.ancho, altohoja);
}

void Haberes::ajustarmovedor() {
    const int alto = frameGeometry().height() - apariencia::px(d::margenmovedor);
    movedor->setGeometry(apariencia::px(d::movedor.x), apariencia::px(d::movedor.y),
                         apariencia::px(d::movedor.ancho), std::max(1, alto));
}

void Haberes::resizeEvent(QResizeEvent* evento) {
    QWidget::resizeEvent(evento);
    ajustarmovedor();
}

void Haberes::showEvent(QShowEvent* evento) {
    QWidget::showEvent(evento);
    ajustarmovedor();
}

void Haberes::wheelEvent(QWheelEvent* evento) {
    QCoreApplication::sendEvent(movedor, evento);
}

void Haberes::keyPressEvent(QKeyEvent* evento) {
    if (evento->key() == Qt::Key_PageUp || evento->key() == Qt::Key_PageDown)
        QCoreApplication::sendEvent(movedor, evento);
    else
        QWidget::keyPressEvent(evento);
}

// The sheet's top follows the value alone; its height grows by the value on
// every change and never shrinks.
void Haberes::alCambiarMovedor(int valor) {
    arribahoja = d::arribaenvalorcero - valor;
    altohoja = std::min(altohoja, altomaximohoja - valor) + valor;
    colocarhoja();
}

void Haberes::alPulsarVolver() {
    explicaciones->ocultar();
    setEnabled(false);
    hide();
    emit volver();
}

void Haberes::alPulsarSalir() { emit salir(); }

// The sheet from its top to its designed lower edge, at its designed place;
// a page may end at the line under any row and under the totals.
paginarecibo::contenido Haberes::impreso() const {
    paginarecibo::contenido c;
    c.ventana = const_cast<Haberes*>(this);
    c.hojarecibo = sosten;
    c.lugarhoja = QPoint(apariencia::px(d::sosten.x), apariencia::px(d::sosten.y));
    c.encabezado = apariencia::px(d::primerafila);
    for (int i = 1; i <= usados; ++i) c.cortes.push_back(apariencia::px(arribafila(i)));
    c.cortes.push_back(apariencia::px(d::paso * usados + d::piecolumnas));
    c.fin = apariencia::px(d::sosten.alto) - 1;
    c.fuera = {imprimiendo, estado};
    return c;
}

void Haberes::nocubrir(const QWidget* boton) { explicaciones->nocubrir(boton); }

void Haberes::ponerdatos(const haberes::datosdocente& datos, const haberes::escalasalarial& escala,
                         char separador) {
    comparar->poner(datos, escala, separador);
    otraescala->poner(datos, escala, separador);
}

void Haberes::abrircomparacion(const haberes::reciboguardado& guardado) { comparar->abrircon(guardado); }

bool Haberes::cobradosinguardar() const { return comparar->singuardar(); }

void Haberes::guardarcobrado() { comparar->guardar(); }

void Haberes::ponerpagado(const haberes::reciboguardado& guardado) { comparar->ponerpagado(guardado); }

void Haberes::ocultarcomparacion() { comparar->ocultar(); }

bool Haberes::comparacionvisible() const { return comparar->visible(); }

void Haberes::avisarencomparacion(const QString& mensaje) { comparar->avisar(mensaje); }

void Haberes::cerrarsinguardar() {
    cerrarya = true;
    close();
}

void Haberes::closeEvent(QCloseEvent* evento) {
    if (!cerrarya && cobradosinguardar()) {
        evento->ignore();
        emit cerrarpedido();
        return;
    }
    QWidget::closeEvent(evento);
}

void Haberes::ponervistaimpresion() {
    // Without this, hiding the focused button would pass the focus to a text
    // box, which would print with its text selected.
    focoprevio_ = focusWidget();
    if (focoprevio_) focoprevio_->clearFocus();
    Volver->hide();
    Imprimir->hide();
    Salir->hide();
    comparar->boton()->hide();
    otraescala->boton()->hide();
    Text1->hide();
    apariencia::fondo(sosten, QColor(d::blanco));
    apariencia::fondo(this, QColor(d::blanco));
    for (QLineEdit* marca : marcas) marca->show();
    imprimiendo->show();
    imprimiendo->raise();
    // Printing holds the event loop: paint the print look now so the window
    // shows it while the printout is being made. The text boxes just shown
    // first take the palette and size events posted to them; painted before
    // that, they show as blank blocks of the old background.
    QCoreApplication::sendPostedEvents();
    repaint();
}

void Haberes::quitarvistaimpresion() {
    imprimiendo->hide();
    for (QLineEdit* marca : marcas) marca->hide();
    apariencia::fondo(sosten, QColor(d::cian));
    apariencia::fondo(this, QColor(d::cian));
    Text1->show();
    Volver->show();
    Imprimir->show();
    Salir->show();
    comparar->boton()->show();
    otraescala->boton()->show();
    if (focoprevio_) focoprevio_->setFocus(Qt::OtherFocusReason);
}

// The window is printed in its print look and comes back exactly as it was,
// whatever happened to the printout; a failure is told afterwards. Input made
// meanwhile is dropped, so a second click does not print twice.
void Haberes::alPulsarImprimir() {
    impresion::envio envio;
    estado->clear();
    {
        const sinentrada bloqueo;
        ponervistaimpresion();
        const auto restaurar = qScopeGuard([this] { quitarvistaimpresion(); });
        envio = impresion::imprimir(impreso());
    }
    if (envio.fallo)
        impresion::avisar(this, *envio.fallo);
    else
        estado->setText(impresion::textoenviado(envio.impresora));
}
