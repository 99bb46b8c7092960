#include "cobrado.h"

#include <QAction>
#include <QComboBox>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>

#include "apariencia.h"
#include "ventanas.h"
#include "archivorecibo.h"
#include "cadena.h"
#include "escalas.h"
#include "periodo.h"
#include "impresion.h"
#include "renglones.h"
#include "tablaentradas.h"
#include "disenohaberes.h"

namespace {

namespace a = apariencia;

// The window, in twips.
constexpr const char* titulo = "Comparar con lo cobrado";
struct caja {
    int x, y, ancho, alto;
};
constexpr caja ventana{600, 600, 10500, 8100};
constexpr caja nota{120, 120, 10260, 480};
constexpr caja tabla{120, 660, 10260, 3900};
constexpr caja codigo{120, 4680, 3000, 330};
constexpr caja agregar{3240, 4680, 1800, 330};
constexpr caja aviso{5160, 4680, 5220, 330};
constexpr caja resumen{120, 5100, 10260, 630};
constexpr caja causas{120, 5790, 10260, 1500};
struct boton {
    const char* nombre;
    const char* texto;
    caja lugar;
};
constexpr boton Usar{"Usar", "Usar este dato", {120, 7440, 1800, 375}};
constexpr boton Guardar{"Guardar", "Guardar…", {2040, 7440, 1800, 375}};
constexpr boton Abrir{"Abrir", "Abrir…", {3960, 7440, 1800, 375}};
constexpr boton Imprimir{"Imprimir", "Imprimir", {5880, 7440, 1800, 375}};
constexpr boton Cerrar{"Cerrar", "Cerrar", {8580, 7440, 1800, 375}};

constexpr const char* textonota =
    "Escriba lo cobrado como figura en el recibo de la provincia. Los recibos se imprimen en centavos: un "
    "importe escrito con menos decimales es igual si coincide hasta los decimales escritos (467,18 es igual "
    "a $ 467,181).";
constexpr const char* columnas[] = {"Código", "Descripción", "Calculado", "Cobrado", "Diferencia", "Estado"};
enum columna { colcodigo, coldescripcion, colcalculado, colcobrado, coldiferencia, colestado };
constexpr const char* todas = "Un solo cambio: ";
constexpr const char* noleible = "El importe cobrado de «%1» no se puede leer («%2»): escriba pesos con «%3» como "
                                 "separador decimal y sin separador de miles.";
constexpr const char* titulodialogo = "Recibo guardado";
constexpr const char* filtro = "Recibos guardados (*.json);;Todos los archivos (*)";
constexpr const char* otraescala = "El recibo se guardó con la escala «%1»; se compara con «%2».";

// The receipt window's way in.
constexpr const char* textocomparar = "Comparar con lo cobrado…";
const QKeySequence teclacomparar(Qt::Key_F2);

QString q(const std::string& s) { return QString::fromStdString(s); }
QString q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<int>(s.size())); }

void colocar(QWidget* w, const caja& c) { a::colocar(w, c.x, c.y, c.ancho, c.alto); }

QString textoestado(haberes::estado e) {
    switch (e) {
        case haberes::estado::igual: return QStringLiteral("Igual");
        case haberes::estado::difiere: return QStringLiteral("Difiere");
        case haberes::estado::solocalculado: return QStringLiteral("Solo en el recibo calculado");
        case haberes::estado::solocobrado: return QStringLiteral("Solo en lo cobrado");
        case haberes::estado::ilegible: return QStringLiteral("No se puede leer");
    }
    return {};
}

QTableWidgetItem* fija(const QString& texto) {
    auto* item = new QTableWidgetItem(texto);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

}  // namespace

Cobrado::Cobrado(QWidget* padre) : QWidget(padre, Qt::Window) {
    setObjectName(QStringLiteral("cobrado"));
    setWindowTitle(QString::fromUtf8(titulo));
    armar();
}

