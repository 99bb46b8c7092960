// "Comparar con lo cobrado…" from the receipt window: the paid amounts typed
// row by row, the differences and their cause, the cause used, the slip kept
// in a file and opened again, and a file that cannot be used.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFileInfo>
#include <QFileDialog>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QSignalSpy>
#include <fstream>
#include <functional>
#include <map>
#include <set>

#include "archivorecibo.h"
#include "camposlinea.h"
#include "ayudas.h"
#include "calcular.h"
#include "cadena.h"
#include "causas.h"
#include "cobrado.h"
#include "escalas.h"
#include "hojacobrado.h"
#include "periodo.h"

using namespace ayudas;
using pantallas::ingreso;

namespace {

constexpr int colcobrado = 3;
constexpr int colestado = 5;
constexpr int colausente = 6;

Cobrado* ventanacobrado() {
    Haberes* h = ventanarecibo();
    return h ? h->findChild<Cobrado*>("cobrado") : nullptr;
}

QTableWidget* tabla() { return de<QTableWidget>(ventanacobrado(), "tablacobrado"); }

int filade(const QString& cod) {
    for (int fila = 0; fila < tabla()->rowCount(); ++fila)
        if (tabla()->item(fila, 0)->text() == cod) return fila;
    return -1;
}

// Types into the paid box of a row as a user does: the cell, F2, the text, Enter.
void teclear(int fila, const QString& texto) {
    QTableWidget* t = tabla();
    ventanacobrado()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(ventanacobrado()));
    t->setFocus();
    t->setCurrentCell(fila, colcobrado);
    QTest::keyClick(t, Qt::Key_F2);
    QWidget* editor = QApplication::focusWidget();
    QVERIFY(editor && editor != t);
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(editor, texto);
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();
}

// The paid slip of the facts on a scale: every row of their receipt, in cents.
std::vector<std::pair<QString, QString>> pagadopor(const haberes::datosdocente& d,
                                                   const haberes::escalasalarial& escala = ejemplos::escala()) {
    const haberes::datosleidos leidos = haberes::leerentradas(d, escala, ',');
    const haberes::liquidacion liq = haberes::calcular(leidos, escala);
    const haberes::recibo r = haberes::armarrecibo(d, leidos, liq, escala, ',');
    std::vector<std::pair<QString, QString>> pagado;
    for (int i = 0; i < r.usados; ++i) {
        const haberes::codigoconocido* c = haberes::buscarcodigoconocido(r.renglones[i].cod);
        const std::int64_t centavos = (haberes::monto(liq, c->monto).diezmilesimos() + 50) / 100;
        pagado.emplace_back(QString::fromStdString(r.renglones[i].cod),
                            QString::number(centavos / 100) + "," + QString::number(centavos % 100).rightJustified(2, '0'));
    }
    return pagado;
}

// A saved file as liquidar-haberes computes it: the built tool, with the
// reference scale and a decimal comma.
struct liquidado {
    bool ok = false;  // the tool computed the file's line
    QString salida;
};
liquidado liquidararchivo(const QString& archivo) {
    QProcess herramienta;
    herramienta.setStandardInputFile(archivo);
    herramienta.start(QStringLiteral(LIQUIDAR_HABERES),
                      {"--separador", ",", "--escala", QStringLiteral(HABERES_ESCALA_REFERENCIA)});
    const bool termino = herramienta.waitForFinished();
    return {termino && herramienta.exitStatus() == QProcess::NormalExit && herramienta.exitCode() == 0,
            QString::fromUtf8(herramienta.readAllStandardOutput() + herramienta.readAllStandardError())};
}

void elegirarchivo(const char* dialogo, const QString& archivo) {
    auto* d = ventanacobrado()->findChild<QFileDialog*>(dialogo);
    QVERIFY(d && d->isVisible());
    // The dialog answers with the file the user chose.
    emit d->fileSelected(archivo);
    d->close();
    QApplication::processEvents();
}

}  // namespace

class PruebaCobrado : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void seabredesdeelrecibo();
    void compararusarguardaryabrir();
    void importeilegibleyarchivoroto();
    void abrirllenalasentradas();
    void ingresoguardayabredatos();
    void agregarunrenglonsolocobrado();
    void blancoausenteycompleto();
    void solocontecladoyalcerrarseguarda();
    void abrirdatosconlocobrado();
    void hojaimpresa();
    void laescalacomocausa();
    void salirconlocobradosinguardar();
    void cerrarelreciboconlocobradosinguardar();
    void abrirotroreciboreemplazalocobrado();

