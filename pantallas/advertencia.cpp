/*
 * Builds the position dialog from the control table, then ties its boxes together. A change of the
 * code box runs a catalogue lookup that fills or empties the name box and the four point boxes and
 * enables or disables "Listo". Choosing a name in the list writes that position's code into the
 * code box. The list is filled in catalogue order, so a list row and a catalogue index are the
 * same number, and seleccion_ holds one or -1. The buttons only emit their signals and hide; other
 * windows read the chosen position through the getters.
 */
#include "advertencia.h"

#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QPushButton>

#include "buscar.h"
#include "catalogo.h"
#include "controles.h"
#include "dibujos.h"
#include "estilo.h"
#include "tablaentradas.h"
#include "ventanas.h"

namespace pantallas {

namespace {

using apariencia::familia;

constexpr const char* titulo = "Selección de cargo";
constexpr int fondo = 0x80FF80;
// Place and size in twips, turned into pixels by apariencia::colocar at 15 twips per pixel,
// rounded: 9735 wide gives (9735 + 7) / 15 = 649 pixels, and 6540 high gives 436.
constexpr int izquierda = 1200, arriba = 1500, ancho = 9735, alto = 6540;
constexpr letra letraventana = {familia::mssansserif, 8.25};
constexpr const char* cero = "0";

constexpr vista encabezado = {
    .fondo = 0x00FF00, .tipo = {familia::mssansserif, 9.75}, .enmarcado = true};
constexpr vista encabezadocentrado = {
    .fondo = 0x00FF00, .tipo = {familia::mssansserif, 9.75}, .enmarcado = true, .centrado = true};
constexpr vista caja = {.fondo = 0xFFFFC0};
constexpr vista boton = {.fondo = 0x00C0C0, .tipo = {familia::mssansserif, 9.75, true}};
constexpr const char* ayudapuntos = "Se selecciona automáticamente";

// Each row gives a control's name, kind, text, place and size in twips, look and optional help
// text. The constructor and ordenarfoco find controls by these names, so renaming a row without
// its lookup stops the program in apariencia::buscar.
constexpr control controles[] = {
    {"Label2", clase::etiqueta, "Seleccione el cargo o el código del cargo", 60, 105, 5895, 420,
     {.fondo = 0xFFFF80, .tinta = 0xFF0000, .tipo = {familia::mssansserif, 12, true},
      .enmarcado = true, .centrado = true, .tamano = medida::alto}},
    {"Label1", clase::etiqueta, haberes::leyenda("codigo"), 1470, 630, 1695, 330, encabezado},
    {"Label3", clase::etiqueta, haberes::leyenda("punbas"), 3255, 630, 1485, 330, encabezado},
    {"Label5", clase::etiqueta, haberes::leyenda("proljor"), 4830, 630, 1485, 330, encabezado},
    {"Label6", clase::etiqueta, haberes::leyenda("jorcom"), 6405, 630, 1485, 330, encabezado},
    {"Label7", clase::etiqueta, haberes::leyenda("tardif"), 7980, 630, 1485, 330, encabezado},
    {"codcargo", clase::texto, cero, 1680, 1365, 1275, 330, caja,
     "Escriba el código del cargo. Si luego de escribir las tres cifras no se selecciona el "
     "cargo, vuelva a elegir un código correcto."},
    {"punbas", clase::textofijo, "", 3465, 1365, 1065, 330, caja, ayudapuntos},
    {"proljor", clase::texto, "", 5040, 1365, 1065, 330, caja, ayudapuntos},
    {"jorcom", clase::texto, "", 6720, 1365, 960, 330, caja, ayudapuntos},
    {"tardif", clase::texto, "", 8190, 1365, 960, 330, caja, ayudapuntos},
    {"Label4", clase::etiqueta, haberes::leyenda("cargox"), 120, 2760, 1485, 330, encabezadocentrado},
    {"cargox", clase::combo, "", 1785, 2760, 7050, 315, caja, "Seleccione el cargo"},
    {"Picture1", clase::dibujo, "", 360, 3720, 3975, 2295, {}},
    {"Command1", clase::boton, "Listo", 6480, 4800, 2325, 435, boton},
    {"Command2", clase::boton, "Salir sin datos", 6480, 5520, 2325, 435, boton},
};

// For screen readers: the heading above each box, "Cargo" left of the name box.
constexpr nombrede nombres[] = {
    {"codcargo", "Label1"}, {"punbas", "Label3"}, {"proljor", "Label5"},
    {"jorcom", "Label6"},   {"tardif", "Label7"}, {"cargox", "Label4"},
};

// The length is passed along because a string_view need not end in a null character.
QString textode(std::string_view texto) {
    return QString::fromUtf8(texto.data(), static_cast<qsizetype>(texto.size()));
}

}  // namespace

advertencia::advertencia(QWidget* padre)
    : QDialog(padre, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    apariencia::usarestilo();
    setObjectName(QStringLiteral("advertencia"));
    setWindowTitle(QString::fromUtf8(titulo));
    setModal(false);
    setFont(apariencia::fuente(letraventana.familia, letraventana.puntos));
    fondocontenedor(this, fondo);
    apariencia::colocar(this, izquierda, arriba, ancho, alto);
    construir(this, controles);

    codcargo_ = apariencia::buscar<QLineEdit>(this, "codcargo");
    cargox_ = apariencia::buscar<QComboBox>(this, "cargox");
    punbas_ = apariencia::buscar<QLineEdit>(this, "punbas");
    proljor_ = apariencia::buscar<QLineEdit>(this, "proljor");
    jorcom_ = apariencia::buscar<QLineEdit>(this, "jorcom");
    tardif_ = apariencia::buscar<QLineEdit>(this, "tardif");
    listo_ = apariencia::buscar<QPushButton>(this, "Command1");
    salirsindatos_ = apariencia::buscar<QPushButton>(this, "Command2");
    apariencia::buscar<lamina>(this, "Picture1")
        ->ponerdibujo(dibujoadvertencia(), QString::fromUtf8(quemuestraadvertencia));
    nombrar(this, nombres);

    // Rows are added in catalogue order; alCambiarCodigo and alElegirCargo rely on this when they
    // use one index for both the list and the catalogue.
    for (const haberes::itemcargo& item : haberes::catalogocargos) cargox_->addItem(textode(item.cargox));
    // No row is chosen and the text field is empty, so the dialog opens with no position shown.
    cargox_->setCurrentIndex(-1);
    cargox_->setEditText(QString());
    // Typing in the name box changes its text and nothing else: the box must
    // not look the typed text up in its list when editing ends (Enter, or the
    // focus leaving for "Listo"). Only a click or an arrow key chooses.
    QObject::disconnect(cargox_->lineEdit(), &QLineEdit::editingFinished, cargox_, nullptr);
    // Enter in a box presses "Listo".
    listo_->setDefault(true);
    ordenarfoco();
    codcargo_->setFocus();

    codcargo_->installEventFilter(this);
    connect(codcargo_, &QLineEdit::textChanged, this, &advertencia::alCambiarCodigo);
    connect(cargox_, &QComboBox::activated, this, &advertencia::alElegirCargo);
    connect(listo_, &QPushButton::clicked, this, &advertencia::alPulsarListo);
    connect(salirsindatos_, &QPushButton::clicked, this, &advertencia::alPulsarSalirSinDatos);
    // Each time the dialog is shown and framed, it is fitted onto the free area of its screen.
    apariencia::alaparecer(this, [this] { apariencia::encajar(this); });
}

void advertencia::abrir() { apariencia::alfrente(this); }

QString advertencia::textocodigo() const { return codcargo_->text(); }
QString advertencia::cargox() const { return cargox_->currentText(); }
QString advertencia::punbas() const { return punbas_->text(); }
QString advertencia::proljor() const { return proljor_->text(); }
QString advertencia::jorcom() const { return jorcom_->text(); }
QString advertencia::tardif() const { return tardif_->text(); }

void advertencia::ponerposicion(const QString& codigo, const QString& punbas, const QString& jorcom,
                                const QString& proljor, const QString& tardif) {
    // The code goes in first. If it differs from the box's text, textChanged runs alCambiarCodigo,
    // which fills the point boxes from the catalogue, and the four lines below then overwrite them
    // with the values given. In the reverse order the lookup would replace the given points.
    codcargo_->setText(codigo);
    punbas_->setText(punbas);
    jorcom_->setText(jorcom);
    proljor_->setText(proljor);
    tardif_->setText(tardif);
}

// Every mouse press in the code box empties it, also one that only places
// the caret; the lookup then finds nothing.
bool advertencia::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == codcargo_ && evento->type() == QEvent::MouseButtonPress) codcargo_->clear();
    return QDialog::eventFilter(objeto, evento);
}