void Cobrado::armar() {
    a::colocar(this, ventana.x, ventana.y, ventana.ancho, ventana.alto);
    auto* etiqueta = new QLabel(QString::fromUtf8(textonota), this);
    etiqueta->setWordWrap(true);
    colocar(etiqueta, nota);

    tabla = new QTableWidget(0, static_cast<int>(std::size(columnas)), this);
    tabla->setObjectName(QStringLiteral("tablacobrado"));
    QStringList encabezados;
    for (const char* c : columnas) encabezados << QString::fromUtf8(c);
    tabla->setHorizontalHeaderLabels(encabezados);
    tabla->horizontalHeader()->setSectionResizeMode(coldescripcion, QHeaderView::Stretch);
    tabla->verticalHeader()->hide();
    colocar(tabla, ::tabla);
    tabla->setAccessibleName(QStringLiteral("Importes calculados y cobrados"));
    connect(tabla, &QTableWidget::itemChanged, this, &Cobrado::alEditarCobrado);

    codigo = new QComboBox(this);
    codigo->setObjectName(QStringLiteral("codigonuevo"));
    codigo->setEditable(true);
    for (const haberes::codigoconocido& c : haberes::codigosconocidos())
        codigo->addItem(q(c.cod) + QStringLiteral(" ") + q(c.descripcion), q(c.cod));
    codigo->setCurrentText(QString());
    colocar(codigo, ::codigo);
    codigo->setAccessibleName(QStringLiteral("Código del renglón a agregar"));
    auto* Agregar = new QPushButton(QStringLiteral("Agregar renglón"), this);
    Agregar->setObjectName(QStringLiteral("Agregar"));
    colocar(Agregar, agregar);
    connect(Agregar, &QPushButton::clicked, this, &Cobrado::alPulsarAgregar);

    aviso = new QLabel(this);
    aviso->setObjectName(QStringLiteral("aviso"));
    aviso->setWordWrap(true);
    a::colortexto(aviso, QColor(0xC00000));
    colocar(aviso, ::aviso);
    resumen = new QLabel(this);
    resumen->setObjectName(QStringLiteral("resumen"));
    resumen->setWordWrap(true);
    colocar(resumen, ::resumen);
    causas = new QListWidget(this);
    causas->setObjectName(QStringLiteral("causas"));
    causas->setWordWrap(true);
    colocar(causas, ::causas);
    causas->setAccessibleName(QStringLiteral("Qué explicaría cada diferencia"));
    connect(causas, &QListWidget::currentRowChanged, this, &Cobrado::alElegirCausa);

    auto nuevoboton = [this](const boton& b, void (Cobrado::*alPulsar)()) {
        auto* nuevo = new QPushButton(QString::fromUtf8(b.texto), this);
        nuevo->setObjectName(QString::fromUtf8(b.nombre));
        colocar(nuevo, b.lugar);
        connect(nuevo, &QPushButton::clicked, this, alPulsar);
        return nuevo;
    };
    Usar = nuevoboton(::Usar, &Cobrado::alPulsarUsar);
    Usar->setEnabled(false);
    nuevoboton(Guardar, &Cobrado::alPulsarGuardar);
    nuevoboton(Abrir, &Cobrado::alPulsarAbrir);
    nuevoboton(::Imprimir, &Cobrado::alPulsarImprimir);
    nuevoboton(Cerrar, &Cobrado::alPulsarCerrar);
}

void Cobrado::poner(const haberes::datosdocente& datos, const haberes::escalasalarial& escala, char separador) {
    datos_ = datos;
    escala_ = escala;
    separador_ = separador;
    calcularrecibo();
    // The month compared, in the title: "Comparar con lo cobrado — Período: octubre de 2026".
    const std::string mes = haberes::rotuloperiodo(datos.periodo);
    setWindowTitle(QString::fromUtf8(titulo) +
                   (mes.empty() ? QString() : QStringLiteral(" — ") + QString::fromStdString(mes)));
    llenartabla();
    comparar();
}

// The receipt of the facts, with its explanations; nothing when they cannot
// be read (the receipt window then shows none of them either).
void Cobrado::calcularrecibo() {
    leidos_.reset();
    try {
        haberes::liquidado hecho = haberes::liquidar(datos_, escala_, separador_, true);
        liq_ = hecho.liq;
        recibo_ = std::move(hecho.hecho);
        leidos_ = hecho.leidos;
    } catch (const haberes::errorentrada& e) {
        recibo_ = haberes::recibo();
        liq_ = haberes::liquidacion();
        aviso->setText(QString::fromUtf8(e.what()));
    }
}

