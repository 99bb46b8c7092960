/*
 * Holds window helpers shared by every screen: bringing a window to the front, fitting it onto its
 * screen, moving it off a button, and running an action once a window is shown and exposed or once
 * it is minimised. The watchers for those two events are QObjects made with the window as parent,
 * so they live and die with it, and they filter its events without consuming any. The file dialog
 * and the question are non-modal and delete themselves when closed, so callers act through signals
 * or the given function rather than by waiting.
 */
#include "ventanas.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace apariencia {

void alfrente(QWidget* ventana) {
    ventana->setWindowState((ventana->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    ventana->show();
    ventana->raise();
    ventana->activateWindow();
}

void encajar(QWidget* ventana) {
    if (ventana->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized))
        return;
    const QRect area = ventana->screen()->availableGeometry();
    const QRect cliente = ventana->geometry();
    const QRect marco = ventana->frameGeometry();
    // The frame's thickness on each side is the difference between the window's outer rectangle
    // and its client rectangle.
    const QMargins bordes(cliente.left() - marco.left(), cliente.top() - marco.top(),
                          marco.right() - cliente.right(), marco.bottom() - cliente.bottom());
    // Take a free area of 0,0 1920×1040 and a 600×400 frame at (1500, 900) with borders 5, 25, 5,
    // 5. The size stays 600×400, the right edge 2099 moves to 1919 and the bottom edge 1299 to
    // 1039. That gives a frame at (1320, 640) and a client at (1325, 665), 590×370.
    QRect nuevo = QRect(marco.topLeft(), marco.size().boundedTo(area.size()));
    if (nuevo.right() > area.right()) nuevo.moveRight(area.right());
    if (nuevo.bottom() > area.bottom()) nuevo.moveBottom(area.bottom());
    if (nuevo.left() < area.left()) nuevo.moveLeft(area.left());
    if (nuevo.top() < area.top()) nuevo.moveTop(area.top());
    // setGeometry takes the client rectangle, so the frame borders are taken off again.
    nuevo = nuevo.marginsRemoved(bordes);
    if (nuevo != cliente) ventana->setGeometry(nuevo);
}

namespace {

// Watches the window for being shown, and its platform window for the
// exposure that follows.
class vigia : public QObject {
public:
    vigia(QWidget* ventana, std::function<void()> accion)
        : QObject(ventana), ventana_(ventana), accion_(std::move(accion)) {
        ventana->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        // Only a show made by the program counts, since spontaneous events come from the window
        // system. The platform window exists only once the widget is shown, so its filter is
        // installed here.
        if (objeto == ventana_ && evento->type() == QEvent::Show && !evento->spontaneous()) {
            pendiente_ = true;
            if (QWindow* plataforma = ventana_->windowHandle()) plataforma->installEventFilter(this);
        } else if (pendiente_ && evento->type() == QEvent::Expose && objeto == ventana_->windowHandle() &&
                   ventana_->windowHandle()->isExposed()) {
            pendiente_ = false;
            accion_();
        }
        return false;
    }

private:
    QWidget* ventana_;
    std::function<void()> accion_;
    bool pendiente_ = false;
};

}  // namespace

void alaparecer(QWidget* ventana, std::function<void()> accion) { new vigia(ventana, std::move(accion)); }

namespace {

class vigiaminimizada : public QObject {
public:
    vigiaminimizada(QWidget* ventana, std::function<void()> accion)
        : QObject(ventana), ventana_(ventana), accion_(std::move(accion)) {
        ventana->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        if (objeto == ventana_ && evento->type() == QEvent::WindowStateChange && ventana_->isMinimized())
            // After the window manager's change has run its course.
            QTimer::singleShot(0, this, [this] {
                if (ventana_->isMinimized()) accion_();
            });
        return false;
    }

private:
    QWidget* ventana_;
    std::function<void()> accion_;
};

// The frame the window manager puts around a window not yet shown is not
// known: a title bar and border of this many pixels are allowed for.
constexpr int marcosupuesto = 32;

}  // namespace

void alminimizar(QWidget* ventana, std::function<void()> accion) {
    new vigiaminimizada(ventana, std::move(accion));
}

void apartar(QWidget* ventana, const QWidget* boton) {
    // tapado is in global coordinates. tamano adds the assumed frame, so a 400×300 window counts
    // as 408×332.
    const QRect tapado(boton->mapToGlobal(QPoint(0, 0)), boton->size());
    const QSize tamano = ventana->size() + QSize(marcosupuesto / 4, marcosupuesto);
    const int aire = marcosupuesto / 4;
    const QRect ahora(ventana->pos(), tamano);
    if (!ahora.intersects(tapado)) return;
    const QRect area = ventana->screen()->availableGeometry();
    // Right of the button is tried first, then below it, each aire (8) pixels away. A button at x
    // 100 and 80 wide ends at 179, so the first place starts at 188. The first place that lies
    // wholly in the free area and clear of the button is taken.
    for (const QPoint& lugar : {QPoint(tapado.right() + 1 + aire, ahora.top()),
                                QPoint(ahora.left(), tapado.bottom() + 1 + aire)}) {
        const QRect nuevo(lugar, tamano);
        if (area.contains(nuevo) && !nuevo.intersects(tapado)) {
            ventana->move(lugar);
            return;
        }
    }
}

QFileDialog* dialogoarchivo(QWidget* padre, const char* nombre, const QString& titulo, const QString& filtro) {
    auto* dialogo = new QFileDialog(padre, titulo, QDir::homePath(), filtro);
    dialogo->setObjectName(QString::fromUtf8(nombre));
    dialogo->setAttribute(Qt::WA_DeleteOnClose);
    dialogo->setWindowModality(Qt::NonModal);
    dialogo->setFileMode(QFileDialog::AnyFile);
    dialogo->setOptions(QFileDialog::ReadOnly | QFileDialog::DontConfirmOverwrite);
    adoptarlistas(dialogo);
    return dialogo;
}

namespace {

constexpr const char* tituloreemplazar = "Reemplazar archivo";
constexpr const char* preguntareemplazar = "Ya existe un archivo «%1» en la carpeta «%2».\n\n"
                                           "¿Reemplazarlo? Lo que tiene se perderá.";
constexpr const char* botonreemplazar = "Reemplazar";
constexpr const char* botoncancelar = "Cancelar";

}  // namespace

void preguntar(QWidget* padre, const char* nombre, const QString& titulo, const QString& texto, const QString& si,
               std::function<void()> hacer) {
    auto* pregunta = new QMessageBox(QMessageBox::Question, titulo, texto, QMessageBox::NoButton, padre);
    pregunta->setObjectName(QString::fromUtf8(nombre));
    // Plain text, so file and folder names show as they are and are not read as markup.
    pregunta->setTextFormat(Qt::PlainText);
    pregunta->setAttribute(Qt::WA_DeleteOnClose);
    pregunta->setWindowModality(Qt::NonModal);
    QPushButton* afirmar = pregunta->addButton(si, QMessageBox::AcceptRole);
    afirmar->setObjectName(QStringLiteral("si"));
    QPushButton* cancelar = pregunta->addButton(QString::fromUtf8(botoncancelar), QMessageBox::RejectRole);
    cancelar->setObjectName(QStringLiteral("cancelar"));
    pregunta->setDefaultButton(cancelar);
    pregunta->setEscapeButton(cancelar);
    // The context object is the box itself, so the connection and the captured function go with it
    // when it deletes itself on closing.
    QObject::connect(pregunta, &QMessageBox::buttonClicked, pregunta,
                     [afirmar, hacer = std::move(hacer)](QAbstractButton* boton) {
                         if (boton == afirmar) hacer();
                     });
    alfrente(pregunta);
}

void guardarconpregunta(QWidget* padre, const QString& archivo, std::function<void()> guardar) {
    const QFileInfo existente(archivo);
    // exists() follows symbolic links, so a link that points to nothing reports false; the
    // isSymLink check makes such a link count as existing too.
    if (!existente.exists() && !existente.isSymLink()) {
        guardar();
        return;
    }
    preguntar(padre, "preguntareemplazar", QString::fromUtf8(tituloreemplazar),
              QString::fromUtf8(preguntareemplazar)
                  .arg(existente.fileName(), QDir::toNativeSeparators(existente.absolutePath())),
              QString::fromUtf8(botonreemplazar), std::move(guardar));
}

void adoptarlistas(QWidget* ventana) {
    for (QCompleter* completador : ventana->findChildren<QCompleter*>()) {
        QAbstractItemView* lista = completador->popup();
        // setParent with the popup's own flags keeps the list a separate popup window rather than
        // a child drawn inside the window. Lists that already have a parent are left alone.
        if (lista != nullptr && lista->parentWidget() == nullptr) lista->setParent(ventana, lista->windowFlags());
    }
}

}  // namespace apariencia
