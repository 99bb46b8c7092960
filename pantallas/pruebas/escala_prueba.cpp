// The salary scale in the windows: the one in use is shown and named on the
// receipt; the teacher changes it from the menu of installed scales or by
// opening a file, and a broken file changes nothing.
#include <QDateEdit>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTableWidget>
#include <QTextEdit>
#include <QComboBox>
#include <QTemporaryDir>
#include <fstream>
#include <iterator>

#include "avisoescalas.h"
#include "ayudas.h"
#include "comosecalculo.h"
#include "archivorecibo.h"
#include "escalas.h"
#include "periodo.h"
#include "tablaentradas.h"

using namespace ayudas;
using pantallas::ingreso;

namespace {

const QString referencia = "Escala: Escala de referencia (vigente desde 2008-01-01)";
const QString prueba = "Escala: Escala de prueba (vigente desde 2030-05-01)";
// How the data-entry window shows a scale chosen by hand.
QString amano(const QString& escala) { return QString(escala).replace("Escala: ", "Escala elegida a mano: "); }

// The action of the scale menu whose text starts so.
QAction* accion(ingreso& v, const QString& comienzo) {
    pulsar(&v, "elegirescala");
    QMenu* menu = v.menuescalas();
    if (!menu->isVisible()) return nullptr;
    for (QAction* a : menu->actions())
        if (a->text().startsWith(comienzo)) return a;
    return nullptr;
}

// Opens a scale file through the menu and the file dialog.
void abrirarchivo(ingreso& v, const QString& archivo) {
    QAction* abrir = accion(v, QString::fromUtf8("Abrir archivo de escala"));
    QVERIFY(abrir);
    abrir->trigger();
    v.menuescalas()->hide();
    auto* dialogo = v.findChild<QFileDialog*>("abrirescala");
    QVERIFY(dialogo && dialogo->isVisible());
    dialogo->selectFile(archivo);
    QMetaObject::invokeMethod(dialogo, "accept");
    QApplication::processEvents();
}

QString textoescala(const QWidget* ventana) { return de<QLabel>(ventana, "escala")->text(); }

}  // namespace

class PruebaEscala : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void muestralaescalaenuso();
    void elegirunaescalainstalada();
    void archivorotonocambianada();
    void archivobuenoseusaysegurada();
    void escalasinstaladasrotasseavisan();
    void cadamesconsuescala();
    void reciboguardadoconlaescalademesanterior();
    void mismonombreyfechasepregunta();
    void compararconotraescala();
    void escaladeunformatomasnuevoseusaconaviso();

private:
    QTemporaryDir datos_;  // the user's data folder of these tests
};

void PruebaEscala::initTestCase() {
    callarplataforma();
    QVERIFY(datos_.isValid());
    qputenv("XDG_DATA_HOME", datos_.path().toUtf8());
}

void PruebaEscala::cleanup() { delete ventanarecibo(); }

// With nothing installed the built-in scale is in use, and the receipt and
// its explanation say so.
void PruebaEscala::muestralaescalaenuso() {
    ingreso v;
    abrir(v);
    QCOMPARE(texto(&v, "escalaenuso"), referencia);
    capturador recibos(v);
    entrar(v, ejemplos::cargo604());
    QVERIFY(ventanarecibo() && recibos.ultimo);
    QCOMPARE(textoescala(ventanarecibo()), referencia);
    // The explanation names the month, then the scale.
    const QString mes = QString::fromStdString(haberes::rotuloperiodo(haberes::periododehoy()));
    QVERIFY(textoexplicacion(*recibos.ultimo).startsWith(mes + "\n\n" + referencia + "\n"));
    QCOMPARE(de<QLabel>(ventanarecibo(), "periodo")->text(), mes);
}