haberes::cobrado Cobrado::pagado() const {
    haberes::cobrado lista;
    for (const auto& [cod, texto] : tecleado_)
        if (texto.find_first_not_of(" \t") != std::string::npos) lista.push_back({cod, texto});
    return lista;
}

// One row per code of the receipt, then the codes only typed, then the totals.
void Cobrado::llenartabla() {
    codigos_.clear();
    for (int i = 0; i < recibo_.usados; ++i) {
        const std::string& cod = recibo_.renglones[static_cast<std::size_t>(i)].cod;
        if (std::find(codigos_.begin(), codigos_.end(), cod) == codigos_.end()) codigos_.push_back(cod);
    }
    for (const auto& [cod, texto] : tecleado_)
        if (!haberes::estotal(cod) && std::find(codigos_.begin(), codigos_.end(), cod) == codigos_.end())
            codigos_.push_back(cod);
    const QSignalBlocker bloqueo(tabla);
    tabla->setRowCount(static_cast<int>(codigos_.size() + std::size(haberes::totalesrecibo)));
    for (int fila = 0; fila < tabla->rowCount(); ++fila) {
        const std::size_t i = static_cast<std::size_t>(fila);
        const std::string cod =
            i < codigos_.size() ? codigos_[i] : std::string(haberes::totalesrecibo[i - codigos_.size()].clave);
        tabla->setItem(fila, colcodigo, fija(i < codigos_.size() ? q(cod) : QString()));
        auto* cobro = new QTableWidgetItem(q(tecleado_.count(cod) ? tecleado_.at(cod) : std::string()));
        cobro->setData(Qt::UserRole, q(cod));
        tabla->setItem(fila, colcobrado, cobro);
        for (int c : {coldescripcion, colcalculado, coldiferencia, colestado}) tabla->setItem(fila, c, fija({}));
    }
}

void Cobrado::alEditarCobrado() {
    for (int fila = 0; fila < tabla->rowCount(); ++fila) {
        const QTableWidgetItem* cobro = tabla->item(fila, colcobrado);
        if (cobro != nullptr) tecleado_[cobro->data(Qt::UserRole).toString().toStdString()] = cobro->text().toStdString();
    }
    comparar();
}

// The differences and their causes, on every change of what was typed.
void Cobrado::comparar() {
    comparacion_ = haberes::comparar(recibo_, liq_, pagado(), separador_);
    const QSignalBlocker bloqueo(tabla);
    QString ilegible;
    const auto mostrarfila = [&](int fila, const haberes::filacomparada& f) {
        tabla->item(fila, coldescripcion)->setText(q(f.descripcion));
        tabla->item(fila, colcalculado)->setText(f.calculado ? q(haberes::pesos(*f.calculado, separador_)) : QString());
        tabla->item(fila, coldiferencia)->setText(f.estado == haberes::estado::ilegible
                                                      ? QString()
                                                      : q(haberes::pesos(f.diferencia, separador_)));
        tabla->item(fila, colestado)->setText(textoestado(f.estado));
        if (f.estado == haberes::estado::ilegible && ilegible.isEmpty())
            ilegible = QString::fromUtf8(noleible)
                           .arg(q(f.cod == f.descripcion || f.descripcion.empty() ? f.cod : f.cod + " " + f.descripcion),
                                q(f.textocobrado), QString(QChar(separador_)));
    };
    for (int fila = 0; fila < static_cast<int>(codigos_.size()); ++fila) {
        const std::string& cod = codigos_[static_cast<std::size_t>(fila)];
        // A row added and not typed yet is in no slip: its code's description only.
        haberes::filacomparada vacia;
        vacia.cod = cod;
        if (const haberes::codigoconocido* c = haberes::buscarcodigoconocido(cod)) vacia.descripcion = c->descripcion;
        const haberes::filacomparada* hallada = &vacia;
        for (const haberes::filacomparada& f : comparacion_.filas)
            if (f.cod == cod) hallada = &f;
        mostrarfila(fila, *hallada);
        if (hallada == &vacia)
            for (int c : {colcalculado, coldiferencia, colestado}) tabla->item(fila, c)->setText(QString());
    }
    for (std::size_t i = 0; i < comparacion_.totales.size(); ++i)
        mostrarfila(static_cast<int>(codigos_.size() + i), comparacion_.totales[i]);
    if (leidos_) aviso->setText(ilegible);
    mostrarcausas();
}