// The lookup: after every change of the code box, however it came. It never
// rewrites the code box.
void advertencia::alCambiarCodigo(const QString& texto) {
    // Negative when the text matches no catalogue code; otherwise a catalogue index, which is also
    // the list row.
    seleccion_ = haberes::buscarcodigo(texto.toStdString());
    if (seleccion_ < 0) {
        cargox_->setCurrentIndex(-1);
        cargox_->setEditText(QString());
        // The stored position is forgotten as well, and "Listo" stays disabled until a later
        // lookup or choice succeeds.
        codigocargo_.clear();
        puntosbasicos_.clear();
        punbas_->clear();
        proljor_->clear();
        jorcom_->clear();
        tardif_->clear();
        listo_->setEnabled(false);
        return;
    }
    const haberes::itemcargo& item = haberes::catalogocargos[seleccion_];
    cargox_->setCurrentIndex(seleccion_);
    cargox_->setEditText(textode(item.cargox));
    codigocargo_ = textode(item.codigocargo);
    // Kept as text: the same number that the basic points box shows.
    puntosbasicos_ = QString::number(item.puntosbasicos);
    punbas_->setText(QString::number(item.puntosbasicos));
    proljor_->setText(QString::number(item.proljornada));
    jorcom_->setText(QString::number(item.jorcompleta));
    tardif_->setText(QString::number(item.tareadif));
    listo_->setEnabled(true);
}