// An installed scale chosen from the menu: the window shows it, a band
// already chosen takes its percent there, and "Calcular" computes with it.
void PruebaEscala::elegirunaescalainstalada() {
    ingreso v;
    abrir(v);
    capturador recibos(v);
    pulsar(&v, "Option4");  // "Entre 5 y 7 años"
    haberes::escalasencontradas instaladas;
    instaladas.escalas.push_back({HABERES_ESCALA_PRUEBA, ejemplos::escaladeprueba()});
    v.ponerescalas(instaladas, haberes::escalaincluida());
    QVERIFY(accion(v, "Escala de referencia")->isChecked());
    // Each opening of the menu builds its entries anew.
    QAction* elegida = accion(v, "Escala de prueba");
    QVERIFY(elegida && !elegida->isChecked());
    elegida->trigger();
    v.menuescalas()->hide();
    QCOMPARE(texto(&v, "escalaenuso"), amano(prueba));
    QCOMPARE(int(v.antig()), 30);
    QCOMPARE(texto(&v, "porcantig"), QString("30 %"));
    entrar(v, ejemplos::cargo604());
    QVERIFY(recibos.ultimo);
    QCOMPARE(QString::fromStdString(recibos.ultimo->renglones[0].haber.value()), QString("$1887,6"));  // 3146 × 0,6
    QCOMPARE(textoescala(ventanarecibo()), prueba);
    QVERIFY(accion(v, "Escala de prueba")->isChecked());
    v.menuescalas()->hide();
}

void PruebaEscala::archivorotonocambianada() {
    ingreso v;
    abrir(v);
    const QString rota = datos_.filePath("rota.toml");
    std::ofstream(rota.toStdString()) << "nombre = \"Escala rota\"\nvigente_desde = 2026-01-01\n";
    abrirarchivo(v, rota);
    auto* aviso = v.findChild<QMessageBox*>("avisodato");
    QVERIFY(aviso && aviso->isVisible());
    QCOMPARE(aviso->windowTitle(), QString::fromUtf8("Escala no válida"));
    QVERIFY2(aviso->text().contains(rota) && aviso->text().contains("falta este dato"), qPrintable(aviso->text()));
    QCOMPARE(texto(&v, "escalaenuso"), referencia);
    QVERIFY(!QFile::exists(datos_.filePath("simulador-haberes/escalas/rota.toml")));
}

// A good file is used at once and copied into the user's folder, where the
// menu offers it next time.
void PruebaEscala::archivobuenoseusaysegurada() {
    ingreso v;
    abrir(v);
    abrirarchivo(v, HABERES_ESCALA_PRUEBA);
    QCOMPARE(texto(&v, "escalaenuso"), amano(prueba));
    QVERIFY(QFile::exists(datos_.filePath("simulador-haberes/escalas/escala-prueba.toml")));
    QAction* ofrecida = accion(v, "Escala de prueba");
    QVERIFY(ofrecida && ofrecida->isChecked());
    accion(v, "Escala de referencia")->trigger();
    v.menuescalas()->hide();
    QCOMPARE(texto(&v, "escalaenuso"), amano(referencia));
}

