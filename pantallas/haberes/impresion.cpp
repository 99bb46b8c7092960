/*
 * Prints a receipt's content by turning it once into a PDF and sending that to the default CUPS
 * printer. imprimir returns the printer's name or a falla holding the message and the PDF it made,
 * which is empty when no sheet could be made. avisar shows a failure in a non-modal warning over
 * the window, reusing one still shown; when there is a PDF, its "Guardar como PDF..." button asks
 * for a file and writes the PDF there. The outcome of a save goes to the window's status label, or
 * back into another warning.
 */
#include "impresion.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QWidget>

#include "archivopdf.h"
#include "colacups.h"
#include "paginarecibo.h"
#include "ventanas.h"

namespace impresion {

namespace {

const QString tituloaviso = QStringLiteral("Imprimir");
const QString sinimpresora = QStringLiteral(
    "No hay una impresora predeterminada, o el servicio de impresión no está "
    "funcionando: el recibo no se imprimió.");
const QString sinrespuesta = QStringLiteral(
    "El servicio de impresión no responde: el recibo no se imprimió.");
const QString rechazo = QStringLiteral(
    "La impresora «%1» rechazó el trabajo (%2): el recibo no se imprimió.");
const QString sinhoja = QStringLiteral(
    "No se pudo preparar la hoja del recibo (puede faltar memoria): el recibo no se "
    "imprimió. Cierre otros programas y vuelva a intentarlo.");
const QString oferta = QStringLiteral(
    "Puede guardar el recibo, tal como se iba a imprimir, en un archivo PDF.");
const QString botonguardar = QStringLiteral("Guardar como PDF...");
const QString botoncerrar = QStringLiteral("Cerrar");
const QString titulodialogo = QStringLiteral("Guardar el recibo como PDF");
const QString archivosugerido = QStringLiteral("recibo.pdf");
const QString filtropdf = QStringLiteral("Documentos PDF (*.pdf)");
const QString noguardado = QStringLiteral("No se pudo guardar el archivo «%1»: %2.");
const QString extension = QStringLiteral(".pdf");
const QString enviado = QStringLiteral("Recibo enviado a la impresora «%1».");
const QString guardado = QStringLiteral("Recibo guardado en «%1».");
const char* const propiedadpdf = "pdf";

QString motivode(const colacups::servicio& cups) {
    // Any result other than no response or a rejection, including no default printer found, gets
    // the no-printer message.
    switch (cups.cual()) {
    case colacups::resultado::sinrespuesta:
        return sinrespuesta;
    case colacups::resultado::rechazado:
        return rechazo.arg(cups.impresora(), cups.porque());
    default:
        return sinimpresora;
    }
}

// The message still shown over the window, if any (a closed one waits to be deleted).
QMessageBox* avisoabierto(QWidget* ventana) {
    if (!ventana) return nullptr;
    // Only direct children with this object name are taken, so other message boxes of the window
    // are left alone.
    for (auto* aviso : ventana->findChildren<QMessageBox*>("avisoimpresion", Qt::FindDirectChildrenOnly))
        if (aviso->isVisible()) return aviso;
    return nullptr;
}

QMessageBox* nuevoaviso(QWidget* padre) {
    // Created with no text and no buttons; avisar adds both.
    auto* aviso = new QMessageBox(QMessageBox::Warning, tituloaviso, QString(),
                                  QMessageBox::NoButton, padre);
    aviso->setObjectName("avisoimpresion");
    aviso->setTextFormat(Qt::PlainText);  // it may name a file as typed
    aviso->setAttribute(Qt::WA_DeleteOnClose);
    aviso->setWindowModality(Qt::NonModal);
    // Minimised, it is put away, and the receipt, which the window manager
    // may have minimised with it, comes back.
    const QPointer<QWidget> ventana = padre;
    apariencia::alminimizar(aviso, [aviso, ventana] {
        aviso->close();
        if (ventana) apariencia::alfrente(ventana);
    });
    return aviso;
}

void informar(QWidget* ventana, const QString& texto) {
    if (!ventana) return;
    // Does nothing when the window is gone or has no label with that name.
    if (auto* estado = ventana->findChild<QLabel*>(nombreestado)) {
        estado->setText(texto);
        estado->show();
    }
}

// The extension is added after the dialog, which could not ask about the
// file of that name: the question comes once the name is whole.
void guardarpdf(QPointer<QWidget> padre, const QByteArray& pdf) {
    QString ruta = pedirarchivopdf(padre);
    // An empty path means the dialog was cancelled.
    if (ruta.isEmpty()) return;
    // "recibo" becomes "recibo.pdf", while "Recibo.PDF" is kept as typed.
    if (!ruta.endsWith(extension, Qt::CaseInsensitive)) ruta += extension;
    apariencia::guardarconpregunta(padre, ruta, [padre, ruta, pdf] {
        // A failure goes back through avisar with the same PDF, so the save is offered again.
        if (const auto motivo = archivopdf::guardar(ruta, pdf))
            avisar(padre, {noguardado.arg(QDir::toNativeSeparators(ruta), *motivo), pdf});
        else
            informar(padre, guardado.arg(QDir::toNativeSeparators(ruta)));
    });
}

}  // namespace

// Kept as a replaceable function object; the dialog's own overwrite question is off because
// guardarpdf asks once the extension has been added.
std::function<QString(QWidget*)> pedirarchivopdf = [](QWidget* padre) {
    return QFileDialog::getSaveFileName(padre, titulodialogo,
                                        QDir::home().filePath(archivosugerido), filtropdf,
                                        nullptr, QFileDialog::DontUseNativeDialog | QFileDialog::DontConfirmOverwrite);
};

// The printer's paper is asked first, so that the page is made once for it;
// when CUPS cannot say, the page is made on the common paper for the PDF.
QString textoenviado(const QString& impresora) { return enviado.arg(impresora); }

envio imprimir(const paginarecibo::contenido& c, const QString& nombre) {
    colacups::servicio cups(esperacups);
    paginarecibo::hoja hoja = paginarecibo::hojacomun();
    if (cups.buscarpredeterminada()) {
        if (const auto papel = cups.papelpredeterminado())
            hoja = paginarecibo::hojapara(papel->tamano, papel->margenes);
    }
    // The PDF is made even when no printer was found, so a failure can still offer it for saving.
    const QByteArray pdf = paginarecibo::comopdf(c, hoja, nombre);
    if (pdf.isEmpty()) return {{}, falla{sinhoja, {}}};
    // Checked before sending: if finding the default printer failed, the service is not in the
    // done state and nothing is sent.
    if (cups.cual() != colacups::resultado::hecho) return {{}, falla{motivode(cups), pdf}};
    if (!cups.enviar(pdf, nombre)) return {{}, falla{motivode(cups), pdf}};
    return {cups.impresora(), std::nullopt};
}

void avisar(QWidget* ventana, const falla& f) {
    QMessageBox* aviso = avisoabierto(ventana);
    if (!aviso) {
        aviso = nuevoaviso(ventana);
        QPushButton* guardar = aviso->addButton(botonguardar, QMessageBox::AcceptRole);
        guardar->setObjectName("guardarpdf");
        aviso->addButton(botoncerrar, QMessageBox::RejectRole);
        // The file is asked for once the message has closed.
        const QPointer<QWidget> padre = ventana;
        QObject::connect(aviso, &QMessageBox::buttonClicked, aviso,
                         [aviso, guardar, padre](QAbstractButton* boton) {
                             if (boton != guardar) return;
                             // The PDF is read from the message when the button is clicked, so a
                             // reused message saves the PDF of its latest failure.
                             const QByteArray pdf = aviso->property(propiedadpdf).toByteArray();
                             QMetaObject::invokeMethod(
                                 qApp, [padre, pdf] { guardarpdf(padre, pdf); }, Qt::QueuedConnection);
                         });
    }
    // Each failure overwrites the stored PDF and the text of the message it reuses.
    aviso->setProperty(propiedadpdf, f.pdf);
    aviso->setText(f.pdf.isEmpty() ? f.motivo : f.motivo + QStringLiteral("\n\n") + oferta);
    // The save button is hidden when there is no PDF to save.
    aviso->findChild<QPushButton*>("guardarpdf")->setVisible(!f.pdf.isEmpty());
    apariencia::alfrente(aviso);
}

}  // namespace impresion
