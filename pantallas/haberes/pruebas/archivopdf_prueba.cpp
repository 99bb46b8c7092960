// Saving the receipt's PDF: the whole file or nothing, and the reason of a
// failure in Spanish. The full and read-only disks are small file systems
// mounted for the test, so those cases need root (skipped otherwise).
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include "archivopdf.h"

namespace {

// Large enough not to fit on the full disk below.
const QByteArray pdfgrande = QByteArray("%PDF-1.4\n") + QByteArray(512 * 1024, 'x');
const QByteArray viejo = "el recibo guardado antes";

bool montar(const QString& carpeta, const QString& opciones) {
    QDir().mkpath(carpeta);
    return QProcess::execute("mount", {"-t", "tmpfs", "-o", opciones, "tmpfs", carpeta}) == 0;
}

void desmontar(const QString& carpeta) { QProcess::execute("umount", {carpeta}); }

QByteArray leer(const QString& ruta) {
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

class PruebaArchivoPdf : public QObject {
    Q_OBJECT

    QTemporaryDir carpeta;

private slots:
    void guardaElArchivoEntero() {
        const QString ruta = carpeta.filePath("recibo.pdf");
        QFile::remove(ruta);
        const auto motivo = archivopdf::guardar(ruta, pdfgrande);
        QVERIFY2(!motivo, qPrintable(motivo.value_or(QString())));
        QCOMPARE(leer(ruta), pdfgrande);
        QCOMPARE(QDir(carpeta.path()).entryList(QDir::Files), QStringList{"recibo.pdf"});
    }

    // Each failure: its reason, no partial file, a file saved before left as it was.
    void falla_data() {
        QTest::addColumn<QString>("opciones");  // mount options, or empty for none
        QTest::addColumn<bool>("comootro");     // tried as an ordinary user
        QTest::addColumn<QString>("motivo");
        QTest::newRow("carpeta que no existe") << QString() << false << "la carpeta no existe";
        QTest::newRow("disco lleno") << "size=64k" << false << "el disco está lleno";
        QTest::newRow("disco de solo lectura") << "ro,size=1m" << false
                                               << "la carpeta está en un disco de solo lectura";
        QTest::newRow("carpeta ajena") << QString() << true << "no hay permiso para escribir en esa carpeta";
    }

    void falla() {
        QFETCH(QString, opciones);
        QFETCH(bool, comootro);
        QFETCH(QString, motivo);
        const QString donde = carpeta.filePath(QTest::currentDataTag());
        QString ruta = donde + "/recibo.pdf";
        if (!opciones.isEmpty()) {
            if (geteuid() != 0) QSKIP("montar un disco de prueba requiere root");
            QVERIFY(montar(donde, opciones.startsWith("ro") ? "size=1m" : opciones));
            {
                QFile antes(ruta);
                QVERIFY(antes.open(QIODevice::WriteOnly) && antes.write(viejo) == viejo.size());
            }
            if (opciones.startsWith("ro"))
                QCOMPARE(QProcess::execute("mount", {"-o", "remount," + opciones, donde}), 0);
        } else if (comootro) {
            QVERIFY(QDir().mkpath(donde));
            // Others may go through the test's folder, and not write in this one.
            constexpr auto leeryentrar = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup |
                                         QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;
            QVERIFY(QFile::setPermissions(donde, leeryentrar));
            QVERIFY(QFile::setPermissions(carpeta.path(), leeryentrar | QFile::WriteOwner));
        } else {
            ruta = donde + "/no-existe/recibo.pdf";
        }
        const auto limpiar = qScopeGuard([&] {
            if (!opciones.isEmpty()) desmontar(donde);
        });

        // Root may write anywhere: the folder of someone else is tried as nobody.
        const bool cambiar = comootro && geteuid() == 0;
        if (cambiar) QCOMPARE(seteuid(65534), 0);
        const auto obtenido = archivopdf::guardar(ruta, pdfgrande);
        if (cambiar) QCOMPARE(seteuid(0), 0);

        QVERIFY2(obtenido, "se informó como guardado");
        QCOMPARE(*obtenido, motivo);
        QStringList quedan = QDir(QFileInfo(ruta).path()).entryList(QDir::Files | QDir::Hidden);
        if (!opciones.isEmpty()) {
            QCOMPARE(quedan, QStringList{"recibo.pdf"});
            QCOMPARE(leer(ruta), viejo);
        } else {
            QCOMPARE(quedan, QStringList());
        }
    }
};

QTEST_GUILESS_MAIN(PruebaArchivoPdf)
#include "archivopdf_prueba.moc"
