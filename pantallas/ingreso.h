#pragma once
// The data-entry window "Ingreso de datos": the application's first and main
// window. It holds every entry and the seniority percent; "Calcular" gathers
// them into one datosdocente, runs the calculation and shows the receipt.
#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>

#include "datosdocente.h"
#include "archivorecibo.h"
#include "escalas.h"
#include "recibo.h"

class Haberes;
class QAbstractButton;
class QButtonGroup;
class QFileDialog;
class QLineEdit;
class QMenu;
class QMessageBox;

namespace pantallas {

namespace tablasingreso {
struct casillaconcuenta;
}

class advertencia;
class eleccionescala;
class error;

class ingreso : public QWidget {
    Q_OBJECT
public:
    // With the built-in scale, or with the scale to start with (the built-in
    // one is then read only when the teacher asks for it).
    explicit ingreso(QWidget* padre = nullptr);
    explicit ingreso(const haberes::escalasalarial& enuso, QWidget* padre = nullptr);
    ~ingreso() override;

    // Opens the window maximised with the focus in the name box.
    void abrir();

    // The seniority percent of the chosen band, 0 while none has been chosen.
    std::uint8_t antig() const { return antig_; }

    // The scales installed and the one to start with (the built-in scale
    // when none is given): the window calculates with the scale in use and
    // shows it; choosing another, by hand or by the month, is eleccionescala's
    // (eleccionescala.h).
    void ponerescalas(haberes::escalasencontradas encontradas, const haberes::escalasalarial& enuso);
    const haberes::escalasalarial& escala() const;
    // The menu of "Cambiar escala…": one entry per scale, then opening a file.
    QMenu* menuescalas() const;

    // Every entry takes the value of the fact, as if the teacher had entered
    // it: the facts of a slip opened or of a cause used in the comparison.
    void ponerdatos(const haberes::datosdocente& d);
    // A scale the comparison used as the cause: in use as if chosen by hand.
    void ponerescalaelegida(const haberes::escalasalarial& e);

signals:
    // The application is to end now: "Salir" here or in the receipt window,
    // or the window's close button, once nothing typed would be lost (paid
    // amounts typed and not saved are asked about first).
    void salir();
    // A receipt was calculated and handed to the receipt window.
    void reciboarmado(const haberes::recibo& r);

protected:
    void closeEvent(QCloseEvent* evento) override;

private:
    // One handler per user event.
    void alPulsarAntiguedad(int banda);
    void alPulsarCasillaConCuenta(const tablasingreso::casillaconcuenta& c);
    void alPulsarCargo();
    void alPulsarHorasmedio();
    void alPulsarHorassup();
    bool alPulsarCalcular();
    void alPulsarSalir();
    bool puedesalir();
    void alCerrarRecibo();
    void preguntarcobrado(const char* nombre, const QString& texto, const char* seguir, const char* nombreseguir,
                          std::function<void()> hacer);
    void alPulsarEnter();
    void alVolverRecibo();
    void alListoPosicion();
    void alSalirSinDatos();
    void nominimizable(QWidget* aviso);
    QWidget* hojadesplazable();
    void alPulsarGuardarDatos();
    void alPulsarAbrirDatos();
    void alElegirArchivoGuardarDatos(const QString& archivo);
    void alElegirArchivoAbrirDatos(const QString& archivo);
    QFileDialog* dialogodatos(const char* nombre);
    void abrirrecibo(const QString& archivo, std::function<void(const QString&)> fallo);
    haberes::reciboguardado leerrecibo(const QString& archivo) const;
    void ponerleido(const haberes::reciboguardado& leido);
    void avisarescalaguardada(const QString& mensaje, const std::optional<haberes::escalasalarial>& guardada);
    // The entries as a slip file writes them, to tell whether any changed
    // since they were last saved or opened.
    std::string textodedatos() const;

    void construirventana();
    void ordenarfoco();
    void conectar();
    haberes::datosdocente datosdeventana() const;
    std::string periodo() const;
    haberes::categoria categoriaelegida() const;
    void mostrarposicion(const advertencia& dialogo);
    void avisar(const QString& mensaje);
    void avisar(const QString& titulo, const QString& mensaje);
    void mostrarescala();
    Haberes* ventanarecibo();
    advertencia* dialogocargo();

    QWidget* control(const char* nombre) const;
    QLineEdit* caja(const char* nombre) const;
    QAbstractButton* boton(const char* nombre) const;
    std::string texto(const char* nombre) const;
    bool marcado(const char* nombre) const;
    void mostrar(std::span<const char* const> nombres, bool visible);
    void mostrar(std::initializer_list<const char*> nombres, bool visible);
    void ponertexto(const char* nombre, const QString& texto);

    QButtonGroup* categorias_ = nullptr;
    QPointer<Haberes> recibo_;
    advertencia* advertencia_ = nullptr;
    error* error_ = nullptr;
    QPointer<QMessageBox> aviso_;
    QPointer<QMessageBox> preguntacobrado_;
    QPointer<QMessageBox> escalaguardada_;
    std::uint8_t antig_ = 0;
    int banda_ = -1;  // the chosen band's place, -1 while none has been chosen
    eleccionescala* escalas_;
    std::string conocidos_;  // the entries as last saved, opened or shown at start
    QPointer<QFileDialog> dialogodatos_;
};

}  // namespace pantallas
