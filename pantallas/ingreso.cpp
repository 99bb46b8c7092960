#include "ingreso.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QPushButton>
#include <QShortcut>
#include <vector>

#include "advertencia.h"
#include "eleccionescala.h"
#include "buscar.h"
#include "cadena.h"
#include "dibujos.h"
#include "estilo.h"
#include "errorseleccion.h"
#include "escala.h"
#include "haberes.h"
#include "ingresotablas.h"
#include "nombres.h"
#include "lectura.h"
#include "leerescala.h"
#include "periodo.h"
#include "regional.h"
#include "ventanas.h"

namespace pantallas {

namespace t = tablasingreso;

namespace {

constexpr const char* titulodatonovalido = "Dato no válido";
constexpr const char* sincargo =
    "No hay un cargo elegido: en la ventana «Selección de cargo» escriba el código del cargo "
    "o elija su nombre, y pulse «Listo».";

// Paid amounts typed and not saved, asked about before they would be lost.
constexpr const char* titulocobrado = "Lo cobrado sin guardar";
constexpr const char* cobradosinguardar =
    "Lo cobrado que escribió en «Comparar con lo cobrado» no está guardado. ¿Sale sin guardarlo?";
constexpr const char* cerrarsinguardar =
    "Lo cobrado que escribió en «Comparar con lo cobrado» no está guardado y se perderá al cerrar el recibo. "
    "¿Lo cierra sin guardarlo?";
constexpr const char* textoguardarcobrado = "&Guardar lo cobrado…";
constexpr const char* textosalirsinguardar = "&Salir sin guardar";
constexpr const char* textocerrarsinguardar = "&Cerrar sin guardar";
constexpr const char* textoseguir = "&Volver";

// The scale in use, and how it was chosen.
constexpr const char* rotuloescalaamano = "Escala elegida a mano: ";

// Hour controls that "Cargo" hides and "Hs. N. Superior" and "Hs. N. Medio" show.
constexpr const char* horascomunes[] = {"Label2", "Label7", "Label6", "numhorascod06",
                                        "numhorasincen", "numhorascod113"};

QString textode(const char* texto) { return QString::fromUtf8(texto); }

}  // namespace

ingreso::ingreso(QWidget* padre) : ingreso(haberes::escalaincluida(), padre) {}

ingreso::ingreso(const haberes::escalasalarial& enuso, QWidget* padre)
    : QWidget(padre), escalas_(new eleccionescala(this, enuso)) {
    apariencia::usarestilo();
    construirventana();
    mostrarescala();
    ordenarfoco();
    conectar();
    conocidos_ = textodedatos();
}

ingreso::~ingreso() { delete recibo_.data(); }

void ingreso::abrir() {
    showMaximized();
    raise();
    activateWindow();
    control("Docente")->setFocus();
}

void ingreso::construirventana() {
    setObjectName(QStringLiteral("ingreso"));
    setWindowTitle(textode(t::titulo));
    setFont(apariencia::fuente(t::letraventana.familia, t::letraventana.puntos));
    fondocontenedor(this, t::fondo);
    apariencia::colocar(this, t::x, t::y, t::ancho, t::alto);

    construir(hojadesplazable(), t::ventana);
    construir(control("Frame2"), t::categoria);
    std::vector<pantallas::control> descuentos;
    for (const t::casilladescuento& c : t::descuentos)
        descuentos.push_back({c.casilla, clase::palanca, c.leyenda, t::descuentox, c.arriba, t::descuentoancho,
                              t::descuentoalto, t::descuento});
    construir(control("Frame3"), descuentos);
    // The bands' captions and percents (their tooltips) come from the scale in use.
    std::vector<pantallas::control> bandas;
    for (const t::banda& b : t::bandas)
        bandas.push_back({b.opcion, clase::opcion, "", t::bandax, b.arriba, t::bandaancho, t::bandaalto,
                          t::opcionbanda});
    construir(control("Frame1"), bandas);
    construir(control("Frame1"), t::antiguedad);
    categorias_ = grupode(control("Frame2"));

    // The zones in the scale's order, unsorted: the index is what counts.
    auto* zona = apariencia::buscar<QComboBox>(this, "zona");
    for (int i = 0; i < haberes::escala::cantidadzonas; ++i) zona->addItem(QString());
    zona->setCurrentIndex(-1);
    zona->setEditText(textode(t::textozona));
    const QDate hoy = QDate::currentDate();
    apariencia::buscar<QDateEdit>(this, "periodo")->setDate(QDate(hoy.year(), hoy.month(), 1));

    boton("opincentivo")->setChecked(true);
    apariencia::buscar<lamina>(this, "Picture1")->ponerdibujo(dibujoingreso(), textode(quemuestraingreso));
    nombrar(this, t::nombres);
    qobject_cast<QPushButton*>(control("Command1"))->setDefault(true);
    control("Docente")->setFocus();
}

// The controls keep their designed places on a sheet of the designed size;
// where the window is smaller than that (a small screen at a large scale) the
// sheet scrolls, and follows the focus, so that every control can be reached.
// The controls are built straight onto the sheet this returns.
QWidget* ingreso::hojadesplazable() {
    auto* desplazable = new QScrollArea(this);
    desplazable->setObjectName(QStringLiteral("desplazable"));
    desplazable->setFrameShape(QFrame::NoFrame);
    desplazable->setFocusPolicy(Qt::NoFocus);
    desplazable->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    fondocontenedor(desplazable->viewport(), t::fondo);
    auto* hoja = new QWidget;
    hoja->setObjectName(QStringLiteral("hojaingreso"));
    fondocontenedor(hoja, t::fondo);
    hoja->setFixedSize(apariencia::px(t::ancho), apariencia::px(t::alto));
    desplazable->setWidget(hoja);
    auto* todo = new QVBoxLayout(this);
    todo->setContentsMargins(0, 0, 0, 0);
    todo->addWidget(desplazable);
    return hoja;
}

void ingreso::ordenarfoco() {
    for (std::size_t i = 1; i < std::size(t::ordenfoco); ++i)
        setTabOrder(control(t::ordenfoco[i - 1]), control(t::ordenfoco[i]));
}

void ingreso::conectar() {
    for (int i = 0; i < static_cast<int>(t::bandas.size()); ++i)
        connect(boton(t::bandas[i].opcion), &QAbstractButton::clicked, this,
                [this, i] { alPulsarAntiguedad(i); });
    for (const t::casillaconcuenta& c : t::casillasconcuenta)
        connect(boton(c.casilla), &QAbstractButton::clicked, this,
                [this, &c] { alPulsarCasillaConCuenta(c); });
    connect(boton("cargo"), &QAbstractButton::clicked, this, &ingreso::alPulsarCargo);
    connect(boton("horasmedio"), &QAbstractButton::clicked, this, &ingreso::alPulsarHorasmedio);
    connect(boton("horassup"), &QAbstractButton::clicked, this, &ingreso::alPulsarHorassup);
    connect(boton("Command1"), &QAbstractButton::clicked, this, &ingreso::alPulsarCalcular);
    connect(boton("Command2"), &QAbstractButton::clicked, this, &ingreso::alPulsarSalir);
    connect(boton("elegirescala"), &QAbstractButton::clicked, this,
            [this] { escalas_->alPulsarElegirEscala(control("elegirescala")); });
    connect(escalas_, &eleccionescala::cambiada, this, &ingreso::mostrarescala);
    connect(escalas_, &eleccionescala::aviso, this, qOverload<const QString&, const QString&>(&ingreso::avisar));
    connect(boton("guardardatos"), &QAbstractButton::clicked, this, &ingreso::alPulsarGuardarDatos);
    connect(boton("abrirdatos"), &QAbstractButton::clicked, this, &ingreso::alPulsarAbrirDatos);
    auto* mes = apariencia::buscar<QDateEdit>(this, "periodo");
    connect(mes, &QDateEdit::dateChanged, this, [this] { escalas_->alCambiarPeriodo(periodo()); });
    // The sheet follows the focus only as far as the text cursor inside a
    // box; the control with the focus comes into view whole (the month
    // control with its arrows).
    // (While the window is destroyed, its controls go before this connection.)
    QPointer<QScrollArea> desplazable = apariencia::buscar<QScrollArea>(this, "desplazable");
    connect(qApp, &QApplication::focusChanged, this, [desplazable](QWidget*, QWidget* ahora) {
        if (ahora == nullptr || !desplazable || !desplazable->widget()->isAncestorOf(ahora)) return;
        QWidget* hoja = desplazable->widget();
        QWidget* enfocado = ahora;
        while (enfocado->parentWidget() != hoja && !qobject_cast<QGroupBox*>(enfocado->parentWidget()))
            enfocado = enfocado->parentWidget();
        const QPoint centro = enfocado->mapTo(hoja, enfocado->rect().center());
        desplazable->ensureVisible(centro.x(), centro.y(), enfocado->width() / 2 + 1, enfocado->height() / 2 + 1);
    });
    for (const QKeySequence& tecla : {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)})
        connect(new QShortcut(tecla, this), &QShortcut::activated, this, &ingreso::alPulsarEnter);
}