private:
    QTemporaryDir carpeta_;
};

void PruebaCobrado::initTestCase() {
    callarplataforma();
    QVERIFY(carpeta_.isValid());
    qputenv("XDG_DATA_HOME", carpeta_.path().toUtf8());
    // The file dialogs start, and keep their history, in the home folder.
    qputenv("HOME", carpeta_.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", carpeta_.path().toUtf8());
}

void PruebaCobrado::cleanup() { delete ventanarecibo(); }

// The button of the side panel, the sheet's menu and F2 open the window.
void PruebaCobrado::seabredesdeelrecibo() {
    ingreso v;
    abrir(v);
    entrar(v, ejemplos::cargo604());
    Haberes* h = ventanarecibo();
    QVERIFY(h && h->isVisible());
    pulsar(h, "Comparar");
    QVERIFY(ventanacobrado() && ventanacobrado()->isVisible());
    QCOMPARE(tabla()->rowCount(), 11 + 3);
    ventanacobrado()->close();
    QApplication::processEvents();
    QVERIFY(!ventanacobrado()->isVisible());
    bool enmenu = false;
    for (QAction* a : de<QMenu>(h, "menuhoja")->actions()) enmenu = enmenu || a->objectName() == "comparar";
    QVERIFY(enmenu);
    h->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(h));
    QTest::keyClick(h, Qt::Key_F2);
    QApplication::processEvents();
    QVERIFY(ventanacobrado() && ventanacobrado()->isVisible());
}

// The paid slip of another seniority band typed row by row: the window names
// the band; "Usar este dato" computes the receipt with it; the slip saved is
// what liquidar-haberes computes, and opening it brings back what was typed.
void PruebaCobrado::compararusarguardaryabrir() {
    ingreso v;
    abrir(v);
    entrar(v, ejemplos::cargo604());
    pulsar(ventanarecibo(), "Comparar");
    haberes::datosdocente pagada = ejemplos::cargo604().datos;
    pagada.antig = 50;
    for (const auto& [cod, monto] : pagadopor(pagada)) {
        const int fila = filade(cod);
        QVERIFY2(fila >= 0, qPrintable(cod));
        teclear(fila, monto);
    }
    QCOMPARE(tabla()->item(filade("010"), colestado)->text(), QString("Difiere"));
    const QString resumen = texto(ventanacobrado(), "resumen");
    QVERIFY2(resumen.contains(QString::fromStdString("Con la banda «" + ejemplos::banda(50) +
                                                     "» todos los importes escritos darían lo cobrado.")),
             qPrintable(resumen));

    pulsar(ventanacobrado(), "Usar");
    QCOMPARE(tabla()->item(filade("010"), colestado)->text(), QString("Igual"));
    QCOMPARE(texto(ventanacobrado(), "resumen"), QString::fromUtf8("Cada renglón coincide con lo cobrado."));
    const QString totalesnuevos = totales(ventanarecibo());
    QVERIFY(totalesnuevos != totales(ejemplos::cargo604()));
    // The data-entry window took the band: "Calcular" gives the same receipt.
    QCOMPARE(v.antig(), std::uint8_t{50});
    pulsar(&v, "Command1");
    QCOMPARE(totales(ventanarecibo()), totalesnuevos);

    const QString archivo = carpeta_.filePath("marzo.json");
    pulsar(ventanacobrado(), "Guardar");
    elegirarchivo("guardarrecibo", archivo);
    const liquidado salida = liquidararchivo(archivo);
    QVERIFY2(salida.ok, qPrintable(salida.salida));
    QVERIFY(salida.salida.contains(texto(ventanarecibo(), "liquido")));

    teclear(filade("010"), "1");
    QCOMPARE(tabla()->item(filade("010"), colestado)->text(), QString("Difiere"));
    pulsar(ventanacobrado(), "Abrir");
    elegirarchivo("abrirrecibo", archivo);
    // Over what was typed, the file is opened only when the teacher says so.
    auto* pregunta = v.findChild<QMessageBox*>("preguntaabrircobrado");
    QVERIFY(pregunta && pregunta->isVisible());
    QCOMPARE(tabla()->item(filade("010"), colcobrado)->text(), QString("1"));
    pulsar(de(pregunta, "abrirsinguardar"));
    QCOMPARE(tabla()->item(filade("010"), colcobrado)->text(), QString("778,64"));
    QCOMPARE(tabla()->item(filade("010"), colestado)->text(), QString("Igual"));
    QCOMPARE(ventanacobrado()->datos().antig, std::uint8_t{50});
}