// A name chosen by a click in the list or by the arrow keys: its place in the
// list is its catalogue index, since names repeat.
void advertencia::alElegirCargo(int indice) {
    // Any index outside the catalogue leaves the dialog as it was.
    if (indice < 0 || indice >= haberes::cantidadcargos) return;
    const haberes::itemcargo& item = haberes::catalogocargos[indice];
    seleccion_ = indice;
    codigocargo_ = textode(item.codigocargo);
    puntosbasicos_ = QString::number(item.puntosbasicos);
    // Writing the code emits textChanged when the text differs, so alCambiarCodigo then runs its
    // lookup on this code and sets the remaining boxes.
    codcargo_->setText(codigocargo_);
    punbas_->setText(QString::number(item.puntosbasicos));
    listo_->setEnabled(true);
}

void advertencia::alPulsarListo() {
    // Hiding does not change the boxes, so the getters still give the chosen position after this.
    emit listo();
    hide();
}

void advertencia::alPulsarSalirSinDatos() {
    // The four point boxes become "0" and the name text is emptied; the code box, seleccion_ and
    // puntosbasicos_ keep their values.
    cargox_->setEditText(QString());
    codigocargo_.clear();
    punbas_->setText(QString::fromUtf8(cero));
    proljor_->setText(QString::fromUtf8(cero));
    jorcom_->setText(QString::fromUtf8(cero));
    tardif_->setText(QString::fromUtf8(cero));
    // The dialog is already hidden when salirsindatos reaches its receivers.
    hide();
    emit salirsindatos();
}

void advertencia::ordenarfoco() {
    QWidget* orden[] = {codcargo_, cargox_, listo_, punbas_, proljor_, jorcom_, tardif_,
                        salirsindatos_, apariencia::buscar<lamina>(this, "Picture1")};
    // Each call links one widget to the next, so nine widgets take eight calls. Tab goes from the
    // code box to the name box, then to "Listo", the four point boxes, "Salir sin datos" and the
    // picture.
    for (std::size_t i = 1; i < std::size(orden); ++i) setTabOrder(orden[i - 1], orden[i]);
}

}  // namespace pantallas