// Broken files among the installed scales are not offered. The teacher is
// told over the window, once it is on the screen (the scales are found
// before it opens), which they are, where and what to do: the first few
// reasons, the rest counted, in a notice no taller than the screen whose list
// scrolls when even those do not fit.
void PruebaEscala::escalasinstaladasrotasseavisan() {
    using pantallas::avisoescalas;
    const std::string carpeta = "/tmp/" + std::string(2000, 'c');
    const int cuantas = avisoescalas::mostrados + 3;
    haberes::escalasencontradas instaladas;
    for (int i = 1; i <= cuantas; ++i)
        instaladas.errores.push_back("El archivo de escala «" + carpeta + "/rota-" + std::to_string(i) +
                                     ".toml» (línea 3, clave «familia.conyuge»): no puede ser negativo; dice -15.");
    instaladas.carpetasconerrores.push_back(carpeta);
    ingreso v;
    v.ponerescalas(instaladas, haberes::escalaincluida());
    QVERIFY(!v.findChild<QDialog*>("avisoescalas"));
    v.abrir();
    QVERIFY(QTest::qWaitForWindowExposed(&v));
    auto* aviso = v.findChild<QDialog*>("avisoescalas");
    QVERIFY(aviso && QTest::qWaitForWindowExposed(aviso));
    QCOMPARE(aviso->windowTitle(), QString::fromUtf8("Escala no válida"));
    const auto textode = [aviso](const char* nombre) { return de<QTextEdit>(aviso, nombre)->toPlainText(); };
    const QString encabezado = textode("encabezado");
    QVERIFY2(encabezado.contains(QString::fromStdString("carpeta «" + carpeta + "»")) &&
                 encabezado.contains(QString::number(cuantas)) && encabezado.contains("Escala de referencia"),
             qPrintable(encabezado));
    const QString lista = textode("lista");
    for (int i = 1; i <= cuantas; ++i)
        QVERIFY2(lista.contains(QString::fromUtf8("/rota-%1.toml»").arg(i)) == (i <= avisoescalas::mostrados),
                 qPrintable(QString::number(i)));
    QVERIFY2(textode("resto").contains(QString::fromUtf8("y %1 archivos más").arg(cuantas - avisoescalas::mostrados)),
             qPrintable(textode("resto")));
    QVERIFY(aviso->screen()->availableGeometry().contains(aviso->frameGeometry()));
    QVERIFY(de<QTextEdit>(aviso, "lista")->verticalScrollBar()->maximum() > 0);
    QCOMPARE(texto(&v, "escalaenuso"), referencia);
    QVERIFY(!accion(v, "Escala rota"));
    v.menuescalas()->hide();
    pulsar(aviso, "Aceptar");
    QVERIFY(!aviso->isVisible());
}

// Scales of January and July 2026 installed (the test scale's values under
// two names and dates): the month control chooses among them and the built-in
// one, says when a change of month changes the scale, and the receipt names
// the month; a scale chosen by hand stays whatever the month.
void PruebaEscala::cadamesconsuescala() {
    haberes::escalasencontradas instaladas;
    for (const auto& [nombre, fecha] : {std::pair{"Escala de enero", "2026-01-01"}, {"Escala de julio", "2026-07-01"}}) {
        haberes::escalasalarial e = ejemplos::escaladeprueba();
        e.nombre = nombre;
        e.vigentedesde = fecha;
        instaladas.escalas.push_back({std::string(nombre) + ".toml", e});
    }
    ingreso v;
    abrir(v);
    capturador recibos(v);
    v.ponerescalas(instaladas, haberes::escalaincluida());
    auto* mes = de<QDateEdit>(&v, "periodo");
    QCOMPARE(mes->date(), QDate(QDate::currentDate().year(), QDate::currentDate().month(), 1));
    const struct {
        QDate mes;
        const char* escala;
        const char* rotulo;
    } casos[] = {
        {QDate(2026, 3, 1), "Escala de enero", "Período: marzo de 2026"},
        {QDate(2026, 9, 1), "Escala de julio", "Período: septiembre de 2026"},
        {QDate(2025, 12, 1), "Escala de referencia", "Período: diciembre de 2025"},
    };
    for (const auto& c : casos) {
        mes->setDate(c.mes);
        QVERIFY2(texto(&v, "escalaenuso").contains(c.escala), qPrintable(texto(&v, "escalaenuso")));
        auto* aviso = v.findChild<QMessageBox*>("avisodato");
        QVERIFY(aviso && aviso->isVisible());
        QCOMPARE(aviso->windowTitle(), QString::fromUtf8("Escala del período"));
        QVERIFY2(aviso->text().contains(c.escala), qPrintable(aviso->text()));
        aviso->hide();
        entrar(v, ejemplos::cargo604());
        QVERIFY(recibos.ultimo);
        QVERIFY(QString::fromStdString(recibos.ultimo->escala).startsWith(c.escala));
        QCOMPARE(de<QLabel>(ventanarecibo(), "periodo")->text(), QString::fromUtf8(c.rotulo));
    }
    // A month of the same scale says nothing.
    mes->setDate(QDate(2025, 11, 1));
    QVERIFY(!v.findChild<QMessageBox*>("avisodato")->isVisible());
    // Chosen by hand, the scale holds for its month only, and the window says
    // it was chosen by hand; another month chooses its own again.
    accion(v, "Escala de julio")->trigger();
    v.menuescalas()->hide();
    QCOMPARE(texto(&v, "escalaenuso"), QString::fromUtf8("Escala elegida a mano: Escala de julio (vigente desde 2026-07-01)"));
    mes->setDate(QDate(2026, 3, 1));
    QCOMPARE(texto(&v, "escalaenuso"), QString::fromUtf8("Escala: Escala de enero (vigente desde 2026-01-01)"));
    v.findChild<QMessageBox*>("avisodato")->hide();
    // Chosen by hand in a month whose scale it is, it becomes the month's when the month changes.
    accion(v, "Escala de enero")->trigger();
    v.menuescalas()->hide();
    QVERIFY(texto(&v, "escalaenuso").startsWith("Escala elegida a mano: "));
    mes->setDate(QDate(2026, 4, 1));
    QCOMPARE(texto(&v, "escalaenuso"), QString::fromUtf8("Escala: Escala de enero (vigente desde 2026-01-01)"));
    QVERIFY(!v.findChild<QMessageBox*>("avisodato")->isVisible());
}