// The longest slip, opened in the comparison, fills the data-entry window's
// entries: "Calcular" there computes that slip.
void PruebaCobrado::abrirllenalasentradas() {
    ingreso v;
    abrir(v);
    entrar(v, ejemplos::cargo604());
    const ejemplos::ejemplo largo = ejemplos::maslargo();
    const QString archivo = carpeta_.filePath("largo.json");
    haberes::guardararchivorecibo(archivo.toStdString(), {largo.datos, {{"001", "480,65"}}, ""});
    pulsar(ventanarecibo(), "Comparar");
    pulsar(ventanacobrado(), "Abrir");
    elegirarchivo("abrirrecibo", archivo);
    // The entries typed in the data-entry window are replaced once the teacher says so.
    auto* pregunta = v.findChild<QMessageBox*>("preguntaabrir");
    QVERIFY(pregunta && pregunta->isVisible());
    pulsar(de(pregunta, "si"));
    QCOMPARE(totales(ventanarecibo()), totales(largo));
    QCOMPARE(tabla()->item(filade("001"), colcobrado)->text(), QString("480,65"));
    pulsar(&v, "Command1");
    QCOMPARE(totales(ventanarecibo()), totales(largo));
    QCOMPARE(texto(&v, "cantkm"), QString("10"));
}

// An amount that cannot be read is named with its row and kept; a broken
// file changes nothing.
void PruebaCobrado::importeilegibleyarchivoroto() {
    ingreso v;
    abrir(v);
    entrar(v, ejemplos::cargo604());
    pulsar(ventanarecibo(), "Comparar");
    teclear(filade("010"), "467.18");
    QCOMPARE(tabla()->item(filade("010"), colcobrado)->text(), QString("467.18"));
    QCOMPARE(tabla()->item(filade("010"), colestado)->text(), QString("No se puede leer"));
    QVERIFY2(texto(ventanacobrado(), "aviso").contains(QString::fromUtf8("«010 Antigüedad»")),
             qPrintable(texto(ventanacobrado(), "aviso")));

    const QString roto = carpeta_.filePath("roto.json");
    std::ofstream(roto.toStdString()) << R"({"categoria":"cargo","punbas":"906","sueldo":"1"})";
    pulsar(ventanacobrado(), "Abrir");
    elegirarchivo("abrirrecibo", roto);
    QVERIFY2(texto(ventanacobrado(), "aviso").contains(QString::fromUtf8("campo desconocido «sueldo»")),
             qPrintable(texto(ventanacobrado(), "aviso")));
    QCOMPARE(tabla()->item(filade("010"), colcobrado)->text(), QString("467.18"));
    QCOMPARE(ventanacobrado()->datos().punbas, std::string("3146"));
}

// The data-entry window's own "Guardar datos…" and "Abrir datos…": the file
// computes in liquidar-haberes as the window does; opened over other entries
// it gives them back; a broken one changes nothing and says why.
void PruebaCobrado::ingresoguardayabredatos() {
    ingreso v;
    abrir(v);
    const ejemplos::ejemplo largo = ejemplos::maslargo();
    entrar(v, largo);
    const QString archivo = carpeta_.filePath("datos.json");
    const auto elegir = [&v](const char* dialogo, const QString& cual) {
        auto* d = v.findChild<QFileDialog*>(dialogo);
        QVERIFY(d && d->isVisible());
        emit d->fileSelected(cual);
        d->close();
        QApplication::processEvents();
    };
    pulsar(&v, "guardardatos");
    elegir("guardardatos", archivo);
    const liquidado salida = liquidararchivo(archivo);
    QVERIFY2(salida.ok, qPrintable(salida.salida));
    QVERIFY(salida.salida.contains(QString::fromStdString("\"liquido\":\"" + largo.liquido + "\"")));

    entrar(v, ejemplos::cargo604());
    QCOMPARE(totales(ventanarecibo()), totales(ejemplos::cargo604()));
    pulsar(&v, "abrirdatos");
    elegir("abrirdatos", archivo);
    // The entries typed since the save are replaced once the teacher says so.
    auto* pregunta = v.findChild<QMessageBox*>("preguntaabrir");
    QVERIFY(pregunta && pregunta->isVisible());
    QTest::mouseClick(pregunta->findChild<QPushButton*>("si"), Qt::LeftButton);
    pulsar(&v, "Command1");
    QCOMPARE(totales(ventanarecibo()), totales(largo));

    const QString roto = carpeta_.filePath("roto2.json");
    std::ofstream(roto.toStdString()) << R"({"categoria":"horasmedio","antig":33})";
    pulsar(&v, "abrirdatos");
    elegir("abrirdatos", roto);
    auto* aviso = v.findChild<QMessageBox*>("avisodato");
    QVERIFY(aviso && aviso->isVisible());
    QVERIFY2(aviso->text().contains(QString::fromUtf8("el campo «antig» debe ser")), qPrintable(aviso->text()));
    pulsar(&v, "Command1");
    QCOMPARE(totales(ventanarecibo()), totales(largo));
}

