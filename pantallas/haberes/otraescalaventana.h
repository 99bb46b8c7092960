#pragma once
// "Comparar con otra escala…": the receipt's slip on another scale of the
// history, row by row and total by total, beside the scale in use and with
// the difference; each amount says how it was obtained (its tooltip). It is
// printed as the receipt is. This is what a teacher asks when a new scale is
// announced: how much will I be paid.
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <vector>

#include "datosdocente.h"
#include "escala.h"
#include "escalas.h"

class QComboBox;
class QLabel;
class QPushButton;
class QRect;
class QTableWidget;

class OtraEscala : public QWidget {
    Q_OBJECT
public:
    explicit OtraEscala(QWidget* padre = nullptr);

    // The facts of the receipt shown and its scale; the other scale is chosen
    // among the history (installed and built-in), the latest other one first.
    void poner(const haberes::datosdocente& datos, const haberes::escalasalarial& enuso, char separador);

private:
    void armar();
    void alElegirOtra(int indice);
    void alPulsarImprimir();
    void llenar();

    haberes::datosdocente datos_;
    haberes::escalasalarial enuso_;
    char separador_ = ',';
    haberes::escalasencontradas instaladas_;
    std::vector<haberes::escaladehistoria> historia_;
    QLabel* encabezado = nullptr;
    QComboBox* otra = nullptr;
    QTableWidget* tabla = nullptr;
    QLabel* aviso = nullptr;
};

// The button of the receipt window that opens it, at `lugar` (pixels) in
// `ventana`, and the window, made on first use.
class AccesoOtraEscala : public QObject {
    Q_OBJECT
public:
    AccesoOtraEscala(QWidget* ventana, const QRect& lugar);
    void poner(const haberes::datosdocente& datos, const haberes::escalasalarial& escala, char separador);
    QPushButton* boton() const { return Comparar; }

private:
    void alPulsarComparar();

    QWidget* ventana;
    QPushButton* Comparar = nullptr;
    QPointer<OtraEscala> ventanaotra;
    haberes::datosdocente datos_;
    haberes::escalasalarial escala_;
    char separador_ = ',';
};
