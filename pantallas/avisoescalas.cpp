#include "avisoescalas.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTextEdit>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "apariencia.h"
#include "errorseleccion.h"
#include "invisibles.h"
#include "ventanas.h"

namespace pantallas {

namespace {

constexpr const char* titulo = "Escala no válida";
constexpr const char* encabezadouno =
    "No se puede usar este archivo de escala%1: corríjalo o sáquelo de allí. Mientras tanto se usa la "
    "escala «%2».";
constexpr const char* encabezadovarios =
    "No se pueden usar estos %3 archivos de escala%1: corríjalos o sáquelos de allí. Mientras tanto se usa "
    "la escala «%2».";
constexpr const char* enlacarpeta = " de la carpeta %1";
constexpr const char* enlascarpetas = " de las carpetas %1";
constexpr const char* restouno = "… y 1 archivo más, que no se muestra aquí.";
constexpr const char* restovarios = "… y %1 archivos más, que no se muestran aquí.";

// 560 pixels at the design's scale: the width of a long message in two or
// three lines.
constexpr int ancho = 8400;
// The frame the window manager puts around the window, allowed for before
// it is known (apariencia::encajar sets the size right once it is).
constexpr int marcosupuesto = 32;

QString q(const std::string& texto) { return QString::fromStdString(texto); }

QString citada(const std::filesystem::path& carpeta) { return "«" + q(haberes::avista(carpeta.string())) + "»"; }

// « de la carpeta «…»», « de las carpetas «…» y «…»», or nothing when the
// folders are not known.
QString dondeestan(const std::vector<std::filesystem::path>& carpetas) {
    if (carpetas.empty()) return {};
    if (carpetas.size() == 1) return QString::fromUtf8(enlacarpeta).arg(citada(carpetas.front()));
    QStringList nombres;
    for (const auto& c : carpetas) nombres << citada(c);
    const QString ultima = nombres.takeLast();
    return QString::fromUtf8(enlascarpetas).arg(nombres.join(", ") + " y " + ultima);
}

// A text of the notice: read-only, on the window's background, wrapped at
// spaces or, in a long name of a file or folder, anywhere; it scrolls only
// when `desplazable`. Set with setPlainText: what a file holds is shown as it
// is written, never read as markup.
QTextEdit* texto(QWidget* padre, const char* nombre, bool desplazable) {
    auto* t = new QTextEdit(padre);
    t->setObjectName(QString::fromUtf8(nombre));
    t->setReadOnly(true);
    t->setFrameShape(QFrame::NoFrame);
    t->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    t->viewport()->setAutoFillBackground(false);
    t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    t->setVerticalScrollBarPolicy(desplazable ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    if (!desplazable) t->setFocusPolicy(Qt::NoFocus);
    t->setSizePolicy(QSizePolicy::Preferred, desplazable ? QSizePolicy::Expanding : QSizePolicy::Fixed);
    return t;
}

// The height a text takes at a width.
int altode(QTextEdit* t, int anchura) {
    QTextDocument* documento = t->document();
    documento->setTextWidth(anchura);
    return static_cast<int>(std::ceil(documento->size().height()));
}

}  // namespace

avisoescalas::avisoescalas(QWidget* padre)
    : QDialog(padre, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("avisoescalas"));
    setWindowTitle(QString::fromUtf8(titulo));
    setModal(false);
    auto* icono = new QLabel(this);
    const int lado = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    icono->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning, nullptr, this).pixmap(lado, lado));
    icono->setAlignment(Qt::AlignTop);
    encabezado_ = texto(this, "encabezado", false);
    lista_ = texto(this, "lista", true);
    resto_ = texto(this, "resto", false);
    auto* botones = new QDialogButtonBox(this);
    aceptar_ = botones->addButton(QString::fromUtf8(textoaceptar), QDialogButtonBox::AcceptRole);
    aceptar_->setObjectName(QStringLiteral("Aceptar"));
    aceptar_->setDefault(true);
    connect(aceptar_, &QPushButton::clicked, this, &avisoescalas::alPulsarAceptar);

    auto* textos = new QVBoxLayout;
    textos->addWidget(encabezado_);
    textos->addWidget(lista_, 1);
    textos->addWidget(resto_);
    auto* arriba = new QHBoxLayout;
    arriba->addWidget(icono, 0, Qt::AlignTop);
    arriba->addLayout(textos, 1);
    auto* todo = new QVBoxLayout(this);
    todo->addLayout(arriba, 1);
    todo->addWidget(botones);
    // Once framed, the window takes the size and place the screen allows.
    apariencia::alaparecer(this, [this] { apariencia::encajar(this); });
}

void avisoescalas::abrir(const haberes::escalasencontradas& encontradas, const std::string& enuso) {
    const auto cantidad = static_cast<int>(encontradas.errores.size());
    const QString donde = dondeestan(encontradas.carpetasconerrores);
    const QString escala = q(haberes::avista(enuso));
    encabezado_->setPlainText(
        cantidad == 1 ? QString::fromUtf8(encabezadouno).arg(donde, escala)
                      : QString::fromUtf8(encabezadovarios).arg(donde, escala, QString::number(cantidad)));
    QStringList razones;
    for (int i = 0; i < std::min(cantidad, mostrados); ++i)
        razones << q(encontradas.errores[static_cast<std::size_t>(i)]);
    lista_->setPlainText(razones.join(QStringLiteral("\n\n")));
    const int resto = cantidad - mostrados;
    resto_->setPlainText(resto == 1 ? QString::fromUtf8(restouno) : QString::fromUtf8(restovarios).arg(resto));
    resto_->setVisible(resto > 0);
    ajustar();
    apariencia::alfrente(this);
    aceptar_->setFocus();
}

// As wide as the design (or the screen), as tall as the reasons need, and
// never taller than the screen: then the list scrolls.
void avisoescalas::ajustar() {
    const QRect area = screen()->availableGeometry();
    const int anchura = std::min(apariencia::px(ancho), area.width() - marcosupuesto / 4);
    const int alturamaxima = area.height() - marcosupuesto;
    resize(anchura, alturamaxima);
    layout()->activate();
    // The texts have no frame: each is as wide as its box (the viewport of a
    // window not yet shown has not taken its width yet).
    for (QTextEdit* fijo : {encabezado_, resto_}) fijo->setFixedHeight(altode(fijo, fijo->width()));
    layout()->activate();
    const int demas = alturamaxima - lista_->height();
    resize(anchura, std::min(alturamaxima, demas + altode(lista_, lista_->width())));
    if (isVisible()) apariencia::encajar(this);
}

void avisoescalas::alPulsarAceptar() { hide(); }

}  // namespace pantallas
