/*
 * Lets the teacher type, row by row, what the provincial slip actually paid, compares it with the
 * receipt computed from the same facts and scale, and lists causes that would explain the
 * differences, any of which can be applied. poner stores the facts and runs calcularrecibo,
 * llenartabla and comparar in that order; edits go through alEditarCobrado into tecleado_ and
 * ausentes_, then comparar and mostrarcausas. AccesoCobrado owns the button and F2 action of the
 * receipt window, creates the comparison window on first use and keeps it after closing, and turns
 * its usardatos into signals with the new receipt, the facts and, when changed, the scale.
 */
#include "cobrado.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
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
#include "escalacausa.h"
#include "escalas.h"
#include "hojacobrado.h"
#include "periodo.h"
#include "impresion.h"
#include "renglones.h"
#include "tablaentradas.h"
#include "camposlinea.h"

namespace {

namespace a = apariencia;

// The window, in twips.
constexpr const char* titulo = "Comparar con lo cobrado";
// A rectangle as x, y, width and height; every control's place below is one of these, handed to
// apariencia::colocar.
struct caja {
    int x, y, ancho, alto;
};
constexpr caja ventana{600, 600, 10500, 8700};
constexpr caja nota{120, 60, 10260, 480};
constexpr caja rotulotabla{120, 560, 10260, 255};
constexpr caja tabla{120, 840, 10260, 3720};
constexpr caja rotulocodigo{120, 4710, 840, 255};
// Wide enough for the longest known code with its description.
constexpr caja codigo{960, 4680, 3720, 330};
constexpr caja agregar{4800, 4680, 1800, 330};
constexpr caja completo{6720, 4680, 3660, 330};
constexpr caja aviso{120, 5070, 10260, 480};
constexpr caja resumen{120, 5610, 10260, 630};
constexpr caja rotulocausas{120, 6270, 10260, 255};
constexpr caja causas{120, 6540, 10260, 1260};
// A push button's object name, its caption (the & marks its Alt key) and its place.
struct boton {
    const char* nombre;
    const char* texto;
    caja lugar;
};
// The five buttons share one row at y 7920; Cerrar sits apart at the right, ending at 8580 + 1800
// = 10380, the same right edge as the table (120 + 10260).
constexpr boton Usar{"Usar", "&Usar este dato", {120, 7920, 1800, 375}};
constexpr boton Guardar{"Guardar", "&Guardar…", {2040, 7920, 1800, 375}};
constexpr boton Abrir{"Abrir", "A&brir…", {3960, 7920, 1800, 375}};
constexpr boton Imprimir{"Imprimir", "&Imprimir", {5880, 7920, 1800, 375}};
constexpr boton Cerrar{"Cerrar", "&Cerrar", {8580, 7920, 1800, 375}};
struct rotulo {
    const char* texto;
    caja lugar;
};
// Each label's & key moves the focus to its control, since nuevorotulo makes the label that
// control's buddy.
constexpr rotulo Rotulotabla{"Lo cobrado, &renglón por renglón (deje en blanco lo que no sepa):", rotulotabla};
constexpr rotulo Rotulocodigo{"Có&digo:", rotulocodigo};
constexpr rotulo Rotulocausas{"&Qué explicaría las diferencias (Enter usa la elegida):", rotulocausas};
constexpr const char* textoagregar = "&Agregar renglón";
// %1 is filled with haberes::maximocobrados in alPulsarAgregar.
constexpr const char* demasiadosrenglones =
    "No se agregan más renglones: un recibo tiene muchos menos, y un archivo guarda hasta %1 códigos.";
constexpr const char* textocompleto = "Mi recibo &no tiene otros renglones";

// Worked case of the note: $ 1193,2864 rounds to 1193,29 and cuts to 1193,28; the text promises
// both count as equal, a decision made in haberes::comparar, not here.
constexpr const char* textonota =
    "Escriba lo cobrado como figura en el recibo de la provincia. Es igual si es lo calculado redondeado o "
    "cortado al centavo (1193,29 o 1193,28 con $ 1193,2864); si no, la diferencia va en centavos.";
constexpr const char* columnas[] = {"Código", "Descripción", "Calculado", "Cobrado", "Diferencia", "Estado",
                                    "No figura"};
// The order must match columnas: the static_assert below checks only that the counts agree, not
// which title goes with which column.
enum columna { colcodigo, coldescripcion, colcalculado, colcobrado, coldiferencia, colestado, colausente };
static_assert(std::size(columnas) == colausente + 1, "cada columna necesita su título");
// Prefixes of a cause that explains every difference by itself, or by two changes applied
// together.
constexpr const char* todas = "Un solo cambio: ";
constexpr const char* dos = "Dos cambios juntos: ";
// The item of the scale found as the cause, in place of a change's index.
constexpr int porescala = -2;
// %1 is the row (code, or code and description), %2 what was typed and %3 the decimal separator in
// use.
constexpr const char* noleible = "El importe cobrado de «%1» no se puede leer («%2»): escriba pesos con «%3» como "
                                 "separador decimal y sin separador de miles.";
constexpr const char* negativo = "El importe cobrado de «%1» es negativo («%2»): escríbalo sin signo, como figura "
                                 "en el recibo.";
constexpr const char* titulodialogo = "Recibo guardado";
constexpr const char* filtro = "Recibos guardados (*.json);;Todos los archivos (*)";

// The receipt window's way in.
constexpr const char* textocomparar = "Comparar con lo cobrado…";
const QKeySequence teclacomparar(Qt::Key_F2);

// Two overloads: a std::string_view need not end in a null, so its size is passed explicitly.
QString q(const std::string& s) { return QString::fromStdString(s); }
QString q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<int>(s.size())); }

