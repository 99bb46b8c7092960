// "Guardar datos…" and "Abrir datos…" of the data-entry window: the entries in
// the slip file liquidar-haberes reads (archivorecibo.h).
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

#include "apariencia.h"
#include "archivorecibo.h"
#include "camposlinea.h"
#include "eleccionescala.h"
#include "escritorjson.h"
#include "escalas.h"
#include "haberes.h"
#include "ingreso.h"
#include "ventanas.h"

namespace pantallas {
namespace {

constexpr const char* titulodatos = "Datos de un recibo";
constexpr const char* filtrodatos = "Recibos guardados (*.json);;Todos los archivos (*)";
constexpr const char* tituloarchivo = "Recibo guardado";
constexpr const char* tituloabrir = "Abrir datos";
constexpr const char* preguntaabrir = "Los datos de la ventana cambiaron y no se guardaron.\n\n"
                                      "¿Abrir «%1» en su lugar? Los datos de la ventana se perderán.";
constexpr const char* botonabrir = "Abrir";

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
            avisar(QString::fromUtf8(tituloarchivo), QString::fromUtf8(e.what()));
        }
    });
}

// A file that cannot be used changes no entry. Entries changed since they
// were last saved or opened are replaced only when the teacher says so.
void ingreso::alElegirArchivoAbrirDatos(const QString& archivo) {
    haberes::reciboguardado leido;
    std::optional<haberes::escalasalarial> suya;
    try {
        leido = haberes::leerarchivorecibo(archivo.toStdString(), escala());
        if (const haberes::escalasalarial* e = haberes::escalallamada(escalas_->instaladas(), leido.escala)) {
            suya = *e;
            // Its bands are read by its own scale.
            if (!haberes::mismaescala(*suya, escala())) leido = haberes::leerarchivorecibo(archivo.toStdString(), *suya);
        }
    } catch (const haberes::errorarchivorecibo& e) {
        avisar(QString::fromUtf8(tituloarchivo), QString::fromUtf8(e.what()));
        return;
    }
    if (textodedatos() == conocidos_) {
        ponerleido(leido, suya);
        return;
    }
    apariencia::preguntar(this, "preguntaabrir", QString::fromUtf8(tituloabrir),
                          QString::fromUtf8(preguntaabrir).arg(QFileInfo(archivo).fileName()),
                          QString::fromUtf8(botonabrir), [this, leido, suya] { ponerleido(leido, suya); });
}

// A slip kept with a scale that is installed (or built in) is computed with
// it again, as chosen by hand; one kept with a scale that is not is computed
// with the scale in use, and the teacher is told.
void ingreso::ponerleido(const haberes::reciboguardado& leido, const std::optional<haberes::escalasalarial>& suya) {
    if (suya) {
        escalas_->elegidaamano(*suya);
    }
    ponerdatos(leido.datos);
    conocidos_ = textodedatos();
    // Kept with a scale that is not here, or of a later format: the teacher is told.
    QStringList avisos;
    const std::string otraescala = haberes::avisootraescala(leido, haberes::nombrecompleto(escala()));
    if (!otraescala.empty() && !suya) avisos << q(otraescala);
    if (!leido.aviso.empty()) avisos << q(leido.aviso);
    if (!avisos.isEmpty()) avisar(QString::fromUtf8(tituloarchivo), avisos.join(QStringLiteral("\n\n")));
    // A slip with paid amounts goes straight to its receipt and comparison.
    if (leido.cobrado.empty() && !leido.completo) return;
    alPulsarCalcular();
    if (recibo_ && recibo_->isVisible()) recibo_->abrircomparacion(leido);
}

}  // namespace pantallas