// A slip kept in July with July's scale, opened for November, when
// November's is in force: computed on November's, with a notice that names
// both, does not take the keyboard, and offers to compute on July's instead,
// which then shows as chosen by hand.
void PruebaEscala::reciboguardadoconlaescalademesanterior() {
    haberes::escalasencontradas instaladas;
    haberes::escalasalarial julio = ejemplos::escaladeprueba();  // $ 0,6 the point
    julio.nombre = "Escala de julio";
    julio.vigentedesde = "2026-07-01";
    haberes::escalasalarial noviembre = haberes::escalaincluida();  // $ 0,495 the point
    noviembre.nombre = "Escala de noviembre";
    noviembre.vigentedesde = "2026-11-01";
    instaladas.escalas.push_back({"julio.toml", julio});
    instaladas.escalas.push_back({"noviembre.toml", noviembre});
    const QString conjulio = datos_.filePath("noviembre-con-julio.json");
    haberes::datosdocente d = ejemplos::cargo604().datos;
    d.periodo = "2026-11";
    haberes::guardararchivorecibo(conjulio.toStdString(), {d, {}, haberes::nombrecompleto(julio)});
    const QString sinescala = datos_.filePath("noviembre-sin-escala.json");
    haberes::guardararchivorecibo(sinescala.toStdString(), {d, {}, ""});

    ingreso v;
    abrir(v);
    capturador recibos(v);
    v.ponerescalas(instaladas, haberes::escalaincluida());
    // Chosen by hand before: the slip's month chooses all the same.
    accion(v, "Escala de julio")->trigger();
    v.menuescalas()->hide();
    const auto abrirdatos = [&v](const QString& archivo) {
        pulsar(&v, "abrirdatos");
        auto* dialogo = v.findChild<QFileDialog*>("abrirdatos");
        QVERIFY(dialogo && dialogo->isVisible());
        emit dialogo->fileSelected(archivo);
        dialogo->close();
        QApplication::processEvents();
    };
    de(&v, "Docente")->setFocus();
    abrirdatos(conjulio);
    QCOMPARE(texto(&v, "escalaenuso"), QString::fromUtf8("Escala: Escala de noviembre (vigente desde 2026-11-01)"));
    QCOMPARE(de<QDateEdit>(&v, "periodo")->date(), QDate(2026, 11, 1));
    auto* aviso = v.findChild<QMessageBox*>("escalaguardada");
    QVERIFY(aviso && aviso->isVisible());
    QCOMPARE(aviso->text(), QString::fromUtf8("Este recibo se guardó con la escala «Escala de julio (vigente desde "
                                              "2026-07-01)»; para noviembre de 2026 rige «Escala de noviembre "
                                              "(vigente desde 2026-11-01)», y se calcula con ella."));
    QVERIFY(!v.findChild<QMessageBox*>("avisodato") || !v.findChild<QMessageBox*>("avisodato")->isVisible());
    pulsar(&v, "Command1");
    QVERIFY(recibos.ultimo);
    QCOMPARE(QString::fromStdString(recibos.ultimo->renglones[0].haber.value()), QString("$1557,27"));  // 3146 × 0,495
    QCOMPARE(textoescala(ventanarecibo()), QString::fromUtf8("Escala: Escala de noviembre (vigente desde 2026-11-01)"));

    auto* usar = de<QPushButton>(aviso, "usarguardada");
    QCOMPARE(usar->text(), QString::fromUtf8("Calcular con «Escala de julio (vigente desde 2026-07-01)»"));
    pulsar(usar);
    QCOMPARE(texto(&v, "escalaenuso"),
             QString::fromUtf8("Escala elegida a mano: Escala de julio (vigente desde 2026-07-01)"));
    QCOMPARE(QString::fromStdString(recibos.ultimo->renglones[0].haber.value()), QString("$1887,6"));  // 3146 × 0,6
    QCOMPARE(textoescala(ventanarecibo()), QString::fromUtf8("Escala: Escala de julio (vigente desde 2026-07-01)"));

    // Next month, the month chooses again.
    de<QDateEdit>(&v, "periodo")->setDate(QDate(2026, 12, 1));
    QCOMPARE(texto(&v, "escalaenuso"), QString::fromUtf8("Escala: Escala de noviembre (vigente desde 2026-11-01)"));

    // A slip that names no scale is computed on its month's, without a notice.
    if (auto* viejo = v.findChild<QMessageBox*>("escalaguardada")) viejo->close();
    de<QDateEdit>(&v, "periodo")->setDate(QDate(2026, 11, 1));
    QApplication::processEvents();
    accion(v, "Escala de julio")->trigger();
    v.menuescalas()->hide();
    abrirdatos(sinescala);
    QCOMPARE(texto(&v, "escalaenuso"), QString::fromUtf8("Escala: Escala de noviembre (vigente desde 2026-11-01)"));
    auto* otro = v.findChild<QMessageBox*>("escalaguardada");
    QVERIFY(!otro || !otro->isVisible());
}