// A row the computed slip lacks, chosen among the known codes or typed: it
// shows as only paid, and the km that would give it are named.
void PruebaCobrado::agregarunrenglonsolocobrado() {
    ingreso v;
    abrir(v);
    entrar(v, ejemplos::cargo604());
    pulsar(ventanarecibo(), "Comparar");
    for (const auto& [cod, monto] : pagadopor(ejemplos::cargo604().datos)) teclear(filade(cod), monto);
    auto* codigo = de<QComboBox>(ventanacobrado(), "codigonuevo");
    codigo->setCurrentIndex(codigo->findData("029"));
    pulsar(ventanacobrado(), "Agregar");
    const int fila = filade("029");
    QVERIFY(fila >= 0);
    QCOMPARE(tabla()->item(fila, 1)->text(), QString("transporte por KM"));
    teclear(fila, "21,56");
    QCOMPARE(tabla()->item(fila, colestado)->text(), QString("Solo en lo cobrado"));
    QVERIFY2(texto(ventanacobrado(), "resumen").contains("Con 40 km por semana todos"),
             qPrintable(texto(ventanacobrado(), "resumen")));
    escribir(codigo, "999");
    pulsar(ventanacobrado(), "Agregar");
    QVERIFY(filade("999") >= 0);
    teclear(filade("999"), "5");
    QCOMPARE(tabla()->item(filade("999"), colestado)->text(), QString("Solo en lo cobrado"));
    QVERIFY(texto(ventanacobrado(), "resumen").contains(QString::fromUtf8("Ningún cambio de un dato")));

    // Rows stop where a slip file stops reading paid codes, so whatever is
    // typed can be saved and opened again.
    for (std::size_t i = 0; i <= haberes::maximocobrados; ++i) {
        escribir(codigo, QString("9%1").arg(i, 3, 10, QChar('0')));
        pulsar(ventanacobrado(), "Agregar");
    }
    QVERIFY2(texto(ventanacobrado(), "aviso").contains(QString::fromUtf8("No se agregan más renglones")),
             qPrintable(texto(ventanacobrado(), "aviso")));
    QVERIFY(static_cast<std::size_t>(tabla()->rowCount()) <= haberes::maximocobrados);
}

// A blank box is not compared; a row marked absent, or every row not typed
// once the slip is said to be complete, is paid $ 0; a negative amount is
// told as such.
void PruebaCobrado::blancoausenteycompleto() {
    ingreso v;
    abrir(v);
    entrar(v, ejemplos::cargo604());
    pulsar(ventanarecibo(), "Comparar");
    teclear(filade("001"), pagadopor(ejemplos::cargo604().datos).front().second);
    QCOMPARE(tabla()->item(filade("001"), colestado)->text(), QString("Igual"));
    QCOMPARE(tabla()->item(filade("010"), colestado)->text(), QString("Sin dato"));
    QVERIFY2(!texto(ventanacobrado(), "resumen").contains("Un solo cambio"), qPrintable(texto(ventanacobrado(), "resumen")));
    tabla()->item(filade("084"), colausente)->setCheckState(Qt::Checked);
    QCOMPARE(tabla()->item(filade("084"), colestado)->text(), QString("Solo en el recibo calculado"));
    QVERIFY2(texto(ventanacobrado(), "resumen").contains(QString::fromUtf8("«Incentivo» sin marcar")),
             qPrintable(texto(ventanacobrado(), "resumen")));
    de<QCheckBox>(ventanacobrado(), "completo")->click();
    QCOMPARE(tabla()->item(filade("010"), colestado)->text(), QString("Solo en el recibo calculado"));
    teclear(filade("010"), "-5");
    QVERIFY2(texto(ventanacobrado(), "aviso").contains("es negativo"), qPrintable(texto(ventanacobrado(), "aviso")));
    QVERIFY(!texto(ventanacobrado(), "aviso").contains("separador"));
}

