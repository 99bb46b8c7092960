#pragma once
// The position dialog "Selección de cargo": the user chooses a position of the
// catalogue by its code or by its name; "Listo" hands it to the data-entry
// window and the receipt window, "Salir sin datos" leaves without a position.
// It is created at its first opening and afterwards only shown and hidden.
#include <QDialog>
#include <QString>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace pantallas {

// `advertencia` ("warning") is the position dialog: the name is the design's
// own and is kept, though the dialog warns of nothing.
class advertencia : public QDialog {
    Q_OBJECT
public:
    explicit advertencia(QWidget* padre);

    // Makes the dialog visible and brings it to the front, as it was left.
    void abrir();

    // The texts of the dialog as they stand now.
    QString textocodigo() const;   // the code box
    QString cargox() const;        // the name box's text field
    QString punbas() const;        // the basic points box
    QString proljor() const;       // the prolongación box
    QString jorcom() const;        // the jornada completa box
    QString tardif() const;        // the tarea diferenciada box
    // A position of a slip opened or of a cause used: the code looked up in
    // the catalogue, then the point boxes as given.
    void ponerposicion(const QString& codigo, const QString& punbas, const QString& jorcom, const QString& proljor,
                       const QString& tardif);
    // The position chosen by the last lookup or choice.
    QString codigocargo() const { return codigocargo_; }
    QString puntosbasicos() const { return puntosbasicos_; }
    int seleccion() const { return seleccion_; }

public slots:
    // Esc does nothing, and the window cannot be closed from its border.
    void reject() override {}

signals:
    // "Listo": the data-entry window takes the position from the texts above.
    void listo();
    // "Salir sin datos": the data-entry window takes its "Cargo" option back.
    void salirsindatos();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void alCambiarCodigo(const QString& texto);
    void alElegirCargo(int indice);
    void alPulsarListo();
    void alPulsarSalirSinDatos();
    void ordenarfoco();

    QLineEdit* codcargo_;
    QComboBox* cargox_;
    QLineEdit* punbas_;
    QLineEdit* proljor_;
    QLineEdit* jorcom_;
    QLineEdit* tardif_;
    QPushButton* listo_;
    QPushButton* salirsindatos_;

    int seleccion_ = -1;
    QString codigocargo_;
    QString puntosbasicos_;
};

}  // namespace pantallas