void Cobrado::mostrarcausas() {
    causas->clear();
    cambios_.clear();
    if (!leidos_) {
        resumen->clear();
        return;
    }
    const haberes::diagnostico d = haberes::buscarcausas(*leidos_, escala_, comparacion_, separador_);
    resumen->setText(q(d.resumen));
    const auto agregarcausa = [this](const QString& texto, const haberes::causa* c) {
        auto* item = new QListWidgetItem(texto, causas);
        item->setData(Qt::UserRole, c != nullptr ? static_cast<int>(cambios_.size()) : -1);
        if (c != nullptr) cambios_.push_back(c->cambio);
    };
    if (d.todas) agregarcausa(QString::fromUtf8(todas) + q(d.todas->texto), &*d.todas);
    for (const haberes::causasfila& f : d.filas) {
        QString fila = q(f.cod);
        for (const haberes::filacomparada& c : comparacion_.filas)
            if (c.cod == f.cod && !c.descripcion.empty()) fila += QStringLiteral(" ") + q(c.descripcion);
        for (const haberes::causa& c : f.causas) agregarcausa(fila + QStringLiteral(": ") + q(c.texto), &c);
        if (!f.sincausa.empty()) agregarcausa(fila + QStringLiteral(": ") + q(f.sincausa), nullptr);
    }
    if (!cambios_.empty()) causas->setCurrentRow(0);
    alElegirCausa();
}

void Cobrado::alElegirCausa() {
    const QListWidgetItem* item = causas->currentItem();
    Usar->setEnabled(item != nullptr && item->data(Qt::UserRole).toInt() >= 0);
}

// "Usar este dato": the entry takes the suggested value and the receipt is
// computed again; what was typed stays.
void Cobrado::alPulsarUsar() {
    const QListWidgetItem* item = causas->currentItem();
    if (item == nullptr || item->data(Qt::UserRole).toInt() < 0) return;
    const haberes::cambio c = cambios_[static_cast<std::size_t>(item->data(Qt::UserRole).toInt())];
    poner(haberes::aplicar(datos_, c, separador_), escala_, separador_);
    emit usardatos(datos_);
}

// A row the computed receipt lacks: a known code (its description follows)
// or one typed.
void Cobrado::alPulsarAgregar() {
    QString texto = codigo->currentText().trimmed();
    const int elegido = codigo->findText(texto);
    if (elegido >= 0) texto = codigo->itemData(elegido).toString();
    texto = texto.section(QLatin1Char(' '), 0, 0);
    if (texto.isEmpty()) return;
    const std::string cod = texto.toStdString();
    if (std::find(codigos_.begin(), codigos_.end(), cod) == codigos_.end()) {
        tecleado_.emplace(cod, std::string());
        codigos_.push_back(cod);
    }
    llenartabla();
    comparar();
    codigo->setCurrentText(QString());
}

// The file dialogs do not block: the teacher can go on typing meanwhile. One
// at a time; a new one replaces one still open.
QFileDialog* Cobrado::nuevodialogo(const char* nombre) {
    if (dialogo) dialogo->close();
    dialogo = a::dialogoarchivo(this, nombre, QString::fromUtf8(titulodialogo), QString::fromUtf8(filtro));
    return dialogo;
}

void Cobrado::alPulsarGuardar() {
    QFileDialog* d = nuevodialogo("guardarrecibo");
    d->setAcceptMode(QFileDialog::AcceptSave);
    d->setDefaultSuffix(QStringLiteral("json"));
    connect(d, &QFileDialog::fileSelected, this, &Cobrado::alElegirArchivoGuardar);
    a::alfrente(d);
}

void Cobrado::alPulsarAbrir() {
    QFileDialog* d = nuevodialogo("abrirrecibo");
    connect(d, &QFileDialog::fileSelected, this, &Cobrado::alElegirArchivoAbrir);
    a::alfrente(d);
}