// Every control is reached with Tab; amounts are typed, a cause used and
// the slip saved with the keyboard alone; Esc closes and what was typed is
// there again when the window opens.
void PruebaCobrado::solocontecladoyalcerrarseguarda() {
    ingreso v;
    abrir(v);
    entrar(v, ejemplos::cargo604());
    pulsar(ventanarecibo(), "Comparar");
    Cobrado* c = ventanacobrado();
    c->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(c));
    const auto tecla = [](int k, Qt::KeyboardModifiers m = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(k), m);
        QApplication::processEvents();
    };
    // The table by its mnemonic; Enter opens the next paid box.
    tecla(Qt::Key_R, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(tabla()));
    haberes::datosdocente pagada = ejemplos::cargo604().datos;
    pagada.antig = 50;
    std::map<QString, QString> montos;
    for (const auto& [cod, monto] : pagadopor(pagada)) montos[cod] = monto;
    for (const QString& cod : {QString("001"), QString("010"), QString("078")}) {
        tabla()->setCurrentCell(filade(cod) - 1, colcobrado);
        tecla(Qt::Key_Return);
        QVERIFY2(QApplication::focusWidget() != tabla(), qPrintable(cod));
        QTest::keyClicks(QApplication::focusWidget(), montos[cod]);
        tecla(Qt::Key_Return);
    }
    QCOMPARE(tabla()->item(filade("010"), colestado)->text(), QString("Difiere"));
    // Tab leaves the table and reaches every control.
    std::set<QWidget*> alcanzados;
    for (int i = 0; i < 40; ++i) {
        alcanzados.insert(QApplication::focusWidget());
        tecla(Qt::Key_Tab);
    }
    for (QWidget* w : c->findChildren<QWidget*>()) {
        const bool control = qobject_cast<QPushButton*>(w) || qobject_cast<QCheckBox*>(w) ||
                             qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractItemView*>(w);
        if (control && w->isEnabled() && w->isVisible() && w->parentWidget() == c)
            QVERIFY2(alcanzados.count(w), qPrintable(w->objectName()));
    }
    // The cause by its mnemonic, used with Enter.
    tecla(Qt::Key_Q, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(de<QListWidget>(c, "causas")));
    tecla(Qt::Key_Return);
    QCOMPARE(c->datos().antig, std::uint8_t{50});
    QCOMPARE(tabla()->item(filade("010"), colestado)->text(), QString("Igual"));
    // The comparison stays in front after the receipt took the change.
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(c));
    tecla(Qt::Key_G, Qt::AltModifier);
    // A button's mnemonic clicks it as the mouse would, a moment later.
    QTRY_VERIFY(c->findChild<QFileDialog*>("guardarrecibo"));
    elegirarchivo("guardarrecibo", carpeta_.filePath("teclado.json"));
    QVERIFY(QFile::exists(carpeta_.filePath("teclado.json")));
    c->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(c));
    tecla(Qt::Key_Escape);
    QVERIFY(!c->isVisible());
    pulsar(ventanarecibo(), "Comparar");
    QVERIFY(ventanacobrado()->isVisible());
    QCOMPARE(tabla()->item(filade("010"), colcobrado)->text(), montos["010"]);
}

