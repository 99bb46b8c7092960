#include "eleccionescala.h"

#include <QAction>
#include <QFileDialog>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>

#include "avisoescalas.h"
#include "escala.h"
#include "leerescala.h"
#include "periodo.h"
#include "ventanas.h"

namespace pantallas {

namespace {

// The salary scale: how the menu names it, its file dialog and its notices.
constexpr const char* incluida = " — incluida en el programa";
constexpr const char* abrirescala = "Abrir archivo de escala…";
constexpr const char* tituloabrirescala = "Abrir archivo de escala";
constexpr const char* filtroescala = "Escalas salariales (*.toml);;Todos los archivos (*)";
constexpr const char* tituloescalanovalida = "Escala no válida";
constexpr const char* tituloescaladelmes = "Escala del período";
constexpr const char* escaladelmes = "Para %1 se calcula con la escala «%2», la vigente ese mes (antes, «%3»).";
constexpr const char* titulocopianoguardada = "Escala sin copia";
constexpr const char* tituloyainstalada = "Escala ya instalada";
constexpr const char* tituloformatonuevo = "Escala de un formato más nuevo";
constexpr const char* yainstalada = "La escala «%1» ya está instalada, con los mismos valores («%2»): se usa esa.";
constexpr const char* tituloreemplazar = "Reemplazar escala";
constexpr const char* otrosvalores =
    "Ya hay una escala instalada «%1» («%2») con otros valores que la de «%3».\n\n"
    "¿Reemplaza la instalada por la que abrió?";
constexpr const char* textoreemplazar = "Reemplazar";
constexpr const char* textocancelar = "Cancelar";

QString textode(const char* texto) { return QString::fromUtf8(texto); }
QString textode(const std::string& texto) { return QString::fromStdString(texto); }

}  // namespace

eleccionescala::eleccionescala(QWidget* ventana, const haberes::escalasalarial& enuso)
    : QObject(ventana), ventana_(ventana), escala_(enuso), menu_(new QMenu(ventana)) {
    menu_->setObjectName(QStringLiteral("menuescalas"));
    // Shown before the window, the notice could end up under it.
    apariencia::alaparecer(ventana_, [this] {
        if (pendientes_) avisarescalas();
    });
}

void eleccionescala::ponerescalas(haberes::escalasencontradas encontradas, const haberes::escalasalarial& enuso) {
    instaladas_ = std::move(encontradas);
    usar(enuso);
    pendientes_ = !instaladas_.errores.empty() || !instaladas_.avisos.empty();
    if (pendientes_ && ventana_->isVisible()) avisarescalas();
}

void eleccionescala::elegidaamano(const haberes::escalasalarial& e) {
    amano_ = true;
    usar(e);
}

void eleccionescala::usar(const haberes::escalasalarial& e) {
    escala_ = e;
    emit cambiada();
}

// Installed scale files that cannot be used are not offered; the teacher is
// told which and why, without being stopped. A notice minimised is put away,
// and the window, which the window manager may have minimised with it, comes
// back.
void eleccionescala::avisarescalas() {
    pendientes_ = false;
    // Installed files of a later format are used; which keys they hold that
    // this program does not know is told apart from the files not used.
    QStringList avisos;
    for (const std::string& nuevo : instaladas_.avisos) avisos << textode(nuevo);
    if (!avisos.isEmpty()) emit aviso(textode(tituloformatonuevo), avisos.join(QStringLiteral("\n\n")));
    if (instaladas_.errores.empty()) return;
    if (!avisoescalas_) {
        avisoescalas_ = new avisoescalas(ventana_);
        apariencia::alminimizar(avisoescalas_, [this] {
            avisoescalas_->hide();
            apariencia::alfrente(ventana_);
        });
    }
    avisoescalas_->abrir(instaladas_, haberes::nombrecompleto(escala_));
}

void eleccionescala::alPulsarElegirEscala(const QWidget* boton) {
    armarmenu();
    menu_->popup(boton->mapToGlobal(QPoint(0, boton->height())));
}

// One entry per scale, the one in use checked, the built-in one when no
// installed scale has its name and date; then opening a file.
void eleccionescala::armarmenu() {
    menu_->clear();
    const auto agregar = [this](QString texto, bool enuso, int indice) {
        // An "&" of a scale's name is shown, not taken for a shortcut.
        QAction* accion = menu_->addAction(texto.replace('&', QStringLiteral("&&")));
        accion->setCheckable(true);
        accion->setChecked(enuso);
        connect(accion, &QAction::triggered, this, [this, indice] { alElegirEscala(indice); });
    };
    const auto esla = [this](const haberes::escalasalarial& e) { return haberes::mismaescala(e, escala_); };
    bool marcada = false;
    for (std::size_t i = 0; i < instaladas_.escalas.size(); ++i) {
        const haberes::escalainstalada& e = instaladas_.escalas[i];
        const bool enuso = !marcada && esla(e.escala);
        marcada = marcada || enuso;
        agregar(textode(haberes::nombrecompleto(e.escala)), enuso, static_cast<int>(i));
    }
    const haberes::escalasalarial& propia = haberes::escalaincluida();
    agregar(textode(haberes::nombrecompleto(propia)) + textode(incluida), !marcada && esla(propia), -1);
    menu_->addSeparator();
    connect(menu_->addAction(textode(abrirescala)), &QAction::triggered, this,
            &eleccionescala::alPulsarAbrirEscala);
}

// A scale of the menu: the built-in one (-1) or an installed one.
void eleccionescala::alElegirEscala(int indice) {
    if (indice < 0 || indice >= static_cast<int>(instaladas_.escalas.size()))
        elegidaamano(haberes::escalaincluida());
    else
        elegidaamano(instaladas_.escalas[static_cast<std::size_t>(indice)].escala);
}

// One file dialog for scales at a time; one still open comes to the front.
void eleccionescala::alPulsarAbrirEscala() {
    if (dialogo_) {
        apariencia::alfrente(dialogo_);
        return;
    }
    dialogo_ = apariencia::dialogoarchivo(ventana_, "abrirescala", textode(tituloabrirescala),
                                          textode(filtroescala));
    connect(dialogo_, &QFileDialog::fileSelected, this, &eleccionescala::alElegirArchivoEscala);
    apariencia::alfrente(dialogo_);
}

// A scale file opened: read and checked whole; a file with any fault is
// reported and the scale in use stays. A good one is copied into the user's
// folder, so it is offered next time.
void eleccionescala::alElegirArchivoEscala(const QString& archivo) {
    const std::filesystem::path ruta = archivo.toStdString();
    haberes::escalasalarial leida;
    try {
        leida = haberes::leerarchivoescala(ruta);
    } catch (const haberes::errorescala& e) {
        emit aviso(textode(tituloescalanovalida), QString::fromUtf8(e.what()));
        return;
    }
    // A file of a later format is used without the keys this program does
    // not know; the teacher is told which, with whatever else is said here.
    const auto conformato = [&leida](const QString& texto) {
        return leida.aviso.empty() ? texto : texto + "\n\n" + textode(leida.aviso);
    };
    // A scale is known by its name and date: one already installed is used
    // as it is, or replaced when the teacher says so.
    for (const haberes::escalainstalada& e : instaladas_.escalas) {
        if (e.escala.nombre != leida.nombre || e.escala.vigentedesde != leida.vigentedesde) continue;
        const QString nombre = textode(haberes::nombrecompleto(e.escala));
        const QString instalada = textode(e.archivo.string());
        amano_ = true;
        if (haberes::mismaescala(e.escala, leida)) {
            usar(e.escala);
            emit aviso(textode(tituloyainstalada), conformato(textode(yainstalada).arg(nombre, instalada)));
        } else {
            if (!leida.aviso.empty()) emit aviso(textode(tituloformatonuevo), textode(leida.aviso));
            preguntarreemplazo(ruta, e.archivo, leida, textode(otrosvalores).arg(nombre, instalada, archivo));
        }
        return;
    }
    const haberes::carpetasescalas carpetas = haberes::carpetasdelentorno();
    try {
        haberes::copiarausuario(ruta, carpetas);
        instaladas_ = haberes::buscarescalas(carpetas);
        if (!leida.aviso.empty()) emit aviso(textode(tituloformatonuevo), textode(leida.aviso));
    } catch (const haberes::errorescala& e) {
        emit aviso(textode(titulocopianoguardada), conformato(QString::fromUtf8(e.what())));
    }
    elegidaamano(leida);
}

// "Reemplazar" puts the file opened in place of the installed one and uses
// it; "Cancelar" leaves both as they are. The question does not block.
void eleccionescala::preguntarreemplazo(const std::filesystem::path& ruta, const std::filesystem::path& instalada,
                                        const haberes::escalasalarial& leida, const QString& pregunta) {
    auto* caja = new QMessageBox(QMessageBox::Question, textode(tituloreemplazar), pregunta, QMessageBox::NoButton,
                                 ventana_);
    caja->setObjectName(QStringLiteral("reemplazarescala"));
    caja->setTextFormat(Qt::PlainText);
    caja->setAttribute(Qt::WA_DeleteOnClose);
    caja->setWindowModality(Qt::NonModal);
    QPushButton* reemplazar = caja->addButton(textode(textoreemplazar), QMessageBox::AcceptRole);
    caja->addButton(textode(textocancelar), QMessageBox::RejectRole);
    connect(reemplazar, &QAbstractButton::clicked, this, [this, ruta, instalada, leida] {
        const haberes::carpetasescalas carpetas = haberes::carpetasdelentorno();
        try {
            haberes::reemplazarinstalada(ruta, instalada, carpetas);
            instaladas_ = haberes::buscarescalas(carpetas);
        } catch (const haberes::errorescala& e) {
            emit aviso(textode(titulocopianoguardada), QString::fromUtf8(e.what()));
        }
        usar(leida);
    });
    apariencia::alfrente(caja);
}

void eleccionescala::usarmes(const std::string& mes) {
    amano_ = false;
    usar(haberes::escaladelperiodo(instaladas_, mes));
}

void eleccionescala::alCambiarPeriodo(const std::string& mes) {
    const haberes::escalasalarial& delmes = haberes::escaladelperiodo(instaladas_, mes);
    if (haberes::mismaescala(delmes, escala_)) {
        // The same scale, now as the month's: the window stops showing it as chosen by hand.
        if (amano_) usarmes(mes);
        return;
    }
    const QString antes = textode(haberes::nombrecompleto(escala_));
    usarmes(mes);
    emit aviso(textode(tituloescaladelmes),
               textode(escaladelmes).arg(textode(haberes::nombreperiodo(mes)),
                                         textode(haberes::nombrecompleto(delmes)), antes));
}

}  // namespace pantallas