void Cobrado::alElegirArchivoGuardar(const QString& archivo) {
    try {
        haberes::guardararchivorecibo(archivo.toStdString(), {datos_, pagado(), haberes::nombrecompleto(escala_)});
        aviso->clear();
    } catch (const haberes::errorarchivorecibo& e) {
        aviso->setText(QString::fromUtf8(e.what()));
    }
}

// A file that cannot be used changes nothing on screen; one kept with another
// scale is compared with the scale in use, and the window says so.
void Cobrado::alElegirArchivoAbrir(const QString& archivo) {
    haberes::reciboguardado leido;
    try {
        leido = haberes::leerarchivorecibo(archivo.toStdString(), escala_);
        if (leido.datos.categoria != haberes::categoria::ninguna)
            (void)haberes::leerentradas(leido.datos, escala_, separador_);
    } catch (const haberes::errorarchivorecibo& e) {
        aviso->setText(QString::fromUtf8(e.what()));
        return;
    } catch (const haberes::errorentrada& e) {
        aviso->setText(QString::fromUtf8(e.what()));
        return;
    }
    tecleado_.clear();
    for (const haberes::importecobrado& c : leido.cobrado) tecleado_[c.cod] = c.texto;
    poner(leido.datos, escala_, separador_);
    if (!leido.escala.empty() && leido.escala != haberes::nombrecompleto(escala_))
        aviso->setText(QString::fromUtf8(otraescala).arg(q(leido.escala), q(haberes::nombrecompleto(escala_))));
    emit usardatos(datos_);
}

void Cobrado::alPulsarCerrar() { close(); }

// The whole window, as it looks now, through the receipt's printing path.
void Cobrado::alPulsarImprimir() {
    paginarecibo::contenido c;
    c.ventana = this;
    c.hojarecibo = this;
    c.fin = height() - 1;
    const impresion::envio hecho = impresion::imprimir(c);
    if (hecho.fallo) impresion::avisar(this, *hecho.fallo);
}

AccesoCobrado::AccesoCobrado(QWidget* ventana_, QMenu* menu) : QObject(ventana_), ventana(ventana_) {
    Comparar = new QPushButton(QString::fromUtf8(textocomparar), ventana);
    Comparar->setObjectName(QStringLiteral("Comparar"));
    a::colocar(Comparar, disenohaberes::comparar.x, disenohaberes::comparar.y, disenohaberes::comparar.ancho,
               disenohaberes::comparar.alto);
    connect(Comparar, &QPushButton::clicked, this, &AccesoCobrado::alPedirComparacion);
    accion = new QAction(QString::fromUtf8(textocomparar), ventana);
    accion->setObjectName(QStringLiteral("comparar"));
    accion->setShortcut(teclacomparar);
    accion->setShortcutContext(Qt::WindowShortcut);
    ventana->addAction(accion);
    menu->addAction(accion);
    connect(accion, &QAction::triggered, this, &AccesoCobrado::alPedirComparacion);
}

void AccesoCobrado::poner(const haberes::datosdocente& datos, const haberes::escalasalarial& escala, char separador) {
    datos_ = datos;
    escala_ = escala;
    separador_ = separador;
    if (ventanacobrado && ventanacobrado->isVisible()) ventanacobrado->poner(datos, escala, separador);
}

void AccesoCobrado::alPedirComparacion() {
    if (!datos_) return;
    if (!ventanacobrado) {
        ventanacobrado = new Cobrado(ventana);
        ventanacobrado->setAttribute(Qt::WA_DeleteOnClose);
        connect(ventanacobrado, &Cobrado::usardatos, this, &AccesoCobrado::alUsarDatos);
    }
    ventanacobrado->poner(*datos_, escala_, separador_);
    a::alfrente(ventanacobrado);
}

// The receipt window shows the receipt of the facts the comparison now holds.
void AccesoCobrado::alUsarDatos(const haberes::datosdocente& datos) {
    datos_ = datos;
    try {
        emit recibonuevo(haberes::liquidar(datos, escala_, separador_, true).hecho);
        emit datosusados(datos);
    } catch (const haberes::errorentrada&) {
        // The comparison window already says which entry cannot be read.
    }
}