// The seniority bands: the option's percent in the scale in use goes into
// porcantig and antig.
void ingreso::alPulsarAntiguedad(int banda) {
    banda_ = banda;
    antig_ = escala().bandas[static_cast<std::size_t>(banda)].antig;
    ponertexto("porcantig", QString::fromStdString(haberes::escala::porciento(antig_)));
}

// Each of these check boxes owns a count box (travel also its caption), which
// shows while it is set and goes back to "0" when it is cleared.
void ingreso::alPulsarCasillaConCuenta(const tablasingreso::casillaconcuenta& c) {
    const bool marcada = marcado(c.casilla);
    if (c.rotulo) control(c.rotulo)->setVisible(marcada);
    control(c.caja)->setVisible(marcada);
    if (!marcada) ponertexto(c.caja, textode(t::cero));
}

void ingreso::alPulsarCargo() {
    advertencia* dialogo = dialogocargo();
    dialogo->show();
    if (!marcado("cargo")) return;
    dialogo->abrir();
    mostrar({"numerohorasmed", "Label3"}, false);
    mostrar(horascomunes, false);
    for (const char* caja : {"numhorascod06", "numhorasincen", "numhorascod113", "numerohorasmed"})
        ponertexto(caja, textode(t::cero));
    mostrar({"numerohorassup", "Label4"}, false);
    ponertexto("numerohorassup", textode(t::cero));
}