void colocar(QWidget* w, const caja& c) { a::colocar(w, c.x, c.y, c.ancho, c.alto); }

// Cells that can be selected but not edited; only the paid column and the checkbox take input.
QTableWidgetItem* fija(const QString& texto) {
    auto* item = new QTableWidgetItem(texto);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

}  // namespace

// Qt::Window makes it a separate top-level window even though it has a parent, so it is still
// destroyed with the parent.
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
    const auto nuevorotulo = [this](const rotulo& r, QWidget* control) {
        auto* nuevo = new QLabel(QString::fromUtf8(r.texto), this);
        nuevo->setBuddy(control);
        colocar(nuevo, r.lugar);
    };

    // Starts with no rows; llenartabla sets the count on each poner.
    tabla = new QTableWidget(0, static_cast<int>(std::size(columnas)), this);
    tabla->setObjectName(QStringLiteral("tablacobrado"));
    QStringList encabezados;
    for (const char* c : columnas) encabezados << QString::fromUtf8(c);
    tabla->setHorizontalHeaderLabels(encabezados);
    tabla->horizontalHeader()->setSectionResizeMode(coldescripcion, QHeaderView::Stretch);
    for (int c : {colcodigo, colausente}) tabla->horizontalHeader()->setSectionResizeMode(c, QHeaderView::ResizeToContents);
    tabla->horizontalHeaderItem(colausente)->setToolTip(QStringLiteral("El renglón no figura en mi recibo: se cobró $ 0"));
    tabla->verticalHeader()->hide();
    // One stop of the Tab order: arrows and Enter move inside it.
    tabla->setTabKeyNavigation(false);
    // Watched by eventFilter for Enter, which moves down the paid column.
    tabla->installEventFilter(this);
    colocar(tabla, ::tabla);
    tabla->setAccessibleName(QStringLiteral("Importes calculados y cobrados"));
    nuevorotulo(Rotulotabla, tabla);
    // itemChanged fires on every cell edit and checkbox toggle; llenartabla, comparar and
    // ponerpagado block signals while they write, so their own writes do not loop back here.
    connect(tabla, &QTableWidget::itemChanged, this, &Cobrado::alEditarCobrado);

    codigo = new QComboBox(this);
    codigo->setObjectName(QStringLiteral("codigonuevo"));
    codigo->setEditable(true);
    // Each item shows "code description" and keeps the bare code as data, which alPulsarAgregar
    // reads back.
    for (const haberes::codigoconocido& c : haberes::codigosconocidos())
        codigo->addItem(q(c.cod) + QStringLiteral(" ") + q(c.descripcion), q(c.cod));
    // Empty text, so the box starts with no code chosen even though it has items.
    codigo->setCurrentText(QString());
    colocar(codigo, ::codigo);
    codigo->setAccessibleName(QStringLiteral("Código del renglón a agregar"));
    nuevorotulo(Rotulocodigo, codigo);
    auto* Agregar = new QPushButton(QString::fromUtf8(textoagregar), this);
    Agregar->setObjectName(QStringLiteral("Agregar"));
    colocar(Agregar, agregar);
    connect(Agregar, &QPushButton::clicked, this, &Cobrado::alPulsarAgregar);
    Completo = new QCheckBox(QString::fromUtf8(textocompleto), this);
    Completo->setObjectName(QStringLiteral("completo"));
    colocar(Completo, ::completo);
    connect(Completo, &QCheckBox::toggled, this, &Cobrado::alMarcarCompleto);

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
    nuevorotulo(Rotulocausas, causas);
    connect(causas, &QListWidget::currentRowChanged, this, &Cobrado::alElegirCausa);
    // itemActivated (Enter or double-click) applies the entry at once, as "Usar este dato" would.
    connect(causas, &QListWidget::itemActivated, this, &Cobrado::alPulsarUsar);

    auto nuevoboton = [this](const boton& b, void (Cobrado::*alPulsar)()) {
        auto* nuevo = new QPushButton(QString::fromUtf8(b.texto), this);
        nuevo->setObjectName(QString::fromUtf8(b.nombre));
        colocar(nuevo, b.lugar);
        connect(nuevo, &QPushButton::clicked, this, alPulsar);
        return nuevo;
    };
    Usar = nuevoboton(::Usar, &Cobrado::alPulsarUsar);
    // Stays disabled until alElegirCausa sees an entry that can be applied.
    Usar->setEnabled(false);
    nuevoboton(Guardar, &Cobrado::alPulsarGuardar);
    nuevoboton(Abrir, &Cobrado::alPulsarAbrir);
    nuevoboton(::Imprimir, &Cobrado::alPulsarImprimir);
    nuevoboton(Cerrar, &Cobrado::alPulsarCerrar);
}

