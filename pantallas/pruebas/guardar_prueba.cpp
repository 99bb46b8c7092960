// The data-entry window's files as a teacher meets them: a file there already
// is replaced only when the teacher says so, a save that fails says why and
// leaves the old file, a pipe named like a slip is refused at once, and a name
// with control characters never reaches the receipt.
#include <sys/stat.h>

#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>

#include "archivorecibo.h"
#include "ayudas.h"

using namespace ayudas;
using pantallas::ingreso;

namespace {

QByteArray contenido(const QString& archivo) {
    QFile f(archivo);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The file dialog answers with the file the teacher chose.
void elegir(ingreso& v, const char* dialogo, const QString& archivo) {
    auto* d = v.findChild<QFileDialog*>(dialogo);
    QVERIFY(d && d->isVisible());
    emit d->fileSelected(archivo);
    d->close();
    QApplication::processEvents();
}

QMessageBox* pregunta(const ingreso& v) { return v.findChild<QMessageBox*>("preguntareemplazar"); }

}  // namespace

class PruebaGuardar : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void preguntaAntesDeReemplazar();
    void tuberiaSeRechazaEnseguida();
    void guardadoFallidoSeTitulaPorLaFalla();
    void preguntaAntesDeAbrirSobreLoNoGuardado();
    void nombreConCaracteresDeControl();
    void reciboDeUnFormatoMasNuevoSeAbreConAviso();

private:
    QTemporaryDir carpeta_;
};

void PruebaGuardar::initTestCase() {
    callarplataforma();
    QVERIFY(carpeta_.isValid());
    qputenv("XDG_DATA_HOME", carpeta_.path().toUtf8());
    qputenv("HOME", carpeta_.path().toUtf8());
}