void ingreso::alPulsarHorasmedio() {
    if (!marcado("horasmedio")) return;
    mostrar({"numerohorasmed", "Label3"}, true);
    mostrar(horascomunes, true);
    if (advertencia_) advertencia_->hide();
    mostrar(t::resumencargo, false);
    mostrar({"numerohorassup", "Label4"}, false);
    ponertexto("numerohorassup", textode(t::cero));
}

void ingreso::alPulsarHorassup() {
    if (!marcado("horassup")) return;
    mostrar({"numerohorassup", "Label4"}, true);
    mostrar(horascomunes, true);
    if (advertencia_) advertencia_->hide();
    ponertexto("numerohorasmed", textode(t::cero));
    mostrar({"numerohorasmed", "Label3"}, false);
    mostrar(t::resumencargo, false);
}

// "Calcular": without a category the error dialog opens and nothing is
// calculated. An entry the calculation cannot read is reported by name and
// nothing changes: neither the entries nor the receipt shown.
bool ingreso::alPulsarCalcular() {
    const haberes::datosdocente datos = datosdeventana();
    if (datos.categoria == haberes::categoria::ninguna) {
        if (!error_) {
            error_ = new error(this);
            nominimizable(error_);
        }
        error_->abrir();
        return false;
    }
    const char separador = separadordecimal();
    haberes::recibo r;
    try {
        // The receipt window explains every amount.
        r = haberes::liquidar(datos, escala(), separador, true).hecho;
    } catch (const haberes::errorentrada& e) {
        // With no position chosen, the window says where to choose one.
        const bool faltacargo = std::string_view(e.campo) == "punbas" &&
                                datos.punbas.find_first_not_of(" \t") == std::string::npos;
        avisar(faltacargo ? textode(sincargo) : QString::fromUtf8(e.what()));
        return false;
    }
    ventanarecibo()->ponerdatos(datos, escala(), separador);
    ventanarecibo()->mostrarrecibo(r);
    emit reciboarmado(r);
    return true;
}

void ingreso::alPulsarSalir() {
    if (puedesalir()) emit salir();
}