// Esc closes the window (an open cell editor takes its own Esc first).
void Cobrado::keyPressEvent(QKeyEvent* evento) {
    // Only a plain Esc closes; with modifiers the key goes on to QWidget.
    if (evento->key() == Qt::Key_Escape && evento->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(evento);
}

// Enter in the table, not editing, goes to the paid box of the next row and
// opens it, so a slip can be typed row after row.
bool Cobrado::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == tabla && evento->type() == QEvent::KeyPress) {
        const auto* tecla = static_cast<QKeyEvent*>(evento);
        const bool enter = tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter;
        // An open editor's Enter, which reaches the table after the editor, only ends the editing.
        if (enter && QApplication::focusWidget() == tabla) {
            // No current row gives row 0; on row 3 it goes to row 4; on the last row it stays
            // there.
            const int fila = tabla->currentRow() < 0 ? 0 : std::min(tabla->currentRow() + 1, tabla->rowCount() - 1);
            tabla->setCurrentCell(fila, colcobrado);
            if (QTableWidgetItem* item = tabla->item(fila, colcobrado)) tabla->editItem(item);
            // Returning true consumes the key, so the table's own Enter handling does not run as
            // well.
            return true;
        }
    }
    return QWidget::eventFilter(objeto, evento);
}

// Order matters: llenartabla takes its codes from recibo_, so the receipt is computed first, and
// comparar needs both rows and receipt. tecleado_, ausentes_ and the complete box are kept across
// calls, so what was typed survives new facts.
void Cobrado::poner(const haberes::datosdocente& datos, const haberes::escalasalarial& escala, char separador) {
    datos_ = datos;
    escala_ = escala;
    separador_ = separador;
    // Scale files may have come or gone since: read again when needed.
    instaladas_.reset();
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
    // leidos_ stays empty on failure; comparar and mostrarcausas test it to keep the error text in
    // view and to list no causes.
    leidos_.reset();
    try {
        haberes::liquidado hecho = haberes::liquidar(datos_, escala_, separador_, true);
        liq_ = hecho.liq;
        recibo_ = std::move(hecho.hecho);
        leidos_ = hecho.leidos;
    } catch (const haberes::errorentrada& e) {
        // An unreadable entry leaves a default receipt and liquidation, so the table shows only
        // codes typed by hand and the totals.
        recibo_ = haberes::recibo();
        liq_ = haberes::liquidacion();
        aviso->setText(QString::fromUtf8(e.what()));
    }
}

