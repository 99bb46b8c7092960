#pragma once
// The error dialog "Error de selección": "Calcular" shows it when no category
// is chosen. It holds no state; "Aceptar", Enter and Esc hide it.
#include <QDialog>
#include <QPixmap>

class QPushButton;

namespace pantallas {

// The caption of the buttons that close a notice.
inline constexpr const char* textoaceptar = "Aceptar";

class error : public QDialog {
    Q_OBJECT
public:
    explicit error(QWidget* padre);

    // Shows the dialog non-modal, centred on the screen the first time, with
    // the focus on "Aceptar".
    void abrir();

public slots:
    void reject() override;

protected:
    void paintEvent(QPaintEvent* evento) override;

private:
    void alPulsarAceptar();
    void centrar();

    QPixmap fondo_;
    QPushButton* aceptar_;
    bool centrado_ = false;
};

}  // namespace pantallas