// Paid amounts typed in the comparison and not saved are not lost on the way
// out.
bool ingreso::puedesalir() {
    if (!recibo_ || !recibo_->cobradosinguardar()) return true;
    preguntarcobrado("preguntasalir", textode(cobradosinguardar), textosalirsinguardar, "salirsinguardar",
                     [this] { emit salir(); });
    return false;
}

// The receipt window's close button with paid amounts typed and not saved.
void ingreso::alCerrarRecibo() {
    preguntarcobrado("preguntacerrar", textode(cerrarsinguardar), textocerrarsinguardar, "cerrarsinguardar", [this] {
        if (recibo_) recibo_->cerrarsinguardar();
    });
}

// Before paid amounts typed and not saved would be lost, the teacher is asked
// without being held: "Guardar lo cobrado…" opens the comparison's save,
// `seguir` goes on without them (`hacer`), and "Volver", the default and the
// Esc answer, leaves everything as it is. One such question at a time.
void ingreso::preguntarcobrado(const char* nombre, const QString& texto, const char* seguir, const char* nombreseguir,
                               std::function<void()> hacer) {
    if (preguntacobrado_) preguntacobrado_->close();
    preguntacobrado_ = new QMessageBox(QMessageBox::Question, textode(titulocobrado), texto,
                                       QMessageBox::NoButton, this);
    preguntacobrado_->setObjectName(QString::fromUtf8(nombre));
    preguntacobrado_->setTextFormat(Qt::PlainText);
    preguntacobrado_->setAttribute(Qt::WA_DeleteOnClose);
    preguntacobrado_->setWindowModality(Qt::NonModal);
    QPushButton* guardar = preguntacobrado_->addButton(textode(textoguardarcobrado), QMessageBox::AcceptRole);
    guardar->setObjectName(QStringLiteral("guardarcobrado"));
    QPushButton* singuardar = preguntacobrado_->addButton(QString::fromUtf8(seguir), QMessageBox::DestructiveRole);
    singuardar->setObjectName(QString::fromUtf8(nombreseguir));
    QPushButton* volver = preguntacobrado_->addButton(textode(textoseguir), QMessageBox::RejectRole);
    volver->setObjectName(QStringLiteral("volver"));
    preguntacobrado_->setDefaultButton(volver);
    preguntacobrado_->setEscapeButton(volver);
    connect(guardar, &QAbstractButton::clicked, this, [this] {
        if (recibo_) recibo_->guardarcobrado();
    });
    connect(singuardar, &QAbstractButton::clicked, this, std::move(hacer));
    apariencia::alfrente(preguntacobrado_);
}

// Enter presses "Calcular", unless another push button has the focus: that
// button takes its own Enter. Toggle-look check boxes and options are not
// push buttons here.
void ingreso::alPulsarEnter() {
    auto* enfocado = qobject_cast<QAbstractButton*>(focusWidget());
    if (enfocado && !enfocado->isCheckable()) {
        enfocado->click();
        return;
    }
    boton("Command1")->click();
}

// "Volver" of the receipt window: the category is cleared without running
// its click behaviour; the position summary and the two hour boxes of the
// levels hide, keeping their texts.
void ingreso::alVolverRecibo() {
    limpiar(categorias_);
    mostrar(t::resumencargo, false);
    mostrar({"numerohorasmed", "numerohorassup", "Label3", "Label4"}, false);
    apariencia::alfrente(this);
}

// "Listo" of the position dialog: the position goes into the receipt window
// and into the summary labels. A position dialog left at its first "0" or
// empty takes the "Cargo" option back. This window comes back to the front,
// even from the minimised state.
void ingreso::alListoPosicion() {
    const advertencia& dialogo = *advertencia_;
    mostrarposicion(dialogo);
    const std::string codigo = dialogo.textocodigo().toStdString();
    const auto numero = haberes::leerreal(codigo, separadordecimal());
    if (dialogo.textocodigo().isEmpty() || (numero && *numero == 0)) limpiar(boton("cargo"));
    apariencia::alfrente(this);
}

