/*
 * Builds the window that compares a receipt's slip under the scale in use with another scale of
 * the history, and the receipt-window button that opens it. AccesoOtraEscala keeps the latest
 * facts, scale and separator, makes the window on the first click and passes the facts on.
 * OtraEscala::poner stores them, reads the installed scales, lists every history scale other than
 * the one in use, selects one and calls llenar. Each later choice in the list runs llenar again,
 * and printing sends the window itself as its own sheet.
 */
#include "otraescalaventana.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

#include "apariencia.h"
#include "ventanas.h"
#include "cadena.h"
#include "calcular.h"
#include "impresion.h"
#include "otraescala.h"
#include "periodo.h"

namespace a = apariencia;

namespace {

// The window in twips, as every window's layout.
struct caja {
    int x, y, ancho, alto;
};
constexpr caja ventana{600, 600, 10200, 8000};
constexpr caja encabezado{120, 120, 9960, 570};
constexpr caja rotulootra{120, 780, 1500, 330};
constexpr caja otra{1680, 750, 8400, 360};
constexpr caja tabla{120, 1230, 9960, 5900};
constexpr caja aviso{120, 7200, 6600, 600};
constexpr caja imprimir{6840, 7320, 1500, 420};
constexpr caja cerrar{8520, 7320, 1500, 420};

constexpr const char* titulo = "Comparar con otra escala";
constexpr const char* textoencabezado = "El mismo recibo con la escala en uso, «%1», y con otra.";
constexpr const char* textorotulootra = "Otra escala:";
constexpr const char* textosinotra = "No hay otra escala instalada con que comparar.";
constexpr const char* columnas[] = {"Cód.", "Descripción", "Escala en uso", "Otra escala", "Diferencia"};
// Same order as columnas, so each value is both the header's position and the column given to
// setItem.
enum columna { colcod, coldescripcion, colenuso, colotra, coldiferencia };

QString q(const std::string& s) { return QString::fromStdString(s); }

void colocar(QWidget* w, const caja& c) { a::colocar(w, c.x, c.y, c.ancho, c.alto); }

// No ItemIsEditable flag, so cells can be selected but not typed into; a tooltip is set only when
// there is an explanation.
QTableWidgetItem* celda(const QString& texto, const std::string& explicacion = {}) {
    auto* item = new QTableWidgetItem(texto);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    if (!explicacion.empty()) item->setToolTip(q(explicacion));
    return item;
}

// An absent amount gives an empty cell rather than "$ " with nothing after it.
QString monto(const std::optional<haberes::importe>& m, char separador) {
    return m ? QStringLiteral("$ ") + q(m->texto(separador)) : QString();
}

}  // namespace

OtraEscala::OtraEscala(QWidget* padre) : QWidget(padre, Qt::Window) {
    setObjectName(QStringLiteral("otraescala"));
    setWindowTitle(QString::fromUtf8(titulo));
    armar();
}

void OtraEscala::armar() {
    a::colocar(this, ::ventana.x, ::ventana.y, ::ventana.ancho, ::ventana.alto);
    encabezado = new QLabel(this);
    encabezado->setObjectName(QStringLiteral("encabezado"));
    encabezado->setWordWrap(true);
    encabezado->setTextFormat(Qt::PlainText);
    // The leading :: picks the layout box; the bare name here is the member label.
    colocar(encabezado, ::encabezado);
    auto* rotulo = new QLabel(QString::fromUtf8(textorotulootra), this);
    colocar(rotulo, rotulootra);
    otra = new QComboBox(this);
    otra->setObjectName(QStringLiteral("otra"));
    otra->setAccessibleName(QString::fromUtf8(textorotulootra));
    colocar(otra, ::otra);
    // poner blocks this signal while it refills the list, so the table is filled once per opening
    // rather than at each step.
    connect(otra, &QComboBox::currentIndexChanged, this, &OtraEscala::alElegirOtra);
    tabla = new QTableWidget(0, static_cast<int>(std::size(columnas)), this);
    tabla->setObjectName(QStringLiteral("tablaotraescala"));
    QStringList encabezados;
    for (const char* c : columnas) encabezados << QString::fromUtf8(c);
    tabla->setHorizontalHeaderLabels(encabezados);
    tabla->horizontalHeader()->setSectionResizeMode(coldescripcion, QHeaderView::Stretch);
    tabla->verticalHeader()->hide();
    tabla->setAccessibleName(QStringLiteral("Importes con cada escala"));
    colocar(tabla, ::tabla);
    aviso = new QLabel(this);
    aviso->setObjectName(QStringLiteral("aviso"));
    aviso->setWordWrap(true);
    aviso->setTextFormat(Qt::PlainText);
    colocar(aviso, ::aviso);
    auto* Imprimir = new QPushButton(QStringLiteral("Imprimir"), this);
    Imprimir->setObjectName(QStringLiteral("Imprimir"));
    colocar(Imprimir, imprimir);
    connect(Imprimir, &QPushButton::clicked, this, &OtraEscala::alPulsarImprimir);
    auto* Cerrar = new QPushButton(QStringLiteral("Cerrar"), this);
    Cerrar->setObjectName(QStringLiteral("Cerrar"));
    colocar(Cerrar, cerrar);
    // Only hidden, never destroyed, so AccesoOtraEscala reuses the same window on the next click.
    connect(Cerrar, &QPushButton::clicked, this, &QWidget::hide);
}