// "Guardar datos…" into a new name saves at once; over last month's file it
// asks, without blocking, and the default answer keeps the old file byte for
// byte; "Reemplazar" writes the entries shown when the file was chosen.
void PruebaGuardar::preguntaAntesDeReemplazar() {
    ingreso v;
    abrir(v);
    entrar(v, ejemplos::cargo604());
    const QString marzo = carpeta_.filePath("marzo.json");
    pulsar(&v, "guardardatos");
    elegir(v, "guardardatos", marzo);
    QVERIFY(!pregunta(v));
    const QByteArray antes = contenido(marzo);
    QVERIFY(antes.contains("\"Docente\""));

    entrar(v, ejemplos::maslargo());
    for (const char* respuesta : {"cancelar", "tecla Escape", "si"}) {
        pulsar(&v, "guardardatos");
        elegir(v, "guardardatos", marzo);
        QMessageBox* p = pregunta(v);
        QVERIFY2(p && p->isVisible(), respuesta);
        QCOMPARE(p->windowModality(), Qt::NonModal);
        QVERIFY2(p->text().contains("«marzo.json»"), qPrintable(p->text()));
        QCOMPARE(contenido(marzo), antes);
        if (QByteArray(respuesta) == "tecla Escape") QTest::keyClick(p, Qt::Key_Escape);
        else QTest::mouseClick(p->findChild<QPushButton*>(respuesta), Qt::LeftButton);
        QTRY_VERIFY(!pregunta(v));
        if (QByteArray(respuesta) != "si") QCOMPARE(contenido(marzo), antes);
    }
    const haberes::reciboguardado abierto = haberes::leerarchivorecibo(marzo.toStdString(), ejemplos::escala());
    QCOMPARE(abierto.datos.Docente, ejemplos::maslargo().datos.Docente);

    // A folder where nothing can be written: the message says why, and the
    // file there stays as it was.
    if (::geteuid() != 0) {
        const QByteArray ahora = contenido(marzo);
        QVERIFY(QFile::setPermissions(carpeta_.path(), QFile::ReadOwner | QFile::ExeOwner));
        pulsar(&v, "guardardatos");
        elegir(v, "guardardatos", marzo);
        QTest::mouseClick(pregunta(v)->findChild<QPushButton*>("si"), Qt::LeftButton);
        QFile::setPermissions(carpeta_.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        auto* aviso = v.findChild<QMessageBox*>("avisodato");
        QVERIFY(aviso && aviso->isVisible());
        QVERIFY2(aviso->text().contains("no tiene permiso"), qPrintable(aviso->text()));
        QCOMPARE(aviso->windowTitle(), QStringLiteral("No se pudo guardar"));
        QCOMPARE(contenido(marzo), ahora);
        aviso->close();
    }
}

// A pipe named like a slip: "Abrir datos…" says what it is at once instead
// of waiting for a writer, and the entries stay.
void PruebaGuardar::tuberiaSeRechazaEnseguida() {
    ingreso v;
    abrir(v);
    entrar(v, ejemplos::cargo604());
    const QString tuberia = carpeta_.filePath("abril.json");
    QCOMPARE(::mkfifo(QFile::encodeName(tuberia).constData(), 0644), 0);
    pulsar(&v, "abrirdatos");
    elegir(v, "abrirdatos", tuberia);
    auto* aviso = v.findChild<QMessageBox*>("avisodato");
    QVERIFY(aviso && aviso->isVisible());
    QVERIFY2(aviso->text().contains(QString::fromUtf8("tubería")), qPrintable(aviso->text()));
    QCOMPARE(aviso->windowTitle(), QStringLiteral("No se pudo abrir"));
    QCOMPARE(texto(&v, "Docente"), QString::fromStdString(ejemplos::cargo604().datos.Docente));
    aviso->close();
}

// A save that fails is titled by the failure, for root too: a folder that is
// not there cannot be written into by anyone.
void PruebaGuardar::guardadoFallidoSeTitulaPorLaFalla() {
    ingreso v;
    abrir(v);
    entrar(v, ejemplos::cargo604());
    const QString perdido = carpeta_.filePath("no-existe/junio.json");
    pulsar(&v, "guardardatos");
    elegir(v, "guardardatos", perdido);
    auto* aviso = v.findChild<QMessageBox*>("avisodato");
    QVERIFY(aviso && aviso->isVisible());
    QCOMPARE(aviso->windowTitle(), QStringLiteral("No se pudo guardar"));
    QVERIFY2(aviso->text().contains(QStringLiteral("junio.json")), qPrintable(aviso->text()));
    QVERIFY(!QFile::exists(perdido));
    aviso->close();
}

// "Abrir datos…" over entries just saved or opened opens at once; over
// entries changed since, it asks without blocking, and the default answer
// keeps what the teacher typed.
void PruebaGuardar::preguntaAntesDeAbrirSobreLoNoGuardado() {
    ingreso v;
    abrir(v);
    entrar(v, ejemplos::cargo604());
    const QString mayo = carpeta_.filePath("mayo.json");
    pulsar(&v, "guardardatos");
    elegir(v, "guardardatos", mayo);
    pulsar(&v, "abrirdatos");
    elegir(v, "abrirdatos", mayo);
    QVERIFY(!v.findChild<QMessageBox*>("preguntaabrir"));

    const QString cargo = QString::fromStdString(ejemplos::cargo604().datos.Docente);
    const QString tecleado = QString::fromStdString(ejemplos::maslargo().datos.Docente);
    entrar(v, ejemplos::maslargo());
    for (const char* respuesta : {"cancelar", "si"}) {
        pulsar(&v, "abrirdatos");
        elegir(v, "abrirdatos", mayo);
        auto* p = v.findChild<QMessageBox*>("preguntaabrir");
        QVERIFY2(p && p->isVisible(), respuesta);
        QCOMPARE(p->windowModality(), Qt::NonModal);
        QVERIFY2(p->text().contains("«mayo.json»"), qPrintable(p->text()));
        QCOMPARE(texto(&v, "Docente"), tecleado);
        QTest::mouseClick(p->findChild<QPushButton*>(respuesta), Qt::LeftButton);
        QTRY_VERIFY(!v.findChild<QMessageBox*>("preguntaabrir"));
        QCOMPARE(texto(&v, "Docente"), QByteArray(respuesta) == "si" ? cargo : tecleado);
    }
}

// A name with a line break, an escape, a tab or a mark that turns the text
// around is refused at "Calcular" with the character named; the receipt,
// whose labels show text as written, never gets it.
void PruebaGuardar::nombreConCaracteresDeControl() {
    ingreso v;
    abrir(v);
    entrar(v, ejemplos::cargo604());
    const QString anterior = texto(ventanarecibo(), "docente");
    const struct {
        const char* nombre;
        const char* dice;
    } casos[] = {
        {"Pérez\nAna", "un salto de línea"},
        {"\x1B[31mPérez", "U+001B"},
        {"Pérez\tAna", "una tabulación"},
        {"Pérez \u202E2026", "U+202E"},
    };
    for (const auto& c : casos) {
        de<QLineEdit>(&v, "Docente")->setText(QString::fromUtf8(c.nombre));
        pulsar(&v, "Command1");
        auto* aviso = v.findChild<QMessageBox*>("avisodato");
        QVERIFY2(aviso && aviso->isVisible(), c.dice);
        QVERIFY2(aviso->text().contains(QString::fromUtf8("«Apellido y nombre» tiene")), qPrintable(aviso->text()));
        QVERIFY2(aviso->text().contains(QString::fromUtf8(c.dice)), qPrintable(aviso->text()));
        QCOMPARE(texto(ventanarecibo(), "docente"), anterior);
        aviso->close();
    }
    const QString marcas = "<b>Pérez</b> & <i>Ana</i>";
    de<QLineEdit>(&v, "Docente")->setText(marcas);
    pulsar(&v, "Command1");
    auto* docente = de<QLabel>(ventanarecibo(), "docente");
    QCOMPARE(docente->textFormat(), Qt::PlainText);
    QVERIFY2(docente->text().contains(marcas), qPrintable(docente->text()));
}

// A slip file a later release saved opens, and the teacher is told which of
// its fields this program does not know.
void PruebaGuardar::reciboDeUnFormatoMasNuevoSeAbreConAviso() {
    ingreso v;
    abrir(v);
    pulsar(&v, "abrirdatos");
    elegir(v, "abrirdatos", QString::fromUtf8(HABERES_FORMATONUEVO_RECIBOS "/recibo-escuela.json"));
    QCOMPARE(texto(&v, "Docente"), QString::fromStdString(ejemplos::cargo604().datos.Docente));
    auto* aviso = v.findChild<QMessageBox*>("avisodato");
    QVERIFY(aviso && aviso->isVisible());
    QVERIFY2(aviso->text().contains(QString::fromUtf8("no se usa su campo «Escuela»")), qPrintable(aviso->text()));
    aviso->close();
}

QTEST_MAIN(PruebaGuardar)
#include "guardar_prueba.moc"
