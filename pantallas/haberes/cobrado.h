#pragma once
// "Comparar con lo cobrado…": beside the receipt, a window where the teacher
// types what the province paid, row by row, and sees every difference and
// what single entry would explain it. A suggested change can be used at once;
// the facts and the paid amounts can be kept in a file and opened next month.
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <QObject>
#include <QPointer>
#include <QWidget>

#include "archivorecibo.h"
#include "causas.h"
#include "comparacion.h"
#include "datosdocente.h"
#include "escala.h"
#include "escalas.h"
#include "liquidacion.h"
#include "recibo.h"

class QAction;
class QCheckBox;
class QComboBox;
class QFileDialog;
class QLabel;
class QListWidget;
class QMenu;
class QPushButton;
class QRect;
class QTableWidget;

class Cobrado : public QWidget {
    Q_OBJECT
public:
    explicit Cobrado(QWidget* padre = nullptr);

    // The facts of the receipt shown and the scale they were computed with.
    // Amounts already typed are kept, by code.
    void poner(const haberes::datosdocente& datos, const haberes::escalasalarial& escala, char separador);

    // The paid amounts as typed, by code, totals included, and the rows
    // marked as not on the paid slip; blanks left out.
    haberes::cobrado pagado() const;
    // "Mi recibo no tiene otros renglones" is ticked.
    bool completo() const;
    // Anything typed, marked or ticked.
    bool haytecleado() const;
    // Something typed, marked or ticked that is not what was last saved or opened.
    bool singuardar() const;
    // "Guardar…", as if pressed.
    void guardar();
    // The paid amounts, marks and tick of a slip file (none when it has
    // none), in place of those on screen.
    void ponerpagado(const haberes::reciboguardado& guardado);
    // A message under the table: why a slip file chosen in "Abrir…" cannot be used.
    void avisar(const QString& mensaje);
    const haberes::datosdocente& datos() const { return datos_; }

signals:
    // "Usar este dato" or "Abrir…": the receipt is to be computed with these
    // facts, on this scale (another one when the cause used was the scale).
    void usardatos(const haberes::datosdocente& datos, const haberes::escalasalarial& escala);
    // "Abrir…": a slip file chosen, which the data-entry window opens as its
    // own "Abrir datos…" does.
    void abrirarchivo(const QString& archivo);

protected:
    void keyPressEvent(QKeyEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void armar();
    void calcularrecibo();
    void llenartabla();
    void comparar();
    void mostrarcausas();
    void buscarescala();
    QFileDialog* nuevodialogo(const char* nombre);

    void alEditarCobrado();
    void alMarcarCompleto();
    void alElegirCausa();
    void alPulsarUsar();
    void alPulsarAgregar();
    void alPulsarGuardar();
    void alPulsarAbrir();
    void alElegirArchivoGuardar(const QString& archivo);
    void alPulsarImprimir();
    void alPulsarCerrar();

    QTableWidget* tabla = nullptr;
    QComboBox* codigo = nullptr;
    QLabel* aviso = nullptr;
    QLabel* resumen = nullptr;
    QListWidget* causas = nullptr;
    QPushButton* Usar = nullptr;
    QCheckBox* Completo = nullptr;
    QPointer<QFileDialog> dialogo;
    haberes::reciboguardado guardado_;  // what was last saved or opened: its paid amounts and tick

    haberes::datosdocente datos_;
    haberes::escalasalarial escala_;
    char separador_ = ',';
    std::optional<haberes::datosleidos> leidos_;
    haberes::liquidacion liq_;
    haberes::recibo recibo_;
    haberes::comparacion comparacion_;
    std::vector<std::string> codigos_;  // the table's rows above the totals
    std::map<std::string, std::string> tecleado_;  // by code
    std::set<std::string> ausentes_;               // codes marked as not on the paid slip
    // Of the causes listed, by the index in their item: the change and the one made with it.
    std::vector<std::pair<haberes::cambio, std::optional<haberes::cambio>>> cambios_;
    // The installed scales, read when a scale is first looked for as the cause
    // after the facts were put; the scale listed as the cause.
    std::optional<haberes::escalasencontradas> instaladas_;
    std::optional<haberes::escalasalarial> escalacausa_;
};

// The receipt window's ways into the comparison: a button in the free space
// of its side panel, an entry of the sheet's right-click menu and a key. It
// keeps the facts of the receipt shown and opens the window on them.
class AccesoCobrado : public QObject {
    Q_OBJECT
public:
    // The button goes at `lugar` (pixels) in `ventana`, the entry into `menu`.
    AccesoCobrado(QWidget* ventana, QMenu* menu, const QRect& lugar);

    void poner(const haberes::datosdocente& datos, const haberes::escalasalarial& escala, char separador);
    QPushButton* boton() const { return Comparar; }
    // Paid amounts typed in the comparison and not saved.
    bool singuardar() const { return ventanacobrado && ventanacobrado->singuardar(); }
    // The comparison to the front with its "Guardar…" dialog open.
    void guardar();
    // Opens the comparison with the paid amounts of a slip file, over the facts put last.
    void abrircon(const haberes::reciboguardado& guardado);
    // The paid amounts of a slip file (none when it has none) in place of
    // those typed, whether the comparison is shown or not.
    void ponerpagado(const haberes::reciboguardado& guardado);
    // The comparison put away, when its receipt is not the slip's any more.
    void ocultar();
    bool visible() const { return ventanacobrado && ventanacobrado->isVisible(); }
    void avisar(const QString& mensaje);

signals:
    // "Usar este dato" gave a new receipt to show, of these facts; a scale
    // used as the cause is told first.
    void recibonuevo(const haberes::recibo& r);
    void escalausada(const haberes::escalasalarial& escala);
    void datosusados(const haberes::datosdocente& datos);
    void abrirarchivo(const QString& archivo);

private:
    Cobrado* ventanacomparacion();
    void alPedirComparacion();
    void alUsarDatos(const haberes::datosdocente& datos, const haberes::escalasalarial& escala);

    QWidget* ventana;
    QPushButton* Comparar = nullptr;
    QAction* accion = nullptr;
    QPointer<Cobrado> ventanacobrado;
    std::optional<haberes::datosdocente> datos_;
    haberes::escalasalarial escala_;
    char separador_ = ',';
};