// "Abrir datos…" on a slip file with paid amounts: the receipt and its
// comparison open with every amount, mark and tick of the file.
void PruebaCobrado::abrirdatosconlocobrado() {
    ingreso v;
    abrir(v);
    const QString archivo = carpeta_.filePath("concobrado.json");
    haberes::reciboguardado guardado{ejemplos::cargo604().datos, {{"001", "1557,27"}, {"084", "", true}}, ""};
    guardado.completo = true;
    haberes::guardararchivorecibo(archivo.toStdString(), guardado);
    pulsar(&v, "abrirdatos");
    auto* d = v.findChild<QFileDialog*>("abrirdatos");
    QVERIFY(d && d->isVisible());
    emit d->fileSelected(archivo);
    d->close();
    QApplication::processEvents();
    QVERIFY(ventanarecibo() && ventanarecibo()->isVisible());
    QVERIFY(ventanacobrado() && ventanacobrado()->isVisible());
    QCOMPARE(tabla()->item(filade("001"), colcobrado)->text(), QString("1557,27"));
    QCOMPARE(tabla()->item(filade("084"), colausente)->checkState(), Qt::Checked);
    QVERIFY(de<QCheckBox>(ventanacobrado(), "completo")->isChecked());
    QCOMPARE(tabla()->item(filade("010"), colestado)->text(), QString("Solo en el recibo calculado"));
}

// The printed sheet holds every row, the totals, the teacher, the month, the
// scale and every cause in full, and no control of the window; its pages end
// between rows.
void PruebaCobrado::hojaimpresa() {
    haberes::datosdocente d = ejemplos::cargo604().datos;
    d.Docente = "Pérez, Ana";
    d.periodo = "2026-10";
    haberes::datosdocente pagada = d;
    pagada.antig = 50;
    haberes::cobrado pagado;
    for (const auto& [cod, monto] : pagadopor(pagada)) pagado.push_back({cod.toStdString(), monto.toStdString()});
    const auto l = haberes::liquidar(d, ejemplos::escala(), ',', true);
    const haberes::comparacion c = haberes::comparar(l.hecho, l.liq, pagado, ',');
    const haberes::diagnostico diag = haberes::buscarcausas(l.leidos, ejemplos::escala(), c, ',');
    QStringList causas;
    for (const haberes::causasfila& f : diag.filas)
        for (const haberes::causa& k : f.causas) causas << QString::fromStdString(k.texto);
    QVERIFY(!causas.isEmpty());
    QWidget marco;
    const QString escala = QString::fromStdString(haberes::nombrecompleto(ejemplos::escala()));
    const hojacobrado::encabezado cabeza{QString::fromStdString(d.Docente), escala,
                                         QString::fromStdString(haberes::rotuloperiodo(d.periodo))};
    const paginarecibo::contenido hoja =
        hojacobrado::armar(&marco, c, cabeza, QString::fromStdString(diag.resumen), causas, ',');
    QStringList textos;
    for (const QLabel* l : marco.findChildren<QLabel*>()) textos << l->text();
    const QString todo = textos.join('\n');
    for (const haberes::filacomparada& f : c.filas) QVERIFY2(textos.contains(QString::fromStdString(f.cod)), f.cod.c_str());
    for (const haberes::filacomparada& f : c.totales)
        QVERIFY2(textos.contains(QString::fromStdString(f.descripcion)), f.descripcion.c_str());
    for (const QString& causa : causas) QVERIFY2(textos.contains(causa), qPrintable(causa));
    QVERIFY(todo.contains(QString::fromUtf8("Pérez, Ana")));
    QVERIFY(todo.contains(QString::fromUtf8("Período: octubre de 2026")));
    QVERIFY(todo.contains(escala));
    QVERIFY(marco.findChildren<QAbstractButton*>().isEmpty());
    QVERIFY(std::is_sorted(hoja.cortes.begin(), hoja.cortes.end()));
    QVERIFY(!hoja.cortes.empty() && hoja.cortes.back() <= hoja.fin);
    QVERIFY(!paginarecibo::comopdf(hoja, paginarecibo::hojacomun(), QString::fromUtf8(hojacobrado::titulo)).isEmpty());
}