// The position of the dialog in the receipt window's side boxes and in this
// window's summary labels.
void ingreso::mostrarposicion(const advertencia& dialogo) {
    ventanarecibo()->ponerposicion(dialogo.textocodigo(), dialogo.punbas(), dialogo.proljor(),
                                   dialogo.jorcom(), dialogo.tardif());
    mostrar(t::resumencargo, true);
    ponertexto("cargoselect", dialogo.cargox());
    ajustar(control("cargoselect"));
    ponertexto("codcarval", dialogo.textocodigo());
    ponertexto("puncarval", dialogo.punbas());
    ponertexto("punproljorval", dialogo.proljor());
    ponertexto("punjorcomval", dialogo.jorcom());
    ponertexto("puntardifval", dialogo.tardif());
}

void ingreso::alSalirSinDatos() {
    limpiar(boton("cargo"));
    apariencia::alfrente(this);
}

// A notice minimised is put away, and this window, which the window manager
// may have minimised with it, comes back.
void ingreso::nominimizable(QWidget* aviso) {
    apariencia::alminimizar(aviso, [this, aviso] {
        aviso->hide();
        apariencia::alfrente(this);
    });
}

void ingreso::closeEvent(QCloseEvent* evento) {
    if (!puedesalir()) {
        evento->ignore();
        return;
    }
    evento->accept();
    emit salir();
}

haberes::categoria ingreso::categoriaelegida() const {
    if (marcado("cargo")) return haberes::categoria::cargo;
    if (marcado("horasmedio")) return haberes::categoria::horasmedio;
    if (marcado("horassup")) return haberes::categoria::horassup;
    return haberes::categoria::ninguna;
}

// One datosdocente from the window and, for "Cargo", from the position
// dialog as it stands now.
haberes::datosdocente ingreso::datosdeventana() const {
    haberes::datosdocente d;
    d.Docente = texto("Docente");
    d.periodo = periodo();
    d.categoria = categoriaelegida();
    if (d.categoria == haberes::categoria::cargo && advertencia_) {
        d.codigocargo = advertencia_->codigocargo().toStdString();
        d.cargox = advertencia_->cargox().toStdString();
        d.puntosbasicos = advertencia_->puntosbasicos().toStdString();
        d.punbas = advertencia_->punbas().toStdString();
        d.jorcom = advertencia_->jorcom().toStdString();
        d.proljor = advertencia_->proljor().toStdString();
        d.tardif = advertencia_->tardif().toStdString();
    }
    if (d.categoria == haberes::categoria::horasmedio) d.numerohorasmed = texto("numerohorasmed");
    if (d.categoria == haberes::categoria::horassup) d.numerohorassup = texto("numerohorassup");
    if (d.categoria == haberes::categoria::horasmedio || d.categoria == haberes::categoria::horassup) {
        d.numhorascod06 = texto("numhorascod06");
        d.numhorasincen = texto("numhorasincen");
        d.numhorascod113 = texto("numhorascod113");
    }
    d.antig = antig_;
    d.porcantig = texto("porcantig");
    d.zona = static_cast<std::int16_t>(apariencia::buscar<QComboBox>(this, "zona")->currentIndex());
    d.opincentivo = marcado("opincentivo");
    d.transporte = marcado("transporte");
    if (d.transporte) d.cantkm = texto("cantkm");
    d.hijos = marcado("hijos");
    if (d.hijos) d.cantidadhijos = texto("cantidadhijos");
    d.hijosdisc = marcado("hijosdisc");
    if (d.hijosdisc) d.cantidadhijosdisc = texto("cantidadhijosdisc");
    d.conyuge = marcado("conyuge");
    d.dinasist = texto("dinasist");
    for (const t::casilladescuento& c : t::descuentos) d.*c.marca = marcado(c.casilla);
    return d;
}