// What was paid: each typed code with text other than spaces or tabs, unless marked absent, then
// each absent code with empty text and the absent flag. Example: typed {"101": "1200", "102": "
// "}, absent {"103"} gives 101 with "1200", then 103 absent; 102 is unknown, not zero.
haberes::cobrado Cobrado::pagado() const {
    haberes::cobrado lista;
    for (const auto& [cod, texto] : tecleado_)
        if (!ausentes_.count(cod) && texto.find_first_not_of(" \t") != std::string::npos) lista.push_back({cod, texto});
    for (const std::string& cod : ausentes_) lista.push_back({cod, std::string(), true});
    return lista;
}

bool Cobrado::completo() const { return Completo->isChecked(); }

// Anything that would be lost: an amount, an absent mark or the complete box.
bool Cobrado::haytecleado() const { return !pagado().empty() || completo(); }

// An empty form never counts as unsaved; otherwise the amounts or the complete box must differ
// from the last receipt saved or opened.
bool Cobrado::singuardar() const {
    return haytecleado() && (pagado() != guardado_.cobrado || completo() != guardado_.completo);
}

// Brings the window forward first so the save dialog opens over it.
void Cobrado::guardar() {
    a::alfrente(this);
    alPulsarGuardar();
}

// One row per code of the receipt, then the codes only typed, then the totals.
void Cobrado::llenartabla() {
    // codigos_ orders the code rows; totals follow and are not in it. Receipt codes come first in
    // receipt order, repeats dropped; a code typed that the new receipt lacks keeps its row, so
    // the typing is not lost.
    codigos_.clear();
    for (int i = 0; i < recibo_.usados; ++i) {
        const std::string& cod = recibo_.renglones[static_cast<std::size_t>(i)].cod;
        if (std::find(codigos_.begin(), codigos_.end(), cod) == codigos_.end()) codigos_.push_back(cod);
    }
    for (const auto& [cod, texto] : tecleado_)
        if (!haberes::estotal(cod) && std::find(codigos_.begin(), codigos_.end(), cod) == codigos_.end())
            codigos_.push_back(cod);
    const QSignalBlocker bloqueo(tabla);
    // Rows are the codes plus one per entry of haberes::totalesrecibo; past codigos_, cod is the
    // total's clave, so an amount typed on a total row is kept in tecleado_ under that key.
    tabla->setRowCount(static_cast<int>(codigos_.size() + std::size(haberes::totalesrecibo)));
    for (int fila = 0; fila < tabla->rowCount(); ++fila) {
        const std::size_t i = static_cast<std::size_t>(fila);
        const std::string cod =
            i < codigos_.size() ? codigos_[i] : std::string(haberes::totalesrecibo[i - codigos_.size()].clave);
        tabla->setItem(fila, colcodigo, fija(i < codigos_.size() ? q(cod) : QString()));
        // The code goes in UserRole so alEditarCobrado can map the cell back to tecleado_ whatever
        // the row order.
        auto* cobro = new QTableWidgetItem(q(tecleado_.count(cod) ? tecleado_.at(cod) : std::string()));
        cobro->setData(Qt::UserRole, q(cod));
        tabla->setItem(fila, colcobrado, cobro);
        for (int c : {coldescripcion, colcalculado, coldiferencia, colestado}) tabla->setItem(fila, c, fija({}));
        // A row can be marked as not on the paid slip; a total cannot.
        auto* ausente = fija(QString());
        if (i < codigos_.size()) {
            ausente->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
            ausente->setCheckState(ausentes_.count(cod) ? Qt::Checked : Qt::Unchecked);
            ausente->setData(Qt::UserRole, q(cod));
        }
        tabla->setItem(fila, colausente, ausente);
    }
}

