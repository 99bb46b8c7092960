/*
 * Builds a receipt's explanation as plain text, a paragraph each for the period, the scale, every
 * used row, the remunerative base and the three totals, and shows it in a read-only, selectable
 * window with Copy and Close buttons. mostrar fills the text, brings the window to the front and
 * focuses the text. actualizar only refills it, so an open window can follow a recomputed receipt
 * without taking focus. Closing hands activation back to the parent receipt window when that
 * window is visible.
 */
#include "comosecalculo.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QHBoxLayout>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

#include "apariencia.h"
#include "nombres.h"
#include "tablaentradas.h"
#include "ventanas.h"

namespace {

constexpr const char* titulo = "¿Cómo se calculó?";
constexpr const char* textocopiar = "Copiar";
constexpr const char* ayudacopiar = "Copia toda la explicación al portapapeles";
constexpr const char* textocerrar = "Cerrar";
constexpr const char* ayudacerrar = "Cierra esta ventana (Esc)";
constexpr const char* nombretexto = "Explicación de cada renglón y de los totales";
constexpr const char* rotuloremunerativo = "Remunerativo (base de los descuentos)";
constexpr const char* rotuloescala = "Escala";
// The window's size in twips, as every window's layout.
constexpr int ancho = 9000, alto = 6000;

QString texto(const std::string& s) { return QString::fromStdString(s); }

// An explanation that opens with the row's own description (the part of the
// jornadas sum a "052" row is named after) does not say it twice.
QString parrafo(const QString& rotulo, const QString& descripcion, const std::string& explicacion) {
    QString cuerpo = texto(explicacion);
    const QString repetida = descripcion + QStringLiteral(": ");
    // With description "Jornadas" and explanation "jornadas: 20 días …" the comparison ignores
    // case, so the body becomes "20 días …". An empty description strips nothing.
    if (!descripcion.isEmpty() && cuerpo.startsWith(repetida, Qt::CaseInsensitive)) cuerpo.remove(0, repetida.size());
    return rotulo + QStringLiteral(": ") + cuerpo;
}
// For labels that are not a row, such as the scale or a total, nothing is stripped.
QString parrafo(const QString& rotulo, const std::string& explicacion) { return parrafo(rotulo, {}, explicacion); }

}  // namespace

QString textoexplicacion(const haberes::recibo& r) {
    QStringList parrafos;
    // The period heads the text only when the receipt has one.
    if (!r.periodo.empty()) parrafos << texto(r.periodo);
    parrafos << parrafo(QString::fromUtf8(rotuloescala), r.escala);
    // Both bounds hold, so a usados larger than the row array never reads past it.
    for (int i = 0; i < r.usados && i < haberes::filasrecibo; ++i) {
        const haberes::renglon& fila = r.renglones[i];
        // The label joins code and description, as in "052 Jornadas: …".
        parrafos << parrafo(texto(fila.cod) + QLatin1Char(' ') + texto(fila.descripcion), texto(fila.descripcion),
                            fila.explicacion);
    }
    parrafos << parrafo(QString::fromUtf8(rotuloremunerativo), r.explicacionremunerativo)
             << parrafo(QString::fromUtf8(haberes::totalde("thaberes").leyenda), r.explicacionthaberes)
             << parrafo(QString::fromUtf8(haberes::totalde("tdescuentos").leyenda), r.explicaciontdescuentos)
             << parrafo(QString::fromUtf8(haberes::totalde("liquido").leyenda), r.explicacionliquido);
    // A blank line separates the paragraphs in both the window and the copied text.
    return parrafos.join(QStringLiteral("\n\n"));
}

QString explicacionfila(const haberes::recibo& r, int fila) {
    // A row outside the used rows, such as row 5 when usados is 3, gives an empty string.
    if (fila < 0 || fila >= r.usados || fila >= haberes::filasrecibo) return {};
    return texto(r.renglones[fila].explicacion);
}

// Qt::Window makes it a top-level window while the parent still owns it.
ComoSeCalculo::ComoSeCalculo(QWidget* padre) : QWidget(padre, Qt::Window) {
    setObjectName(QStringLiteral("comosecalculo"));
    setWindowTitle(QString::fromUtf8(titulo));
    resize(apariencia::px(ancho), apariencia::px(alto));

    texto = new QPlainTextEdit(this);
    texto->setObjectName(QStringLiteral("explicacion"));
    texto->setReadOnly(true);
    texto->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    texto->setFont(apariencia::fuente(apariencia::familia::arial, 9.75));
    apariencia::nombrar(texto, QString::fromUtf8(nombretexto));

    Copiar = new QPushButton(QString::fromUtf8(textocopiar), this);
    Copiar->setObjectName(QStringLiteral("Copiar"));
    apariencia::ayuda(Copiar, QString::fromUtf8(ayudacopiar));
    connect(Copiar, &QPushButton::clicked, this, &ComoSeCalculo::alPulsarCopiar);

    Cerrar = new QPushButton(QString::fromUtf8(textocerrar), this);
    Cerrar->setObjectName(QStringLiteral("Cerrar"));
    apariencia::ayuda(Cerrar, QString::fromUtf8(ayudacerrar));
    connect(Cerrar, &QPushButton::clicked, this, &ComoSeCalculo::alPulsarCerrar);
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this,
            &ComoSeCalculo::alPulsarCerrar);
    // Enter presses the focused button, as Space does.
    for (QPushButton* boton : {Copiar, Cerrar}) boton->setAutoDefault(true);

    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(Copiar);
    botones->addWidget(Cerrar);
    // The text takes the height, and the stretch pushes both buttons to the right.
    auto* columna = new QVBoxLayout(this);
    columna->addWidget(texto);
    columna->addLayout(botones);
}

void ComoSeCalculo::mostrar(const haberes::recibo& r) {
    texto->setPlainText(textoexplicacion(r));
    apariencia::alfrente(this);
    texto->setFocus();
}

void ComoSeCalculo::actualizar(const haberes::recibo& r) { texto->setPlainText(textoexplicacion(r)); }

// The receipt it explains takes the keyboard back.
void ComoSeCalculo::alPulsarCerrar() {
    // The parent is taken before closing, so activation can be handed back after this window is
    // gone.
    QWidget* recibo = parentWidget();
    close();
    if (recibo && recibo->isVisible()) recibo->activateWindow();
}

// The whole text is copied, whatever is selected.
void ComoSeCalculo::alPulsarCopiar() { QGuiApplication::clipboard()->setText(texto->toPlainText()); }