void ingreso::ponerdatos(const haberes::datosdocente& d) {
    const auto q = [](const std::string& s) { return QString::fromStdString(s); };
    ponertexto("Docente", q(d.Docente));
    if (haberes::periodovalido(d.periodo))
        apariencia::buscar<QDateEdit>(this, "periodo")
            ->setDate(QDate::fromString(q(d.periodo), QStringLiteral("yyyy-MM")));
    if (d.categoria == haberes::categoria::ninguna) limpiar(categorias_);
    if (d.categoria == haberes::categoria::cargo) {
        boton("cargo")->setChecked(true);
        mostrar({"numerohorasmed", "Label3", "numerohorassup", "Label4"}, false);
        mostrar(horascomunes, false);
        advertencia& dialogo = *dialogocargo();
        dialogo.ponerposicion(q(d.codigocargo), q(d.punbas), q(d.jorcom), q(d.proljor), q(d.tardif));
        // As "Listo" leaves them, without bringing this window up.
        mostrarposicion(dialogo);
    }
    if (d.categoria == haberes::categoria::horasmedio) {
        boton("horasmedio")->setChecked(true);
        alPulsarHorasmedio();
    }
    if (d.categoria == haberes::categoria::horassup) {
        boton("horassup")->setChecked(true);
        alPulsarHorassup();
    }
    for (const auto& [caja, valor] : {std::pair{"numerohorasmed", &d.numerohorasmed}, {"numerohorassup", &d.numerohorassup},
                                      {"numhorascod06", &d.numhorascod06}, {"numhorasincen", &d.numhorasincen},
                                      {"numhorascod113", &d.numhorascod113}})
        ponertexto(caja, q(*valor));
    for (int i = 0; i < static_cast<int>(t::bandas.size()); ++i)
        if (escala().bandas[static_cast<std::size_t>(i)].antig == d.antig && (d.antig != 0 || banda_ >= 0)) {
            boton(t::bandas[static_cast<std::size_t>(i)].opcion)->setChecked(true);
            alPulsarAntiguedad(i);
        }
    if (!d.porcantig.empty()) ponertexto("porcantig", q(d.porcantig));
    auto* zona = apariencia::buscar<QComboBox>(this, "zona");
    zona->setCurrentIndex(d.zona);
    if (d.zona < 0) zona->setEditText(textode(t::textozona));
    boton("opincentivo")->setChecked(d.opincentivo);
    boton("conyuge")->setChecked(d.conyuge);
    for (const t::casilladescuento& c : t::descuentos) boton(c.casilla)->setChecked(d.*c.marca);
    const struct {
        const char* casilla;
        bool marcada;
        const std::string& valor;
    } cuentas[] = {{"hijos", d.hijos, d.cantidadhijos},
                   {"hijosdisc", d.hijosdisc, d.cantidadhijosdisc},
                   {"inasist", d.dinasist != t::cero, d.dinasist},
                   {"transporte", d.transporte, d.cantkm}};
    for (const t::casillaconcuenta& c : t::casillasconcuenta)
        for (const auto& cuenta : cuentas)
            if (std::string_view(cuenta.casilla) == c.casilla) {
                boton(c.casilla)->setChecked(cuenta.marcada);
                alPulsarCasillaConCuenta(c);
                if (cuenta.marcada) ponertexto(c.caja, q(cuenta.valor));
            }
}

void ingreso::ponerescalaelegida(const haberes::escalasalarial& e) { escalas_->elegidaamano(e); }

void ingreso::ponerescalas(haberes::escalasencontradas encontradas, const haberes::escalasalarial& enuso) {
    escalas_->ponerescalas(std::move(encontradas), enuso);
}

const haberes::escalasalarial& ingreso::escala() const { return escalas_->escala(); }

QMenu* ingreso::menuescalas() const { return escalas_->menu(); }

// The scale in use: its name under "Salir", the bands' captions and percents,
// the zones' names. A band already chosen keeps its place and takes its
// percent in the new scale; the zone keeps its index.
void ingreso::mostrarescala() {
    const haberes::escalasalarial& e = escala();
    auto* enuso = apariencia::buscar<QLabel>(this, "escalaenuso");
    // Names from a scale file are shown as written, never read as markup.
    enuso->setTextFormat(Qt::PlainText);
    enuso->setText(textode(escalas_->amano() ? rotuloescalaamano : haberes::rotuloescala) +
                   QString::fromStdString(haberes::nombrecompleto(e)));
    enuso->setToolTip(Qt::convertFromPlainText(QString::fromStdString(e.fuente)));
    for (std::size_t i = 0; i < t::bandas.size(); ++i) {
        QAbstractButton* opcion = boton(t::bandas[i].opcion);
        opcion->setText(QString::fromStdString(e.bandas[i].leyenda));
        apariencia::ayuda(opcion, QString::fromStdString(haberes::escala::porciento(e.bandas[i].antig)));
    }
    auto* zona = apariencia::buscar<QComboBox>(this, "zona");
    for (int i = 0; i < zona->count(); ++i)
        zona->setItemText(i, QString::fromStdString(e.zonas[static_cast<std::size_t>(i)].nombre));
    if (zona->currentIndex() < 0) zona->setEditText(textode(t::textozona));
    if (banda_ >= 0) alPulsarAntiguedad(banda_);
}