// Rereads every row rather than just the edited cell: each paid cell overwrites tecleado_ for its
// code (an emptied cell writes empty text, which pagado drops) and each checkable cell adds or
// removes its code in ausentes_. Total rows have no checkbox and skip the absent mark.
void Cobrado::alEditarCobrado() {
    for (int fila = 0; fila < tabla->rowCount(); ++fila) {
        const QTableWidgetItem* cobro = tabla->item(fila, colcobrado);
        if (cobro != nullptr) tecleado_[cobro->data(Qt::UserRole).toString().toStdString()] = cobro->text().toStdString();
        const QTableWidgetItem* ausente = tabla->item(fila, colausente);
        if (ausente == nullptr || !(ausente->flags() & Qt::ItemIsUserCheckable)) continue;
        const std::string cod = ausente->data(Qt::UserRole).toString().toStdString();
        if (ausente->checkState() == Qt::Checked) ausentes_.insert(cod);
        else ausentes_.erase(cod);
    }
    comparar();
}

void Cobrado::alMarcarCompleto() { comparar(); }

// The differences and their causes, on every change of what was typed.
void Cobrado::comparar() {
    // The comparison is rebuilt from scratch on each change; signals are blocked while the cells
    // are written so setText does not call alEditarCobrado again.
    comparacion_ = haberes::comparar(recibo_, liq_, pagado(), separador_, completo());
    const QSignalBlocker bloqueo(tabla);
    QString ilegible;
    // ilegible takes the message of the first unreadable row only; later ones wait until that one
    // is fixed.
    const auto mostrarfila = [&](int fila, const haberes::filacomparada& f) {
        tabla->item(fila, coldescripcion)->setText(q(f.descripcion));
        tabla->item(fila, colcalculado)->setText(f.calculado ? q(haberes::pesos(*f.calculado, separador_)) : QString());
        // Agreeing rows show no difference: what lies under the decimals typed is no difference.
        const bool condiferencia = f.estado != haberes::estado::ilegible && f.estado != haberes::estado::sindato &&
                                   f.estado != haberes::estado::igual;
        tabla->item(fila, coldiferencia)->setText(condiferencia ? q(haberes::pesos(f.diferencia, separador_)) : QString());
        tabla->item(fila, colestado)->setText(hojacobrado::textoestado(f.estado));
        if (f.estado == haberes::estado::ilegible && ilegible.isEmpty()) {
            const QString tecleado = q(f.textocobrado);
            // After trimming spaces and a dollar sign, a leading minus gets the negative message:
            // "$ -12,50" becomes "-12,50", which is negative; "12.50,3" gets the unreadable one,
            // naming the separator.
            const bool consigno = tecleado.trimmed().remove(QLatin1Char('$')).trimmed().startsWith(QLatin1Char('-'));
            // A description empty or equal to the code shows the code alone.
            const QString fila = q(f.cod == f.descripcion || f.descripcion.empty() ? f.cod : f.cod + " " + f.descripcion);
            ilegible = consigno ? QString::fromUtf8(negativo).arg(fila, tecleado)
                                : QString::fromUtf8(noleible).arg(fila, tecleado, QString(QChar(separador_)));
        }
    };
    // Code rows are matched to comparison rows by code, the last match winning; a code the
    // comparison lacks shows only its known description, with computed, difference and state
    // blank.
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
    // Only when the facts were read does this replace the notice, so calcularrecibo's error stays;
    // an empty ilegible clears an earlier message.
    if (leidos_) aviso->setText(ilegible);
    mostrarcausas();
}