// A slip paid on another installed scale: no entry explains every row, the
// scale does; "Usar este dato" puts that scale in use in the data-entry window
// as one chosen by hand, and every row agrees.
void PruebaCobrado::laescalacomocausa() {
    const QString instalada = carpeta_.filePath("simulador-haberes/escalas/escala-prueba.toml");
    QVERIFY(QDir().mkpath(QFileInfo(instalada).path()));
    QVERIFY(QFile::copy(HABERES_ESCALA_PRUEBA, instalada));
    // The other tests compare with no other scale installed.
    const struct quitar {
        QString archivo;
        ~quitar() { QFile::remove(archivo); }
    } alterminar{instalada};
    ingreso v;
    abrir(v);
    entrar(v, ejemplos::cargo604());
    pulsar(ventanarecibo(), "Comparar");
    const haberes::escalasalarial& prueba = ejemplos::escaladeprueba();
    for (const auto& [cod, monto] : pagadopor(ejemplos::cargo604().datos, prueba)) {
        QVERIFY2(filade(cod) >= 0, qPrintable(cod));
        teclear(filade(cod), monto);
    }
    const QString causa = QString::fromStdString("Con la escala «" + prueba.nombre + "» (vigente desde " +
                                                 prueba.vigentedesde + ") todos los renglones darían lo cobrado.");
    QCOMPARE(texto(ventanacobrado(), "resumen"), causa);
    auto* causas = de<QListWidget>(ventanacobrado(), "causas");
    QVERIFY(causas->currentItem() && causas->currentItem()->text().endsWith(causa));
    QVERIFY(de<QPushButton>(ventanacobrado(), "Usar")->isEnabled());

    pulsar(ventanacobrado(), "Usar");
    for (int fila = 0; fila < tabla()->rowCount(); ++fila)
        QCOMPARE(tabla()->item(fila, colestado)->text(), QString("Igual"));
    QVERIFY2(texto(&v, "escalaenuso").contains(QString::fromStdString(prueba.nombre)), qPrintable(texto(&v, "escalaenuso")));
    const QString totalesnuevos = totales(ventanarecibo());
    QVERIFY(totalesnuevos != totales(ejemplos::cargo604()));
    pulsar(&v, "Command1");
    QCOMPARE(totales(ventanarecibo()), totalesnuevos);
    // Chosen as by hand, it holds for its month only.
    QVERIFY2(texto(&v, "escalaenuso").startsWith("Escala elegida a mano: "), qPrintable(texto(&v, "escalaenuso")));
    auto* mes = de<QDateEdit>(&v, "periodo");
    mes->setDate(mes->date().addMonths(-1));
    QCOMPARE(texto(&v, "escalaenuso"),
             "Escala: " + QString::fromStdString(haberes::nombrecompleto(haberes::escalaincluida())));
}

// Leaving the program with paid amounts typed and not saved asks first,
// without holding the windows: "Volver" (the default) and closing the
// data-entry window lose nothing; once saved it leaves at once; typed again,
// "Salir sin guardar" leaves.
void PruebaCobrado::salirconlocobradosinguardar() {
    ingreso v;
    abrir(v);
    QSignalSpy salida(&v, &ingreso::salir);
    entrar(v, ejemplos::cargo604());
    pulsar(ventanarecibo(), "Comparar");
    teclear(filade("001"), "1");
    const auto pregunta = [&v] {
        auto* p = v.findChild<QMessageBox*>("preguntasalir");
        return p && p->isVisible() ? p : nullptr;
    };
    for (const auto& salir : std::initializer_list<std::function<void()>>{
             [&v] { pulsar(&v, "Command2"); }, [] { pulsar(ventanarecibo(), "Salir"); }, [&v] { v.close(); }}) {
        salir();
        QVERIFY(pregunta());
        QCOMPARE(pregunta()->defaultButton()->objectName(), QString("volver"));
        QVERIFY(!pregunta()->isModal());
        QVERIFY(v.isVisible());
        pulsar(pregunta()->defaultButton());
        QVERIFY(!pregunta());
        QCOMPARE(salida.count(), 0);
        QCOMPARE(tabla()->item(filade("001"), colcobrado)->text(), QString("1"));
    }

    pulsar(&v, "Command2");
    pulsar(de(pregunta(), "guardarcobrado"));
    elegirarchivo("guardarrecibo", carpeta_.filePath("salir.json"));
    pulsar(&v, "Command2");
    QVERIFY(!pregunta());
    QCOMPARE(salida.count(), 1);

    teclear(filade("001"), "2");
    pulsar(ventanarecibo(), "Salir");
    QVERIFY(pregunta());
    pulsar(de(pregunta(), "salirsinguardar"));
    QCOMPARE(salida.count(), 2);
}