// A file of a scale already installed: with the same values it is said to be
// there; with other values the teacher is asked, and "Reemplazar" puts it in
// place of the installed one, so the menu never offers two of one name.
void PruebaEscala::mismonombreyfechasepregunta() {
    ingreso v;
    abrir(v);
    abrirarchivo(v, HABERES_ESCALA_PRUEBA);
    QCOMPARE(texto(&v, "escalaenuso"), amano(prueba));
    abrirarchivo(v, HABERES_ESCALA_PRUEBA);
    auto* aviso = v.findChild<QMessageBox*>("avisodato");
    QVERIFY(aviso && aviso->isVisible());
    QCOMPARE(aviso->windowTitle(), QString::fromUtf8("Escala ya instalada"));
    aviso->hide();

    std::ifstream original(HABERES_ESCALA_PRUEBA);
    std::string contenido((std::istreambuf_iterator<char>(original)), std::istreambuf_iterator<char>());
    contenido.replace(contenido.find("valor_punto = 0.6"), 17, "valor_punto = 0.7");
    const QString corregida = datos_.filePath("corregida.toml");
    std::ofstream(corregida.toStdString()) << contenido;
    abrirarchivo(v, corregida);
    auto* pregunta = v.findChild<QMessageBox*>("reemplazarescala");
    QVERIFY(pregunta && pregunta->isVisible());
    QVERIFY2(pregunta->text().contains("Escala de prueba"), qPrintable(pregunta->text()));
    for (QAbstractButton* b : pregunta->buttons())
        if (b->text() == "Reemplazar") b->click();
    QApplication::processEvents();
    int ofrecidas = 0;
    pulsar(&v, "elegirescala");
    for (QAction* a : v.menuescalas()->actions()) ofrecidas += a->text().startsWith("Escala de prueba") ? 1 : 0;
    v.menuescalas()->hide();
    QCOMPARE(ofrecidas, 1);
    capturador recibos(v);
    entrar(v, ejemplos::cargo604());
    QVERIFY(recibos.ultimo);
    QCOMPARE(QString::fromStdString(recibos.ultimo->renglones[0].haber.value()), QString("$2202,2"));  // 3146 × 0,7
}