// cambios_ is cleared with the list so indexes stay valid: each item's UserRole is its index into
// cambios_, -1 for a row with nothing to apply, or porescala for the scale.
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
        if (c != nullptr) cambios_.push_back({c->cambio, c->segundo});
    };
    // With no entry to explain it all, the scale may: the slip was paid on
    // another one of the history.
    escalacausa_.reset();
    // The history of scales is searched only when no single entry explains everything and some
    // difference remains.
    if (!d.todas && haberes::haydiferencias(comparacion_)) buscarescala();
    if (escalacausa_) {
        // The scale entry goes first and reuses the summary that buscarescala has just put in
        // resumen.
        auto* item = new QListWidgetItem(QString::fromUtf8(todas) + resumen->text(), causas);
        item->setData(Qt::UserRole, porescala);
    }
    if (d.todas)
        agregarcausa(QString::fromUtf8(d.todas->segundo ? dos : todas) + q(d.todas->texto), &*d.todas);
    for (const haberes::causasfila& f : d.filas) {
        QString fila = q(f.cod);
        for (const haberes::filacomparada& c : comparacion_.filas)
            if (c.cod == f.cod && !c.descripcion.empty()) fila += QStringLiteral(" ") + q(c.descripcion);
        for (const haberes::filacomparada& c : comparacion_.totales)
            if (c.cod == f.cod) fila = q(c.descripcion);
        for (const haberes::causa& c : f.causas) agregarcausa(fila + QStringLiteral(": ") + q(c.texto), &c);
        // A row with no cause is still listed with its reason, marked -1 so Usar stays disabled.
        if (!f.sincausa.empty()) agregarcausa(fila + QStringLiteral(": ") + q(f.sincausa), nullptr);
    }
    if (!cambios_.empty() || escalacausa_) causas->setCurrentRow(0);
    // Called directly so Usar is updated even when the current row did not change.
    alElegirCausa();
}

// The installed scales are read once per receipt put, when first needed.
void Cobrado::buscarescala() {
    // Read once per poner, which resets instaladas_; later comparisons on the same receipt reuse
    // it.
    if (!instaladas_) instaladas_ = haberes::buscarescalas(haberes::carpetasdelentorno());
    const auto hallada = haberes::buscarescalacausa(datos_, escala_, haberes::historia(*instaladas_), pagado(),
                                                    separador_, completo());
    if (!hallada) return;
    escalacausa_ = *hallada->escala;
    resumen->setText(q(hallada->texto));
}

void Cobrado::alElegirCausa() {
    const QListWidgetItem* item = causas->currentItem();
    const int indice = item != nullptr ? item->data(Qt::UserRole).toInt() : -1;
    // -1 marks an entry with nothing to apply; porescala (-2) is negative too, so it is allowed by
    // name.
    Usar->setEnabled(indice >= 0 || indice == porescala);
}

// "Usar este dato": the entry takes the suggested value and the receipt is
// computed again; what was typed stays.
void Cobrado::alPulsarUsar() {
    const QListWidgetItem* item = causas->currentItem();
    if (item == nullptr) return;
    // The scale as the cause: the same facts on that scale.
    if (item->data(Qt::UserRole).toInt() == porescala && escalacausa_) {
        // Copied before poner, because poner can reset escalacausa_ through mostrarcausas.
        const haberes::escalasalarial otra = *escalacausa_;
        poner(datos_, otra, separador_);
        // Emits the stored datos_ and escala_, which poner has just replaced.
        emit usardatos(datos_, escala_);
        a::alfrente(this);
        return;
    }
    if (item->data(Qt::UserRole).toInt() < 0) return;
    // c and segundo refer into cambios_, which poner clears, so both are used before poner is
    // called.
    const auto& [c, segundo] = cambios_[static_cast<std::size_t>(item->data(Qt::UserRole).toInt())];
    haberes::datosdocente nuevos = haberes::aplicar(datos_, c, separador_);
    if (segundo) nuevos = haberes::aplicar(nuevos, *segundo, separador_);
    poner(nuevos, escala_, separador_);
    emit usardatos(datos_, escala_);
    // The receipt shown anew comes to the front: the teacher goes on here.
    a::alfrente(this);
}

