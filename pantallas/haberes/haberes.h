#pragma once
// The receipt window "Haberes": the slip as the province prints it, on a sheet
// that scrolls, with the position's side panel, "Volver", "Imprimir" and
// "Salir", and the ways into the comparisons and the explanation.
#include <array>
#include <vector>

#include <QPointer>
#include <QWidget>

#include "paginarecibo.h"
#include "archivorecibo.h"
#include "recibo.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;
class MarcoHoja;
class ExplicacionesHoja;
class AccesoCobrado;
class AccesoOtraEscala;

// `Haberes` is the receipt window, named after its title; it is not the
// namespace `haberes` of the plain libraries (the calculation, the receipt's
// rows), which differs from it only by its capital.
class Haberes : public QWidget {
    Q_OBJECT
public:
    // A top-level window, created hidden at its designed place and size.
    // It has Qt::WA_DeleteOnClose: closing it with the title bar discards it,
    // once no paid amount typed would be lost (see cerrarpedido).
    explicit Haberes(QWidget* parent = nullptr);

    // Shows the receipt: hides every row of the previous one, fills the side
    // panel, rows, totals block and name, then enables itself and comes to the
    // front, out of the minimised state if the user had minimised it.
    void mostrarrecibo(const haberes::recibo& r);

    // A button of another window that the explanation window keeps clear of.
    void nocubrir(const QWidget* boton);

    // The facts of the receipt about to be shown and their scale, for
    // "Comparar con lo cobrado…".
    void ponerdatos(const haberes::datosdocente& datos, const haberes::escalasalarial& escala, char separador);
    // The comparison, open with the paid amounts of a slip file, over the facts put last.
    void abrircomparacion(const haberes::reciboguardado& guardado);
    // Paid amounts typed in the comparison and not saved; its "Guardar…".
    bool cobradosinguardar() const;
    void guardarcobrado();
    // The paid amounts of a slip file opened (none when it has none) in place
    // of those typed; the comparison put away; whether it is shown; a message
    // in it.
    void ponerpagado(const haberes::reciboguardado& guardado);
    void ocultarcomparacion();
    bool comparacionvisible() const;
    void avisarencomparacion(const QString& mensaje);
    // Closed even with paid amounts typed and not saved: the teacher said so.
    void cerrarsinguardar();

    // What the position dialog's "Listo" writes: numcargo, punbasicos,
    // proljor, jorcom, tardif (works whether the window is shown or hidden).
    void ponerposicion(const QString& numcargo, const QString& punbasicos,
                       const QString& proljor, const QString& jorcom,
                       const QString& tardif);

    // What goes on paper: the window as it looks and its whole sheet, every
    // row and the totals, whatever part of it is scrolled into view.
    paginarecibo::contenido impreso() const;

signals:
    // "Volver": emitted after the window has disabled and hidden itself; the
    // data-entry window then clears the category options, hides its position
    // and hours controls, and comes to the front.
    void volver();
    // "Salir": the data-entry window ends the application, once nothing typed
    // would be lost (it asks about paid amounts not saved).
    void salir();
    // The comparison with the paid slip computed the receipt with other facts
    // ("Usar este dato", a slip opened): the data-entry window takes them.
    void datosusados(const haberes::datosdocente& datos);
    // The comparison found the slip paid on another scale and used it; told
    // before the facts.
    void escalausada(const haberes::escalasalarial& escala);
    // The title bar's close button with paid amounts typed and not saved: the
    // window stays, and the data-entry window asks the teacher.
    void cerrarpedido();
    // The comparison's "Abrir…" chose a slip file.
    void abrirdatos(const QString& archivo);

protected:
    void closeEvent(QCloseEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;
    void showEvent(QShowEvent* evento) override;
    // The mouse wheel anywhere over the window, and Page Up and Page Down
    // wherever the focus is, scroll the sheet as the scroll bar does.
    void wheelEvent(QWheelEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;

private:
    // The control that had the focus before the print look, given it back after.
    QPointer<QWidget> focoprevio_;
    void armarhoja();
    void armarencabezado();
    void armarfilas();
    void armartotales();
    void armarpanel();
    void armarbotones();
    void armarmarcas();

    void ocultarfilas();
    void llenarpanel(const haberes::recibo& r);
    void llenarfila(int i, const haberes::renglon& fila);
    void colocartotales(int usados);
    void llenartotales(const haberes::recibo& r, int usados);
    void colocarhoja();
    void ajustarmovedor();

    void ponervistaimpresion();
    void quitarvistaimpresion();

    void alCambiarMovedor(int valor);
    void alPulsarVolver();
    void alPulsarImprimir();
    void alPulsarSalir();

    MarcoHoja* sosten = nullptr;
    ExplicacionesHoja* explicaciones = nullptr;
    AccesoCobrado* comparar = nullptr;
    AccesoOtraEscala* otraescala = nullptr;
    QScrollBar* movedor = nullptr;
    QPushButton* Volver = nullptr;
    QPushButton* Imprimir = nullptr;
    QPushButton* Salir = nullptr;
    QLineEdit* Text1 = nullptr;
    QLabel* imprimiendo = nullptr;
    // What the last printout did: sent to a printer, or saved as a file.
    QLabel* estado = nullptr;
    QLabel* escala = nullptr;  // the scale's name and date
    QLabel* periodo = nullptr;  // the month the slip pays
    std::vector<QLineEdit*> marcas;

    QLabel* carsel = nullptr;
    QLabel* Label11 = nullptr;
    QLineEdit* numcargo = nullptr;
    QLineEdit* punbasicos = nullptr;
    QLineEdit* proljor = nullptr;
    QLineEdit* jorcom = nullptr;
    QLineEdit* tardif = nullptr;
    std::vector<QWidget*> controlespuntos;

    QLabel* docente = nullptr;
    std::array<QLabel*, haberes::filasrecibo> cod{};
    std::array<QLabel*, haberes::filasrecibo> Label10{};
    std::array<QLabel*, haberes::filasrecibo> Label19{};
    std::array<QLabel*, 2 * haberes::filasrecibo> Label1{};
    std::array<QWidget*, haberes::filasrecibo> Line8{};
    std::vector<QWidget*> lineascolumnas;
    std::vector<QWidget*> lineastotales;
    std::vector<QLabel*> rotulostotales;
    QLabel* thaberes = nullptr;
    QLabel* tdescuentos = nullptr;
    QLabel* liquido = nullptr;

    // The sheet's top and height in twips: the scroll bar moves the one and
    // grows the other.
    int arribahoja = 0;
    int altohoja = 0;
    // Rows of the receipt shown.
    int usados = 0;
    bool cerrarya = false;  // the next close loses the paid amounts typed
};