// Closing the receipt window with its title bar, with paid amounts typed and
// not saved, asks as "Salir" does: "Volver" (the default) keeps the window and
// what was typed; "Cerrar sin guardar" closes it. With nothing typed, or all
// of it saved, it closes at once.
void PruebaCobrado::cerrarelreciboconlocobradosinguardar() {
    ingreso v;
    abrir(v);
    entrar(v, ejemplos::cargo604());
    pulsar(ventanarecibo(), "Comparar");
    teclear(filade("001"), "1");
    const auto pregunta = [&v] {
        auto* p = v.findChild<QMessageBox*>("preguntacerrar");
        return p && p->isVisible() ? p : nullptr;
    };
    ventanarecibo()->close();
    QVERIFY(pregunta());
    QCOMPARE(pregunta()->defaultButton()->objectName(), QString("volver"));
    QVERIFY(!pregunta()->isModal());
    pulsar(pregunta()->defaultButton());
    QVERIFY(!pregunta());
    QVERIFY(ventanarecibo() && ventanarecibo()->isVisible());
    QCOMPARE(tabla()->item(filade("001"), colcobrado)->text(), QString("1"));

    ventanarecibo()->close();
    pulsar(de(pregunta(), "cerrarsinguardar"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!ventanarecibo());

    // Saved, nothing is lost: it closes without a question.
    pulsar(&v, "Command1");
    pulsar(ventanarecibo(), "Comparar");
    teclear(filade("001"), "1");
    pulsar(ventanacobrado(), "Guardar");
    elegirarchivo("guardarrecibo", carpeta_.filePath("cerrar.json"));
    ventanarecibo()->close();
    QVERIFY(!pregunta());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!ventanarecibo());
}

// "Abrir datos…" over paid amounts typed and not saved asks first; the slip
// opened replaces them with its own, or with none, and its receipt is the one
// compared: nothing typed for one slip is compared with another's receipt.
void PruebaCobrado::abrirotroreciboreemplazalocobrado() {
    ingreso v;
    abrir(v);
    const QString sincobrado = carpeta_.filePath("otra.json");
    haberes::guardararchivorecibo(sincobrado.toStdString(), {ejemplos::maslargo().datos, {}, ""});
    const QString concobrado = carpeta_.filePath("otraconcobrado.json");
    haberes::guardararchivorecibo(concobrado.toStdString(), {ejemplos::maslargo().datos, {{"001", "480,65"}}, ""});
    entrar(v, ejemplos::cargo604());
    pulsar(ventanarecibo(), "Comparar");
    teclear(filade("010"), "467,18");
    const auto abrirdatos = [&v](const QString& archivo) {
        pulsar(&v, "abrirdatos");
        auto* d = v.findChild<QFileDialog*>("abrirdatos");
        QVERIFY(d && d->isVisible());
        emit d->fileSelected(archivo);
        d->close();
        QApplication::processEvents();
    };
    const auto pregunta = [&v] {
        auto* p = v.findChild<QMessageBox*>("preguntaabrircobrado");
        return p && p->isVisible() ? p : nullptr;
    };
    abrirdatos(sincobrado);
    QVERIFY(pregunta());
    QCOMPARE(pregunta()->defaultButton()->objectName(), QString("volver"));
    pulsar(pregunta()->defaultButton());
    QCOMPARE(tabla()->item(filade("010"), colcobrado)->text(), QString("467,18"));
    QCOMPARE(totales(ventanarecibo()), totales(ejemplos::cargo604()));

    abrirdatos(sincobrado);
    pulsar(de(pregunta(), "abrirsinguardar"));
    QVERIFY(!v.findChild<QMessageBox*>("preguntaabrir"));
    QVERIFY(ventanacobrado()->isVisible());
    QCOMPARE(totales(ventanarecibo()), totales(ejemplos::maslargo()));
    QCOMPARE(ventanacobrado()->datos().Docente, ejemplos::maslargo().datos.Docente);
    for (int fila = 0; fila < tabla()->rowCount(); ++fila)
        QVERIFY2(tabla()->item(fila, colcobrado)->text().isEmpty(), qPrintable(tabla()->item(fila, 0)->text()));
    QVERIFY(!ventanarecibo()->cobradosinguardar());

    // Nothing typed: the slip opens at once, with its own paid amounts.
    ventanacobrado()->close();
    abrirdatos(concobrado);
    QVERIFY(!pregunta());
    QVERIFY(ventanacobrado()->isVisible());
    for (int fila = 0; fila < tabla()->rowCount(); ++fila)
        QCOMPARE(tabla()->item(fila, colcobrado)->text(), fila == filade("001") ? QString("480,65") : QString());
}

QTEST_MAIN(PruebaCobrado)
#include "cobrado_prueba.moc"