// A message that does not block: the user corrects the entry and presses
// "Calcular" again.
void ingreso::avisar(const QString& mensaje) { avisar(textode(titulodatonovalido), mensaje); }

void ingreso::avisar(const QString& titulo, const QString& mensaje) {
    if (!aviso_) {
        aviso_ = new QMessageBox(QMessageBox::Warning, titulo, QString(), QMessageBox::NoButton, this);
        aviso_->addButton(textode(textoaceptar), QMessageBox::AcceptRole);
        aviso_->setObjectName(QStringLiteral("avisodato"));
        aviso_->setTextFormat(Qt::PlainText);
        aviso_->setModal(false);
        aviso_->setWindowModality(Qt::NonModal);
        nominimizable(aviso_);
    }
    aviso_->setWindowTitle(titulo);
    aviso_->setText(mensaje);
    apariencia::alfrente(aviso_);
}

// The receipt window, created hidden on first use and again after the user
// closed it.
Haberes* ingreso::ventanarecibo() {
    if (!recibo_) {
        // Over this window (transient for it), which never buries it.
        recibo_ = new Haberes(this);
        apariencia::apartar(recibo_, control("Command1"));
        recibo_->nocubrir(control("Command1"));
        connect(recibo_, &Haberes::volver, this, &ingreso::alVolverRecibo);
        connect(recibo_, &Haberes::salir, this, &ingreso::alPulsarSalir);
        connect(recibo_, &Haberes::datosusados, this, &ingreso::ponerdatos);
        connect(recibo_, &Haberes::escalausada, this, &ingreso::ponerescalaelegida);
        connect(recibo_, &Haberes::cerrarpedido, this, &ingreso::alCerrarRecibo);
        connect(recibo_, &Haberes::abrirdatos, this, [this](const QString& archivo) {
            abrirrecibo(archivo, [this](const QString& mensaje) {
                if (recibo_) recibo_->avisarencomparacion(mensaje);
            });
        });
    }
    return recibo_;
}

advertencia* ingreso::dialogocargo() {
    if (!advertencia_) {
        advertencia_ = new advertencia(this);
        apariencia::apartar(advertencia_, control("Command1"));
        connect(advertencia_, &advertencia::listo, this, &ingreso::alListoPosicion);
        connect(advertencia_, &advertencia::salirsindatos, this, &ingreso::alSalirSinDatos);
    }
    return advertencia_;
}

std::string ingreso::periodo() const {
    return apariencia::buscar<QDateEdit>(this, "periodo")->date().toString(QStringLiteral("yyyy-MM")).toStdString();
}

QWidget* ingreso::control(const char* nombre) const { return apariencia::buscar<QWidget>(this, nombre); }

QLineEdit* ingreso::caja(const char* nombre) const { return apariencia::buscar<QLineEdit>(this, nombre); }

QAbstractButton* ingreso::boton(const char* nombre) const {
    return apariencia::buscar<QAbstractButton>(this, nombre);
}

std::string ingreso::texto(const char* nombre) const { return caja(nombre)->text().toStdString(); }

bool ingreso::marcado(const char* nombre) const { return boton(nombre)->isChecked(); }

void ingreso::mostrar(std::span<const char* const> nombres, bool visible) {
    for (const char* nombre : nombres) control(nombre)->setVisible(visible);
}

void ingreso::mostrar(std::initializer_list<const char*> nombres, bool visible) {
    mostrar(std::span<const char* const>(nombres.begin(), nombres.size()), visible);
}

void ingreso::ponertexto(const char* nombre, const QString& texto) {
    if (auto* e = qobject_cast<QLabel*>(control(nombre)))
        e->setText(texto);
    else
        caja(nombre)->setText(texto);
}

}  // namespace pantallas
