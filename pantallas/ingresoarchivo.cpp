// "Guardar datos…" and "Abrir datos…" of the data-entry window: the entries in
// the slip file liquidar-haberes reads (archivorecibo.h).
#include <QDateEdit>
#include <QDir>
#include <QMessageBox>
#include <QPushButton>
#include <filesystem>
#include <optional>
#include <vector>
#include <QFileDialog>
#include <QFileInfo>

#include "apariencia.h"
#include "archivorecibo.h"
#include "buscar.h"
#include "camposlinea.h"
#include "eleccionescala.h"
#include "errorseleccion.h"
#include "escritorjson.h"
#include "escalas.h"
#include "haberes.h"
#include "periodo.h"
#include "ingreso.h"
#include "ventanas.h"

namespace pantallas {
namespace {

constexpr const char* titulodatos = "Datos de un recibo";
constexpr const char* filtrodatos = "Recibos guardados (*.json);;Todos los archivos (*)";
constexpr const char* tituloarchivo = "Recibo guardado";
// A failure is titled by what failed, never by what was meant to happen.
constexpr const char* titulonoguardado = "No se pudo guardar";
constexpr const char* titulonoabierto = "No se pudo abrir";
constexpr const char* tituloabrir = "Abrir datos";
constexpr const char* preguntaabrir = "Los datos de la ventana cambiaron y no se guardaron.\n\n"
                                      "¿Abrir «%1» en su lugar? Los datos de la ventana se perderán.";
constexpr const char* botonabrir = "Abrir";
constexpr const char* cobradoalabrir =
    "Lo cobrado que escribió en «Comparar con lo cobrado» no está guardado. ¿Abre «%1» sin guardarlo? Lo "
    "cobrado se reemplazará por lo del recibo que abre.";
constexpr const char* textoabrirsinguardar = "&Abrir sin guardar";
constexpr const char* tituloescalaguardada = "Escala del recibo guardado";
constexpr const char* textousarguardada = "Calcular con «%1»";

QString q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

// One file dialog at a time, which does not block the window.
QFileDialog* ingreso::dialogodatos(const char* nombre) {
    if (dialogodatos_) dialogodatos_->close();
    dialogodatos_ = apariencia::dialogoarchivo(this, nombre, QString::fromUtf8(titulodatos),
                                               QString::fromUtf8(filtrodatos));
    return dialogodatos_;
}

void ingreso::alPulsarGuardarDatos() {
    QFileDialog* d = dialogodatos("guardardatos");
    d->setAcceptMode(QFileDialog::AcceptSave);
    d->setDefaultSuffix(QStringLiteral("json"));
    connect(d, &QFileDialog::fileSelected, this, &ingreso::alElegirArchivoGuardarDatos);
    apariencia::alfrente(d);
}

void ingreso::alPulsarAbrirDatos() {
    QFileDialog* d = dialogodatos("abrirdatos");
    connect(d, &QFileDialog::fileSelected, this, &ingreso::alElegirArchivoAbrirDatos);
    apariencia::alfrente(d);
}

std::string ingreso::textodedatos() const {
    std::string texto;
    {
        haberes::escritorjson salida(texto);
        salida.abrirobjeto();
        haberes::escribirdatos(datosdeventana(), salida);
        salida.cerrarobjeto();
    }
    return texto;
}

// The entries as they are when the file is chosen; a file there already is
// replaced only when the teacher says so.
void ingreso::alElegirArchivoGuardarDatos(const QString& archivo) {
    const haberes::reciboguardado guardado{datosdeventana(), {}, haberes::nombrecompleto(escala())};
    const std::string texto = textodedatos();
    apariencia::guardarconpregunta(this, archivo, [this, archivo, guardado, texto] {
        try {
            haberes::guardararchivorecibo(archivo.toStdString(), guardado);
            conocidos_ = texto;
        } catch (const haberes::errorarchivorecibo& e) {
            avisar(QString::fromUtf8(titulonoguardado), QString::fromUtf8(e.what()));
        }
    });
}

void ingreso::alElegirArchivoAbrirDatos(const QString& archivo) {
    abrirrecibo(archivo, [this](const QString& mensaje) { avisar(QString::fromUtf8(titulonoabierto), mensaje); });
}

// A slip file chosen here or in the comparison's "Abrir…". A file that cannot
// be used changes nothing, and `fallo` says why. Paid amounts typed and not
// saved, or entries changed since they were last saved or opened, are
// replaced only when the teacher says so.
void ingreso::abrirrecibo(const QString& archivo, std::function<void(const QString&)> fallo) {
    haberes::reciboguardado leido;
    try {
        leido = leerrecibo(archivo);
    } catch (const haberes::errorarchivorecibo& e) {
        fallo(QString::fromUtf8(e.what()));
        return;
    }
    if (recibo_ && recibo_->cobradosinguardar()) {
        const QString pregunta = QString::fromUtf8(cobradoalabrir).arg(QFileInfo(archivo).fileName());
        preguntarcobrado("preguntaabrircobrado", pregunta, textoabrirsinguardar,
                         "abrirsinguardar", [this, leido] { ponerleido(leido); });
        return;
    }
    if (textodedatos() == conocidos_) {
        ponerleido(leido);
        return;
    }
    apariencia::preguntar(this, "preguntaabrir", QString::fromUtf8(tituloabrir),
                          QString::fromUtf8(preguntaabrir).arg(QFileInfo(archivo).fileName()),
                          QString::fromUtf8(botonabrir), [this, leido] { ponerleido(leido); });
}

// The slip is read by the bands and zones of the scale of its month (the
// window's month for a slip that names none). Its month is known once it is
// read: by the scale in use, or else by the first of the history that reads
// it.
haberes::reciboguardado ingreso::leerrecibo(const QString& archivo) const {
    const std::filesystem::path ruta = archivo.toStdString();
    std::vector<const haberes::escalasalarial*> escalas{&escala()};
    for (const haberes::escaladehistoria& e : haberes::historia(escalas_->instaladas())) escalas.push_back(e.escala);
    std::optional<haberes::reciboguardado> leido;
    std::optional<haberes::errorarchivorecibo> primero;
    for (const haberes::escalasalarial* e : escalas) {
        try {
            leido = haberes::leerarchivorecibo(ruta, *e);
            break;
        } catch (const haberes::errorarchivorecibo& error) {
            if (!primero) primero = error;
        }
    }
    if (!leido) throw *primero;
    const std::string mes = haberes::periodovalido(leido->datos.periodo) ? leido->datos.periodo : periodo();
    const haberes::escalasalarial& delmes = haberes::escaladelperiodo(escalas_->instaladas(), mes);
    if (!haberes::mismaescala(delmes, escala())) return haberes::leerarchivorecibo(ruta, delmes);
    return *leido;
}

// The slip's month chooses the scale, whatever was chosen before; a slip kept
// with another scale says so, and offers to compute it on that one when it is
// installed or built in. The paid amounts typed give way to the slip's own
// (or to none): a slip with paid amounts goes straight to its receipt and
// comparison, and a receipt or comparison on screen shows the new slip's.
void ingreso::ponerleido(const haberes::reciboguardado& leido) {
    const std::string mes = haberes::periodovalido(leido.datos.periodo) ? leido.datos.periodo : periodo();
    escalas_->usarmes(mes);
    {
        // The month is the slip's: choosing its scale again, with a notice, is not wanted.
        const QSignalBlocker callado(apariencia::buscar<QDateEdit>(this, "periodo"));
        ponerdatos(leido.datos);
    }
    conocidos_ = textodedatos();
    if (!leido.aviso.empty()) avisar(QString::fromUtf8(tituloarchivo), q(leido.aviso));
    std::optional<haberes::escalasalarial> guardada;
    if (const haberes::escalasalarial* e = haberes::escalallamada(escalas_->instaladas(), leido.escala)) guardada = *e;
    const std::string otraescala = haberes::avisoescalaguardada(leido, haberes::nombrecompleto(escala()), mes);
    if (!otraescala.empty()) avisarescalaguardada(q(otraescala), guardada);
    const bool concobrado = !leido.cobrado.empty() || leido.completo;
    const bool ensupantalla = recibo_ && (recibo_->isVisible() || recibo_->comparacionvisible());
    if (recibo_) recibo_->ponerpagado(leido);
    if (!concobrado && !ensupantalla) return;
    if (!alPulsarCalcular()) {
        // No paid amount may be typed against the previous slip's receipt.
        if (recibo_) recibo_->ocultarcomparacion();
        return;
    }
    if (concobrado) recibo_->abrircomparacion(leido);
}

// The notice of a slip kept with another scale than its month's. It does not
// take the keyboard from the control in use; with the saved scale at hand it
// offers to compute on it instead, as a scale chosen by hand.
void ingreso::avisarescalaguardada(const QString& mensaje, const std::optional<haberes::escalasalarial>& guardada) {
    if (escalaguardada_) escalaguardada_->close();
    escalaguardada_ = new QMessageBox(QMessageBox::Information, QString::fromUtf8(tituloescalaguardada), mensaje,
                                      QMessageBox::NoButton, this);
    escalaguardada_->setObjectName(QStringLiteral("escalaguardada"));
    escalaguardada_->setTextFormat(Qt::PlainText);
    escalaguardada_->setAttribute(Qt::WA_DeleteOnClose);
    escalaguardada_->setAttribute(Qt::WA_ShowWithoutActivating);
    escalaguardada_->setWindowModality(Qt::NonModal);
    if (guardada) {
        QPushButton* usar = escalaguardada_->addButton(
            QString::fromUtf8(textousarguardada).arg(q(haberes::nombrecompleto(*guardada))), QMessageBox::ActionRole);
        usar->setObjectName(QStringLiteral("usarguardada"));
        connect(usar, &QAbstractButton::clicked, this, [this, e = *guardada] {
            escalas_->elegidaamano(e);
            if (recibo_ && (recibo_->isVisible() || recibo_->comparacionvisible())) alPulsarCalcular();
        });
    }
    QPushButton* aceptar = escalaguardada_->addButton(QString::fromUtf8(textoaceptar), QMessageBox::AcceptRole);
    aceptar->setObjectName(QStringLiteral("aceptar"));
    escalaguardada_->setDefaultButton(aceptar);
    escalaguardada_->setEscapeButton(aceptar);
    escalaguardada_->show();
    escalaguardada_->raise();
}

}  // namespace pantallas
