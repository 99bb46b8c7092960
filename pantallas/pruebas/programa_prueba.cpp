// The program's start: the command line answered on the terminal, without a
// window and without a display, and the icon its windows carry.
#include <QProcess>
#include <QProcessEnvironment>

#include "ayudas.h"
#include "icono.h"

namespace {

// The built simulator run with no display at all: had it opened a window, it
// would stop for want of one.
struct corrida {
    int estado = -1;
    bool terminonormal = false;
    QString salida, errores;
};

corrida correr(const QStringList& argumentos, const QString& archivosalida = {}) {
    QProcess proceso;
    QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) entorno.remove(variable);
    proceso.setProcessEnvironment(entorno);
    if (!archivosalida.isEmpty()) proceso.setStandardOutputFile(archivosalida);
    proceso.start(QStringLiteral(SIMULADOR_HABERES), argumentos);
    corrida hecha;
    if (!proceso.waitForFinished(30000)) {
        proceso.kill();
        proceso.waitForFinished();
        return hecha;
    }
    hecha.terminonormal = proceso.exitStatus() == QProcess::NormalExit;
    hecha.estado = proceso.exitCode();
    hecha.salida = QString::fromUtf8(proceso.readAllStandardOutput());
    hecha.errores = QString::fromUtf8(proceso.readAllStandardError());
    return hecha;
}

}  // namespace

class programa : public QObject {
    Q_OBJECT

private slots:
    void lineaDeOrdenes_data() {
        QTest::addColumn<QStringList>("argumentos");
        QTest::addColumn<int>("estado");
        QTest::addColumn<QString>("ensalida");  // what the standard output starts with
        QTest::addColumn<QString>("enerrores");  // what the standard error holds

        const QString uso = QStringLiteral("Uso: simulador-haberes");
        const QString version = QStringLiteral("simulador-haberes " VERSION_HABERES "\n");
        QTest::newRow("--help") << QStringList{"--help"} << 0 << uso << QString();
        QTest::newRow("-h") << QStringList{"-h"} << 0 << uso << QString();
        QTest::newRow("--version") << QStringList{"--version"} << 0 << version << QString();
        QTest::newRow("--help tras una opción de Qt con su valor")
            << QStringList{"-style", "fusion", "--help"} << 0 << uso << QString();
        QTest::newRow("opción desconocida") << QStringList{"--otra"} << 2 << QString() << "«--otra»";
        QTest::newRow("opción de una letra desconocida") << QStringList{"-x"} << 2 << QString() << "«-x»";
        QTest::newRow("--help con una opción desconocida")
            << QStringList{"--help", "--otra"} << 2 << QString() << "«--otra»";
        QTest::newRow("argumento de más") << QStringList{"recibo.txt"} << 2 << QString() << "«recibo.txt»";
        QTest::newRow("opción de Qt sin su valor")
            << QStringList{"-platform"} << 2 << QString() << "le falta su valor";
    }

    // Help and version on the standard output with status 0; a wrong command
    // line said on the standard error, with the usage, and status 2.
    void lineaDeOrdenes() {
        QFETCH(QStringList, argumentos);
        QFETCH(int, estado);
        QFETCH(QString, ensalida);
        QFETCH(QString, enerrores);
        const corrida hecha = correr(argumentos);
        QVERIFY2(hecha.terminonormal, qPrintable("no terminó por sí mismo; dijo: " + hecha.errores));
        QVERIFY2(hecha.estado == estado,
                 qPrintable(QString("estado %1, se esperaba %2; dijo: %3").arg(hecha.estado).arg(estado).arg(hecha.errores)));
        if (ensalida.isEmpty()) {
            QCOMPARE(hecha.salida, QString());
            QVERIFY2(hecha.errores.contains(enerrores), qPrintable(hecha.errores));
            QVERIFY2(hecha.errores.contains("Uso: simulador-haberes"), qPrintable(hecha.errores));
        } else {
            QVERIFY2(hecha.salida.startsWith(ensalida), qPrintable(hecha.salida));
            QCOMPARE(hecha.errores, QString());
        }
    }

    // A full disk (or a closed pipe) is not a success.
    void salidaQueNoSePuedeEscribir() {
        for (const QString opcion : {"--help", "--version"}) {
            const corrida hecha = correr({opcion}, QStringLiteral("/dev/full"));
            QVERIFY2(hecha.terminonormal && hecha.estado == 1,
                     qPrintable(QString("%1: estado %2").arg(opcion).arg(hecha.estado)));
            QVERIFY2(hecha.errores.contains("no se pudo escribir la salida"), qPrintable(hecha.errores));
        }
    }

    // The icon drawn from the menu entry's picture at every size a window
    // manager asks for, built into the program, on the data-entry window.
    void ventanasConElIcono() {
        const QIcon icono = pantallas::iconoprograma();
        for (const int lado : {16, 24, 32, 48, 64, 128, 256}) {
            QVERIFY2(icono.availableSizes().contains(QSize(lado, lado)), qPrintable(QString("falta %1×%1").arg(lado)));
            const QImage imagen = icono.pixmap(lado).toImage();
            QVERIFY2(imagen.pixelColor(lado / 2, lado / 2).alpha() > 0,
                     qPrintable(QString("el icono de %1×%1 está vacío en el centro").arg(lado)));
        }
        QApplication::setWindowIcon(icono);
        pantallas::ingreso ventana;
        ayudas::abrir(ventana);
        QVERIFY(!ventana.windowIcon().isNull());
        QCOMPARE(ventana.windowIcon().cacheKey(), icono.cacheKey());
    }
};

QTEST_MAIN(programa)
#include "programa_prueba.moc"