// A row the computed receipt lacks: a known code (its description follows)
// or one typed.
void Cobrado::alPulsarAgregar() {
    // Choosing "101 Sueldo básico" finds the item and takes its data "101"; a typed "101 anything"
    // keeps its first word "101"; blank text gives an empty code and nothing happens.
    QString texto = codigo->currentText().trimmed();
    const int elegido = codigo->findText(texto);
    if (elegido >= 0) texto = codigo->itemData(elegido).toString();
    texto = texto.section(QLatin1Char(' '), 0, 0);
    if (texto.isEmpty()) return;
    const std::string cod = texto.toStdString();
    if (std::find(codigos_.begin(), codigos_.end(), cod) == codigos_.end()) {
        // A slip file keeps at most maximocobrados codes, totals included: a
        // row past them could be saved but never opened again.
        if (codigos_.size() + std::size(haberes::totalesrecibo) >= haberes::maximocobrados) {
            aviso->setText(QString::fromUtf8(demasiadosrenglones).arg(haberes::maximocobrados));
            return;
        }
        // emplace leaves an amount already stored for this code untouched.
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
    // A name typed without a suffix gets ".json".
    d->setDefaultSuffix(QStringLiteral("json"));
    connect(d, &QFileDialog::fileSelected, this, &Cobrado::alElegirArchivoGuardar);
    a::alfrente(d);
}

void Cobrado::alPulsarAbrir() {
    QFileDialog* d = nuevodialogo("abrirrecibo");
    connect(d, &QFileDialog::fileSelected, this, &Cobrado::abrirarchivo);
    a::alfrente(d);
}

void Cobrado::alElegirArchivoGuardar(const QString& archivo) {
    // The receipt is taken when the file is chosen; the lambda holds its own copy, so typing
    // meanwhile does not change what is written.
    haberes::reciboguardado guardado{datos_, pagado(), haberes::nombrecompleto(escala_)};
    guardado.completo = completo();
    a::guardarconpregunta(this, archivo, [this, archivo, guardado] {
        try {
            haberes::guardararchivorecibo(archivo.toStdString(), guardado);
            // guardado_ changes only after a successful write, so singuardar still reports unsaved
            // work when saving fails.
            guardado_ = guardado;
            aviso->clear();
        } catch (const haberes::errorarchivorecibo& e) {
            aviso->setText(QString::fromUtf8(e.what()));
        }
    });
}

// Replaces all typed amounts and absent marks with a saved receipt's; Completo's signals are
// blocked so its toggle does not run comparar before the table is rebuilt.
void Cobrado::ponerpagado(const haberes::reciboguardado& guardado) {
    tecleado_.clear();
    ausentes_.clear();
    for (const haberes::importecobrado& c : guardado.cobrado) {
        tecleado_[c.cod] = c.texto;
        if (c.ausente) ausentes_.insert(c.cod);
    }
    {
        const QSignalBlocker bloqueo(Completo);
        Completo->setChecked(guardado.completo);
    }
    guardado_ = guardado;
    aviso->clear();
    llenartabla();
    comparar();
}

void Cobrado::avisar(const QString& mensaje) { aviso->setText(mensaje); }

void Cobrado::alPulsarCerrar() { close(); }

// A sheet made for paper, through the receipt's printing path.
void Cobrado::alPulsarImprimir() {
    // A local widget that is never shown parents the sheet's widgets while it is built and
    // printed; they are destroyed when the function returns.
    QWidget marco;
    QStringList textos;
    // The causes are printed in the order and wording of the list.
    for (int i = 0; i < causas->count(); ++i) textos << causas->item(i)->text();
    const hojacobrado::encabezado cabeza{q(datos_.Docente), q(haberes::nombrecompleto(escala_)),
                                         q(haberes::rotuloperiodo(datos_.periodo))};
    const paginarecibo::contenido c =
        hojacobrado::armar(&marco, comparacion_, cabeza, resumen->text(), textos, separador_);
    const impresion::envio hecho = impresion::imprimir(c, QString::fromUtf8(hojacobrado::titulo));
    if (hecho.fallo) impresion::avisar(this, *hecho.fallo);
}

// Owned by the receipt window as QObject parent. The button and the F2 action share
// alPedirComparacion; WindowShortcut makes F2 work anywhere in that window, and adding the action
// to the window makes it work with the menu closed.
AccesoCobrado::AccesoCobrado(QWidget* ventana_, QMenu* menu, const QRect& lugar)
    : QObject(ventana_), ventana(ventana_) {
    Comparar = new QPushButton(QString::fromUtf8(textocomparar), ventana);
    Comparar->setObjectName(QStringLiteral("Comparar"));
    Comparar->setGeometry(lugar);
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
    // Only a visible comparison window is refreshed; a hidden one gets the latest facts when
    // alPedirComparacion opens it.
    if (ventanacobrado && ventanacobrado->isVisible()) ventanacobrado->poner(datos, escala, separador);
}

Cobrado* AccesoCobrado::ventanacomparacion() {
    if (!ventanacobrado) {
        // Closed, it is only hidden: what was typed is there when it opens again.
        ventanacobrado = new Cobrado(ventana);
        connect(ventanacobrado, &Cobrado::usardatos, this, &AccesoCobrado::alUsarDatos);
        connect(ventanacobrado, &Cobrado::abrirarchivo, this, &AccesoCobrado::abrirarchivo);
    }
    return ventanacobrado;
}

void AccesoCobrado::alPedirComparacion() {
    // Nothing opens before the receipt window has given any facts.
    if (!datos_) return;
    ventanacomparacion()->poner(*datos_, escala_, separador_);
    a::alfrente(ventanacobrado);
}

void AccesoCobrado::guardar() {
    if (ventanacobrado) ventanacobrado->guardar();
}

void AccesoCobrado::abrircon(const haberes::reciboguardado& guardado) {
    // The saved amounts are put first; alPedirComparacion then recomputes on the current facts and
    // shows the window.
    ventanacomparacion()->ponerpagado(guardado);
    alPedirComparacion();
}

void AccesoCobrado::ponerpagado(const haberes::reciboguardado& guardado) {
    if (ventanacobrado) ventanacobrado->ponerpagado(guardado);
}

void AccesoCobrado::ocultar() {
    if (ventanacobrado) ventanacobrado->hide();
}

void AccesoCobrado::avisar(const QString& mensaje) {
    if (ventanacobrado) ventanacobrado->avisar(mensaje);
}

// The receipt window shows the receipt of the facts the comparison now holds,
// on its scale.
void AccesoCobrado::alUsarDatos(const haberes::datosdocente& datos, const haberes::escalasalarial& escala) {
    datos_ = datos;
    // Compared before escala_ is overwritten, so escalausada is emitted only on a real change.
    const bool otraescala = !haberes::mismaescala(escala, escala_);
    escala_ = escala;
    try {
        // The receipt is computed again here; on an unreadable entry nothing is emitted and the
        // receipt window keeps what it showed. The scale is emitted before the receipt.
        haberes::recibo r = haberes::liquidar(datos, escala_, separador_, true).hecho;
        if (otraescala) emit escalausada(escala_);
        emit recibonuevo(r);
        emit datosusados(datos);
    } catch (const haberes::errorentrada&) {
        // The comparison window already says which entry cannot be read.
    }
}