// "Comparar con otra escala…" from the receipt: every row of the receipt and
// the three totals, each on both scales with the difference; the other scale
// is one of the history (here the test scale installed by the tests above).
void PruebaEscala::compararconotraescala() {
    ingreso v;
    abrir(v);
    capturador recibos(v);
    entrar(v, ejemplos::cargo604());
    QVERIFY(recibos.ultimo);
    pulsar(ventanarecibo(), "CompararEscala");
    auto* otra = ventanarecibo()->findChild<QWidget*>("otraescala");
    QVERIFY(otra && QTest::qWaitForWindowExposed(otra));
    QVERIFY(otra->windowTitle().contains(QString::fromStdString(haberes::rotuloperiodo(haberes::periododehoy()))));
    auto* elegida = de<QComboBox>(otra, "otra");
    QVERIFY2(elegida->currentText().startsWith("Escala de prueba"), qPrintable(elegida->currentText()));
    auto* tabla = de<QTableWidget>(otra, "tablaotraescala");
    // Rows only the other receipt shows come after the receipt's own.
    QVERIFY(tabla->rowCount() >= recibos.ultimo->usados + int(std::size(haberes::totalesrecibo)));
    for (int i = 0; i < recibos.ultimo->usados; ++i)
        QCOMPARE(tabla->item(i, 0)->text(), QString::fromStdString(recibos.ultimo->renglones[i].cod));
    const int liquido = tabla->rowCount() - 1;
    QCOMPARE(tabla->item(liquido, 2)->text(), QString::fromStdString(ejemplos::cargo604().liquido));
    QVERIFY(!tabla->item(liquido, 4)->text().isEmpty() && tabla->item(liquido, 4)->text() != "$ 0");
    QVERIFY(!tabla->item(0, 3)->toolTip().isEmpty());
}

QTEST_MAIN(PruebaEscala)
// A scale file of a later format, opened or installed, is used; the teacher
// is told which of its keys this program does not know.
void PruebaEscala::escaladeunformatomasnuevoseusaconaviso() {
    const QString archivo = QString::fromUtf8(HABERES_FORMATONUEVO_ESCALAS "/escala-referencia.toml");
    {
        ingreso v;
        abrir(v);
        abrirarchivo(v, archivo);
        auto* aviso = v.findChild<QMessageBox*>("avisodato");
        QVERIFY(aviso && aviso->isVisible());
        QCOMPARE(aviso->windowTitle(), QString::fromUtf8("Escala de un formato más nuevo"));
        QVERIFY2(aviso->text().contains(QString::fromUtf8("no se usan sus datos «prueba.tope_horas_semanales»")),
                 qPrintable(aviso->text()));
        QCOMPARE(texto(&v, "escalaenuso"), amano(referencia));
        aviso->close();
        QFile::remove(datos_.filePath("simulador-haberes/escalas/escala-referencia.toml"));
    }
    haberes::escalasencontradas instaladas = haberes::buscarescalas({HABERES_FORMATONUEVO_ESCALAS, {}});
    QCOMPARE(instaladas.escalas.size(), std::size_t{1});
    QCOMPARE(instaladas.avisos.size(), std::size_t{1});
    ingreso v;
    v.ponerescalas(instaladas, instaladas.escalas[0].escala);
    v.abrir();
    QVERIFY(QTest::qWaitForWindowExposed(&v));
    auto* aviso = v.findChild<QMessageBox*>("avisodato");
    QTRY_VERIFY(aviso && aviso->isVisible());
    QVERIFY2(aviso->text().contains(QString::fromStdString(instaladas.avisos[0])), qPrintable(aviso->text()));
    QVERIFY(!v.findChild<QDialog*>("avisoescalas"));
    aviso->close();
}

#include "escala_prueba.moc"