void OtraEscala::poner(const haberes::datosdocente& datos, const haberes::escalasalarial& enuso, char separador) {
    datos_ = datos;
    enuso_ = enuso;
    separador_ = separador;
    const std::string mes = haberes::rotuloperiodo(datos.periodo);
    // The " — month" suffix is added only when the period gives a non-empty label; the header gets
    // the month the same way.
    setWindowTitle(QString::fromUtf8(titulo) + (mes.empty() ? QString() : QStringLiteral(" — ") + q(mes)));
    encabezado->setText(QString::fromUtf8(textoencabezado).arg(q(haberes::nombrecompleto(enuso))) +
                        (mes.empty() ? QString() : QStringLiteral(" ") + q(mes) + QStringLiteral(".")));
    // The files are read once per opening, when the teacher asks.
    instaladas_ = haberes::buscarescalas(haberes::carpetasdelentorno());
    historia_.clear();
    // mismaescala drops the scale in use from the history, so the list offers only others.
    for (const haberes::escaladehistoria& e : haberes::historia(instaladas_))
        if (!haberes::mismaescala(*e.escala, enuso_)) historia_.push_back(e);
    const QSignalBlocker sincambios(otra);
    otra->clear();
    for (const haberes::escaladehistoria& e : historia_) otra->addItem(q(haberes::nombrecompleto(*e.escala)));
    // Selects the last entry: with three others the index is 2; with none it is -1, and llenar
    // shows textosinotra.
    otra->setCurrentIndex(otra->count() - 1);
    llenar();
}

void OtraEscala::alElegirOtra(int) { llenar(); }

void OtraEscala::llenar() {
    tabla->setRowCount(0);
    aviso->clear();
    const int indice = otra->currentIndex();
    // Also covers an empty list, where currentIndex is -1.
    if (indice < 0 || indice >= static_cast<int>(historia_.size())) {
        aviso->setText(QString::fromUtf8(textosinotra));
        return;
    }
    const haberes::escalasalarial& comparada = *historia_[static_cast<std::size_t>(indice)].escala;
    haberes::entreescalas e;
    try {
        // Both slips come from the same facts and separator and differ only in the scale. An
        // errorentrada from either shows its message in aviso and leaves the table empty, since it
        // was cleared above.
        e = haberes::compararescalas(haberes::liquidar(datos_, enuso_, separador_, true),
                                     haberes::liquidar(datos_, comparada, separador_, true));
    } catch (const haberes::errorentrada& error) {
        aviso->setText(QString::fromUtf8(error.what()));
        return;
    }
    // Ordinary rows come first, then the totals, each appended at the table's end.
    for (const auto* filas : {&e.filas, &e.totales}) {
        for (const haberes::filaentreescalas& f : *filas) {
            const int r = tabla->rowCount();
            tabla->insertRow(r);
            tabla->setItem(r, colcod, celda(q(f.cod)));
            tabla->setItem(r, coldescripcion, celda(q(f.descripcion)));
            // Each amount's tooltip tells how that scale gave it; the difference column has none.
            tabla->setItem(r, colenuso, celda(monto(f.enuso, separador_), f.explicacionenuso));
            tabla->setItem(r, colotra, celda(monto(f.otra, separador_), f.explicacionotra));
            tabla->setItem(r, coldiferencia, celda(monto(f.diferencia, separador_)));
        }
    }
}

void OtraEscala::alPulsarImprimir() {
    paginarecibo::contenido c;
    c.ventana = this;
    // The window is its own sheet. fin is its last pixel row, so a height of 600 gives 599. With
    // no cut points and a zero header, the pages may end at any height.
    c.hojarecibo = this;
    c.fin = height() - 1;
    const impresion::envio hecho = impresion::imprimir(c);
    // A printout that went out shows nothing here; only a failure is reported.
    if (hecho.fallo) impresion::avisar(this, *hecho.fallo);
}

// Parented to the receipt window, so it is deleted with it.
AccesoOtraEscala::AccesoOtraEscala(QWidget* ventana_, const QRect& lugar) : QObject(ventana_), ventana(ventana_) {
    Comparar = new QPushButton(QStringLiteral("Comparar con\notra escala…"), ventana);
    Comparar->setObjectName(QStringLiteral("CompararEscala"));
    Comparar->setAccessibleName(QStringLiteral("Comparar con otra escala"));
    Comparar->setGeometry(lugar);
    connect(Comparar, &QPushButton::clicked, this, &AccesoOtraEscala::alPulsarComparar);
}

void AccesoOtraEscala::poner(const haberes::datosdocente& datos, const haberes::escalasalarial& escala,
                             char separador) {
    datos_ = datos;
    escala_ = escala;
    separador_ = separador;
    // A hidden window is not refreshed here; alPulsarComparar refreshes it when it is next opened.
    if (ventanaotra && ventanaotra->isVisible()) ventanaotra->poner(datos, escala, separador);
}

void AccesoOtraEscala::alPulsarComparar() {
    // The QPointer goes null if the window was destroyed, and a new one is then made.
    if (!ventanaotra) ventanaotra = new OtraEscala(ventana);
    ventanaotra->poner(datos_, escala_, separador_);
    a::alfrente(ventanaotra);
}
