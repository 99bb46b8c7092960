#include "impresion.h"

#include <algorithm>

#include <cups/cups.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLibrary>
#include <QMessageBox>
#include <QPainter>
#include <QPointer>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QTemporaryDir>
#include <QWidget>

namespace impresion {

namespace {

const QString nombretrabajo = QStringLiteral("Recibo de haberes");
const QString tituloaviso = QStringLiteral("Imprimir");
const QString sinimpresora = QStringLiteral(
    "No hay una impresora predeterminada, o el servicio de impresión no está "
    "funcionando: el recibo no se imprimió.");
const QString noabre = QStringLiteral(
    "No se pudo abrir un trabajo en la impresora «%1»: el recibo no se imprimió.");
const QString rechazo = QStringLiteral(
    "La impresora «%1» rechazó el trabajo (%2): el recibo no se imprimió.");
const QString oferta = QStringLiteral(
    "Puede guardar el recibo, tal como se iba a imprimir, en un archivo PDF.");
const QString botonguardar = QStringLiteral("Guardar como PDF...");
const QString botoncerrar = QStringLiteral("Cerrar");
const QString titulodialogo = QStringLiteral("Guardar el recibo como PDF");
const QString archivosugerido = QStringLiteral("recibo.pdf");
const QString filtropdf = QStringLiteral("Documentos PDF (*.pdf)");
const QString noguardado = QStringLiteral("No se pudo guardar el archivo «%1»: %2");

// The window's image fills the page's width or height, whichever comes
// first, keeping its proportions, from the page's top-left corner.
void dibujar(QWidget& ventana, QPainter& pintor, const QRectF& pagina) {
    const double escala = std::min(pagina.width() / ventana.width(),
                                   pagina.height() / ventana.height());
    pintor.scale(escala, escala);
    ventana.render(&pintor, QPoint(), QRegion(),
                   QWidget::DrawWindowBackground | QWidget::DrawChildren);
}

// The same image as a one-page PDF, kept in memory; empty if it cannot be made.
// The window is drawn as an image: at 300 dots per inch it prints sharp and
// stays small.
constexpr int puntosporpulgadapdf = 300;

QByteArray comopdf(QWidget& ventana) {
    QTemporaryDir carpeta;
    if (!carpeta.isValid()) return {};
    const QString ruta = carpeta.filePath(archivosugerido);
    QPrinter pdf(QPrinter::HighResolution);
    pdf.setResolution(puntosporpulgadapdf);
    pdf.setOutputFormat(QPrinter::PdfFormat);
    pdf.setOutputFileName(ruta);
    pdf.setDocName(nombretrabajo);
    QPainter pintor;
    if (!pintor.begin(&pdf)) return {};
    dibujar(ventana, pintor, pdf.pageRect(QPrinter::DevicePixel));
    if (!pintor.end()) return {};
    QFile archivo(ruta);
    if (!archivo.open(QIODevice::ReadOnly)) return {};
    return archivo.readAll();
}

falla fallo(QWidget& ventana, const QString& motivo) { return {motivo, comopdf(ventana)}; }

// CUPS is looked up only when printing: Qt's print plugin has loaded it by then,
// and linking it into the program would load it, and all it needs, at every start.
ipp_status_t ultimoerrorcups() {
    using funcion = ipp_status_t (*)();
    static const auto f = reinterpret_cast<funcion>(QLibrary::resolve(QStringLiteral("cups"), 2, "cupsLastError"));
    return f ? f() : IPP_STATUS_OK;
}

QString textoultimoerrorcups() {
    using funcion = const char* (*)();
    static const auto f =
        reinterpret_cast<funcion>(QLibrary::resolve(QStringLiteral("cups"), 2, "cupsLastErrorString"));
    return f ? QString::fromUtf8(f()) : QString();
}

// Qt hands the job to CUPS when the painter ends and keeps the answer to
// itself; CUPS still holds it as its last error on this thread.
bool cupsrechazo() { return ultimoerrorcups() > IPP_STATUS_OK_EVENTS_COMPLETE; }

// CUPS's own words come in the system's language; the usual refusals are
// told in Spanish.
QString porque(ipp_status_t estado) {
    switch (estado) {
    case IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS:
        return QStringLiteral("la impresora no está aceptando trabajos");
    case IPP_STATUS_ERROR_NOT_FOUND:
        return QStringLiteral("la impresora ya no existe");
    case IPP_STATUS_ERROR_NOT_AUTHORIZED:
    case IPP_STATUS_ERROR_FORBIDDEN:
        return QStringLiteral("no hay permiso para imprimir en ella");
    case IPP_STATUS_ERROR_SERVICE_UNAVAILABLE:
    case IPP_STATUS_ERROR_INTERNAL:
        return QStringLiteral("el servicio de impresión no respondió");
    default:
        return textoultimoerrorcups();
    }
}

void mostraraviso(QWidget* padre, const QString& mensaje) {
    auto* aviso = new QMessageBox(QMessageBox::Warning, tituloaviso, mensaje,
                                  QMessageBox::Ok, padre);
    aviso->setObjectName("avisoimpresion");
    aviso->setAttribute(Qt::WA_DeleteOnClose);
    aviso->setWindowModality(Qt::NonModal);
    aviso->show();
}

void guardarpdf(QPointer<QWidget> padre, const QByteArray& pdf) {
    const QString ruta = pedirarchivopdf(padre);
    if (ruta.isEmpty()) return;
    QFile archivo(ruta);
    if (!archivo.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        archivo.write(pdf) != pdf.size() || !archivo.flush()) {
        mostraraviso(padre, noguardado.arg(ruta, archivo.errorString()));
    }
}

}  // namespace

std::function<QString(QWidget*)> pedirarchivopdf = [](QWidget* padre) {
    return QFileDialog::getSaveFileName(padre, titulodialogo,
                                        QDir::home().filePath(archivosugerido), filtropdf,
                                        nullptr, QFileDialog::DontUseNativeDialog);
};

std::optional<falla> imprimir(QWidget& ventana) {
    const QPrinterInfo impresora = QPrinterInfo::defaultPrinter();
    if (impresora.isNull()) return fallo(ventana, sinimpresora);

    QPrinter salida(impresora, QPrinter::HighResolution);
    salida.setDocName(nombretrabajo);
    QPainter pintor;
    if (!pintor.begin(&salida)) return fallo(ventana, noabre.arg(impresora.printerName()));
    dibujar(ventana, pintor, salida.pageRect(QPrinter::DevicePixel));
    if (!pintor.end() || cupsrechazo()) {
        return fallo(ventana, rechazo.arg(impresora.printerName(), porque(ultimoerrorcups())));
    }
    return std::nullopt;
}

void avisar(QWidget* ventana, const falla& f) {
    if (f.pdf.isEmpty()) {
        mostraraviso(ventana, f.motivo);
        return;
    }
    auto* aviso = new QMessageBox(QMessageBox::Warning, tituloaviso,
                                  f.motivo + QStringLiteral("\n\n") + oferta,
                                  QMessageBox::NoButton, ventana);
    aviso->setObjectName("avisoimpresion");
    aviso->setAttribute(Qt::WA_DeleteOnClose);
    aviso->setWindowModality(Qt::NonModal);
    QPushButton* guardar = aviso->addButton(botonguardar, QMessageBox::AcceptRole);
    guardar->setObjectName("guardarpdf");
    aviso->addButton(botoncerrar, QMessageBox::RejectRole);
    // The file is asked for once the message has closed.
    const QPointer<QWidget> padre = ventana;
    const QByteArray pdf = f.pdf;
    QObject::connect(aviso, &QMessageBox::buttonClicked, aviso, [guardar, padre, pdf](QAbstractButton* boton) {
        if (boton != guardar) return;
        QMetaObject::invokeMethod(
            qApp, [padre, pdf] { guardarpdf(padre, pdf); }, Qt::QueuedConnection);
    });
    aviso->show();
}

}  // namespace impresion
