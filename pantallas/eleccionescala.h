#pragma once
// The choosing of the salary scale for the data-entry window: the scale in
// use and the installed ones; the menu of "Cambiar escala…"; opening a scale
// file, copied into the user's folder (or put in place of an installed copy
// when the teacher says so); the scale in force in the slip's month; and the
// notice of installed files that cannot be used. The window shows the scale
// in use whenever it is told that it changed.
#include <QObject>
#include <QPointer>
#include <filesystem>
#include <string>

#include "escalas.h"

class QFileDialog;
class QMenu;

namespace pantallas {

class avisoescalas;

class eleccionescala : public QObject {
    Q_OBJECT
public:
    // `ventana` holds the menu, the file dialog and the notices; the scale in
    // use starts as `enuso`.
    eleccionescala(QWidget* ventana, const haberes::escalasalarial& enuso);

    const haberes::escalasalarial& escala() const { return escala_; }
    const haberes::escalasencontradas& instaladas() const { return instaladas_; }
    // The menu of "Cambiar escala…": one entry per scale, then opening a file.
    QMenu* menu() const { return menu_; }

    // The scales installed and the one in use. The files that could not be
    // used are told in a notice over the window, once it is on the screen.
    void ponerescalas(haberes::escalasencontradas encontradas, const haberes::escalasalarial& enuso);
    // A scale chosen other than by the menu (the comparison's cause, a slip
    // file computed on its saved scale): in use as if chosen by hand.
    void elegidaamano(const haberes::escalasalarial& e);
    // Whether the scale in use was chosen by hand (the menu, a file, a cause)
    // rather than by the month.
    bool amano() const { return amano_; }
    // The scale in force in the month `mes` ("2026-11"), whatever was chosen
    // before: a scale chosen by hand holds for its month only.
    void usarmes(const std::string& mes);
    // A new month: its scale; a change is told.
    void alCambiarPeriodo(const std::string& mes);
    // "Cambiar escala…": the menu under `boton`; it does not hold the window.
    void alPulsarElegirEscala(const QWidget* boton);

signals:
    // The scale in use changed: the window shows the new one.
    void cambiada();
    // A message for the window's notice, which does not block.
    void aviso(const QString& titulo, const QString& mensaje);

private:
    void usar(const haberes::escalasalarial& e);
    void armarmenu();
    void alElegirEscala(int indice);
    void alPulsarAbrirEscala();
    void alElegirArchivoEscala(const QString& archivo);
    void preguntarreemplazo(const std::filesystem::path& ruta, const std::filesystem::path& instalada,
                            const haberes::escalasalarial& leida, const QString& pregunta);
    void avisarescalas();

    QWidget* ventana_;
    haberes::escalasalarial escala_;
    // A scale chosen by hand (the menu, a file, a cause, a slip computed on
    // its saved scale) stays until the month changes.
    bool amano_ = false;
    haberes::escalasencontradas instaladas_;
    bool pendientes_ = false;  // a notice of scale files waits for the window to appear
    QMenu* menu_;
    QPointer<QFileDialog> dialogo_;
    avisoescalas* avisoescalas_ = nullptr;
};

}  // namespace pantallas
