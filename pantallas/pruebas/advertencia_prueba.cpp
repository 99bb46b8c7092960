// The position dialog opened from the data-entry window's "Cargo" and driven
// by clicks and keys: lookup by code, choice by name, "Listo" and "Salir sin
// datos" with their effects on the data-entry window.
#include <QPushButton>
#include <QSignalSpy>

#include "ayudas.h"
#include "catalogo.h"

using namespace ayudas;
using pantallas::advertencia;
using pantallas::ingreso;

namespace {

// What the dialog shows: name, four point boxes and whether "Listo" is enabled.
struct muestra {
    QString nombre, punbas, proljor, jorcom, tardif;
    bool listo;
};

QString describir(const muestra& m) {
    return QString("nombre «%1» puntos «%2» «%3» «%4» «%5» Listo %6")
        .arg(m.nombre, m.punbas, m.proljor, m.jorcom, m.tardif, m.listo ? "sí" : "no");
}

muestra leer(const advertencia* d) {
    return {texto(d, "cargox"), texto(d, "punbas"), texto(d, "proljor"), texto(d, "jorcom"),
            texto(d, "tardif"), de(d, "Command1")->isEnabled()};
}

void comparar(const advertencia* d, const muestra& esperado, const QString& caso) {
    const QString visto = describir(leer(d));
    QVERIFY2(visto == describir(esperado),
             qPrintable(caso + ": se ve " + visto + ", se esperaba " + describir(esperado)));
}

const muestra ninguna = {"", "", "", "", "", false};

// The place of a position in the list is its catalogue index.
int indicede(const char* codigo) {
    const int indice = haberes::buscarcodigo(codigo);
    if (indice < 0) qFatal("el catálogo no tiene el código %s", codigo);
    return indice;
}

QString nombrede(int indice) {
    return QString::fromUtf8(haberes::catalogocargos[static_cast<std::size_t>(indice)].cargox);
}

}  // namespace

class PruebaAdvertencia : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { callarplataforma(); }
    void cleanup() { delete ventanarecibo(); }
    void primeraapertura();
    void codigoescrito();
    void digitoadigito();
    void clicvaciaelcodigo();
    void eleccionporclic_data();
    void eleccionporclic();
    void eleccionporflechas();
    void nombreescrito();
    void nombreescritoalterminar_data();
    void nombreescritoalterminar();
    void listo();
    void listoalaprimeraapertura();
    void salirsindatos();
    void teclas();
    void calculoleeeldialogo();

private:
    advertencia* abrirdialogo(ingreso& v) {
        pulsar(&v, "cargo");
        return v.findChild<advertencia*>("advertencia");
    }
};

void PruebaAdvertencia::primeraapertura() {
    ingreso v;
    abrir(v);
    QVERIFY(!v.findChild<advertencia*>());
    advertencia* d = abrirdialogo(v);
    QVERIFY(d && d->isVisible());
    QVERIFY(!d->isModal());
    QCOMPARE(d->windowTitle(), QString("Selección de cargo"));
    const Qt::WindowFlags bordes = d->windowFlags();
    QVERIFY(bordes & Qt::WindowTitleHint);
    for (Qt::WindowType boton : {Qt::WindowSystemMenuHint, Qt::WindowCloseButtonHint,
                                 Qt::WindowMinimizeButtonHint, Qt::WindowMaximizeButtonHint})
        QVERIFY2(!(bordes & boton), "no title-bar buttons");
    // 9735 x 6540 at 1200, 1500, unless that covers "Calcular": then beside it.
    QCOMPARE(d->size(), QSize(649, 436));
    auto* calcular = de(&v, "Command1");
    const QRect tapado(calcular->mapToGlobal(QPoint(0, 0)), calcular->size());
    if (QRect(80, 100, 649, 436).intersects(tapado))
        QVERIFY2(!d->frameGeometry().intersects(tapado), "el diálogo tapa «Calcular»");
    else
        QCOMPARE(d->geometry(), QRect(80, 100, 649, 436));
    QVERIFY(d->minimumSize() != d->maximumSize());
    QCOMPARE(texto(d, "codcargo"), QString("0"));
    comparar(d, {"", "", "", "", "", true}, "al abrir");
    QCOMPARE(QApplication::focusWidget(), de(d, "codcargo"));
    auto* nombres = de<QComboBox>(d, "cargox");
    // Every name of the catalogue, in its order, exactly as listed.
    QCOMPARE(nombres->count(), static_cast<int>(haberes::catalogocargos.size()));
    for (int i = 0; i < nombres->count(); ++i) QCOMPARE(nombres->itemText(i), nombrede(i));
    QVERIFY(de<QLineEdit>(d, "punbas")->isReadOnly());
    QVERIFY(!de<QLineEdit>(d, "proljor")->isReadOnly());
    // Modeless: the data-entry window still takes entries.
    QTest::keyClicks(de(&v, "Docente"), "ROCA");
    QCOMPARE(texto(&v, "Docente"), QString("ROCA"));
}

void PruebaAdvertencia::codigoescrito() {
    ingreso v;
    abrir(v);
    advertencia* d = abrirdialogo(v);
    pulsar(d, "codcargo");
    QTest::keyClicks(de(d, "codcargo"), "999");
    comparar(d, {" ANALISTA PRINC TEC DOC", "3146", "0", "0", "0", true}, "999");
    QCOMPARE(d->seleccion(), indicede("999"));
    QCOMPARE(d->codigocargo(), QString("999"));
    QCOMPARE(d->puntosbasicos(), QString("3146"));
}

// No position shows until the text equals a whole code, and none again as
// soon as one more character makes it longer.
void PruebaAdvertencia::digitoadigito() {
    ingreso v;
    abrir(v);
    advertencia* d = abrirdialogo(v);
    pulsar(d, "codcargo");
    const struct { char digito; muestra esperado; } pasos[] = {
        {'6', ninguna},
        {'4', ninguna},
        {'5', {" ASESOR PEDAG PROYECTO 13", "2329", "0", "0", "0", true}},
        {'1', ninguna},
    };
    QString escrito;
    for (const auto& paso : pasos) {
        escrito += paso.digito;
        QTest::keyClick(de(d, "codcargo"), paso.digito);
        comparar(d, paso.esperado, "tras escribir " + escrito);
        QCOMPARE(texto(d, "codcargo"), escrito);
    }
    QCOMPARE(d->codigocargo(), QString());
    QCOMPARE(d->seleccion(), -1);
}

void PruebaAdvertencia::clicvaciaelcodigo() {
    ingreso v;
    abrir(v);
    advertencia* d = abrirdialogo(v);
    elegirenlista(de<QComboBox>(d, "cargox"), indicede("604"));
    QCOMPARE(texto(d, "codcargo"), QString("604"));
    pulsar(d, "codcargo");
    QCOMPARE(texto(d, "codcargo"), QString());
    comparar(d, ninguna, "clic en el código");
}

void PruebaAdvertencia::eleccionporclic_data() {
    QTest::addColumn<QString>("nombre");
    QTest::addColumn<QString>("codigo");
    QTest::addColumn<QStringList>("puntos");
    QTest::newRow("750, segundo BIBLIOTECARIO") << " BIBLIOTECARIO" << "750" << QStringList{"971", "0", "0", "0"};
    QTest::newRow("996, cuarto BIBLIOTECARIO") << " BIBLIOTECARIO" << "996" << QStringList{"1480", "0", "0", "0"};
    QTest::newRow("822, CELADOR ANEXO ALBERGUE") << " CELADOR ANEXO ALBERGUE" << "822"
                                                 << QStringList{"971", "0", "155", "0"};
    // The ends of the list, whichever positions stand there.
    const auto fila = [](const char* caso, const haberes::itemcargo& c) {
        const auto numero = [](std::int16_t n) { return QString::number(n); };
        QTest::newRow(caso) << QString::fromUtf8(c.cargox) << QString::fromUtf8(c.codigocargo)
                            << QStringList{numero(c.puntosbasicos), numero(c.proljornada), numero(c.jorcompleta),
                                           numero(c.tareadif)};
    };
    fila("el primero de la lista", haberes::catalogocargos.front());
    fila("el último de la lista", haberes::catalogocargos.back());
}

// Two items with the same name are two entries: the list position is the
// catalogue index.
void PruebaAdvertencia::eleccionporclic() {
    QFETCH(QString, nombre);
    QFETCH(QString, codigo);
    QFETCH(QStringList, puntos);
    const int indice = indicede(qPrintable(codigo));
    ingreso v;
    abrir(v);
    advertencia* d = abrirdialogo(v);
    pulsar(d, "codcargo");
    QTest::keyClicks(de(d, "codcargo"), "12");
    QVERIFY(!de(d, "Command1")->isEnabled());
    elegirenlista(de<QComboBox>(d, "cargox"), indice);
    QCOMPARE(texto(d, "codcargo"), codigo);
    QCOMPARE(d->seleccion(), indice);
    QCOMPARE(d->codigocargo(), codigo);
    QCOMPARE(d->puntosbasicos(), puntos[0]);
    comparar(d, {nombre, puntos[0], puntos[1], puntos[2], puntos[3], true}, "elegido " + nombre);
}

// The arrow keys in the name box choose each item reached.
void PruebaAdvertencia::eleccionporflechas() {
    ingreso v;
    abrir(v);
    advertencia* d = abrirdialogo(v);
    pulsar(d, "codcargo");
    QTest::keyClicks(de(d, "codcargo"), "633");  // the first " BIBLIOTECARIO"
    const int desde = indicede("633");
    QVERIFY(desde + 3 < static_cast<int>(haberes::catalogocargos.size()));
    // The entry each key reaches, code and basic points as the dialog shows them.
    const auto llegaa = [d](int indice) {
        const haberes::itemcargo& c = haberes::catalogocargos[static_cast<std::size_t>(indice)];
        QCOMPARE(d->seleccion(), indice);
        QCOMPARE(texto(d, "codcargo"), QString::fromUtf8(c.codigocargo));
        QCOMPARE(texto(d, "punbas"), QString::number(c.puntosbasicos));
        QCOMPARE(texto(d, "cargox"), nombrede(indice));
    };
    QWidget* nombres = de(d, "cargox");
    QTest::keyClick(nombres, Qt::Key_Down);
    llegaa(desde + 1);
    QTest::keyClick(nombres, Qt::Key_Down);
    QTest::keyClick(nombres, Qt::Key_Down);
    llegaa(desde + 3);
    QTest::keyClick(nombres, Qt::Key_Up);
    llegaa(desde + 2);
}

// Typing in the name box changes its text alone; "Listo" hands that text on
// with the code and points of the last lookup.
void PruebaAdvertencia::nombreescrito() {
    ingreso v;
    abrir(v);
    advertencia* d = abrirdialogo(v);
    pulsar(d, "codcargo");
    QTest::keyClicks(de(d, "codcargo"), "604");
    escribir(d, "cargox", "MAESTRA RURAL");
    QCOMPARE(texto(d, "codcargo"), QString("604"));
    QCOMPARE(d->seleccion(), indicede("604"));
    QCOMPARE(texto(d, "punbas"), QString("3146"));
    QVERIFY(de(d, "Command1")->isEnabled());
    escribir(d, "cargox", " BIBLIOTECARIO");  // a name of the list, typed: still no choice
    QCOMPARE(texto(d, "codcargo"), QString("604"));
    escribir(d, "cargox", "MAESTRA RURAL");
    pulsar(d, "Command1");
    QCOMPARE(texto(&v, "cargoselect"), QString("MAESTRA RURAL"));
    QCOMPARE(texto(&v, "codcarval"), QString("604"));
    QCOMPARE(texto(&v, "puncarval"), QString("3146"));
}

// However the editing of the name box ends (Enter, which presses "Listo";
// the focus leaving for "Listo" or for the next box), a typed name that is
// also in the list chooses nothing: the position stays the one chosen, and
// "Listo" hands the name on exactly as typed.
void PruebaAdvertencia::nombreescritoalterminar_data() {
    QTest::addColumn<QString>("nombre");
    QTest::addColumn<QString>("fin");
    QTest::newRow("« PSICOLOGO» y Enter") << " PSICOLOGO" << "Enter";
    QTest::newRow("« PSICOLOGO» y clic en Listo") << " PSICOLOGO" << "clic";
    QTest::newRow("« PSICOPEDAGOGO», dos veces en la lista, y clic en Listo")
        << " PSICOPEDAGOGO" << "clic";
    QTest::newRow("« PSICOLOGO», Tab y clic en Listo") << " PSICOLOGO" << "Tab";
}

void PruebaAdvertencia::nombreescritoalterminar() {
    QFETCH(QString, nombre);
    QFETCH(QString, fin);
    ingreso v;
    abrir(v);
    advertencia* d = abrirdialogo(v);
    pulsar(d, "codcargo");
    QTest::keyClicks(de(d, "codcargo"), "604");
    escribir(d, "cargox", nombre);
    if (fin == "Enter") {
        tecla(Qt::Key_Return);
    } else {
        if (fin == "Tab") tecla(Qt::Key_Tab);
        pulsar(d, "Command1");
    }
    QVERIFY2(!d->isVisible(), "Listo no se pulsó");
    QCOMPARE(d->seleccion(), indicede("604"));
    QCOMPARE(de<QComboBox>(d, "cargox")->currentIndex(), indicede("604"));
    QCOMPARE(d->codigocargo(), QString("604"));
    QCOMPARE(texto(d, "codcargo"), QString("604"));
    QCOMPARE(texto(d, "punbas"), QString("3146"));
    QCOMPARE(texto(&v, "cargoselect"), nombre);
    QCOMPARE(texto(&v, "codcarval"), QString("604"));
    QCOMPARE(texto(&v, "puncarval"), QString("3146"));
}

void PruebaAdvertencia::listo() {
    ingreso v;
    abrir(v);
    advertencia* d = abrirdialogo(v);
    elegirenlista(de<QComboBox>(d, "cargox"), indicede("822"));
    escribir(d, "tardif", "12,5");
    pulsar(d, "Command1");
    QVERIFY(!d->isVisible());
    QVERIFY(v.isActiveWindow());
    QVERIFY(marcado(&v, "cargo"));
    const struct { const char* etiqueta; const char* texto; } valores[] = {
        {"cargoselect", " CELADOR ANEXO ALBERGUE"}, {"codcarval", "822"}, {"puncarval", "971"},
        {"punproljorval", "0"}, {"punjorcomval", "155"}, {"puntardifval", "12,5"}};
    for (const auto& valor : valores) {
        QVERIFY2(seve(&v, valor.etiqueta), valor.etiqueta);
        QCOMPARE(texto(&v, valor.etiqueta), QString(valor.texto));
    }
    for (const char* titulo : {"codcartit", "puncartit", "punproljortit", "punjorcomtit", "puntardiftit"})
        QVERIFY2(seve(&v, titulo), titulo);
    auto* nombre = de<QLabel>(&v, "cargoselect");
    QCOMPARE(nombre->size(), nombre->sizeHint());
    // The receipt window exists now, hidden, holding the position.
    QVERIFY(ventanarecibo());
    QVERIFY(!ventanarecibo()->isVisible());
    // Reopened, the dialog is the same and as it was left.
    pulsar(&v, "cargo");
    QCOMPARE(v.findChildren<advertencia*>().size(), 1);
    QVERIFY(d->isVisible());
    QCOMPARE(texto(d, "codcargo"), QString("822"));
    QCOMPARE(texto(d, "tardif"), QString("12,5"));
}

// "Listo" before any lookup or choice hands on the first "0" and takes the
// "Cargo" option back, so "Calcular" reports that no category is chosen.
void PruebaAdvertencia::listoalaprimeraapertura() {
    ingreso v;
    abrir(v);
    capturador recibos(v);
    advertencia* d = abrirdialogo(v);
    pulsar(d, "Command1");
    QVERIFY(!marcado(&v, "cargo"));
    QVERIFY(seve(&v, "codcarval"));
    QCOMPARE(texto(&v, "codcarval"), QString("0"));
    QCOMPARE(texto(&v, "puncarval"), QString());
    QCOMPARE(texto(&v, "cargoselect"), QString());
    pulsar(&v, "Command1");
    QVERIFY(de(&v, "error")->isVisible());
    QCOMPARE(recibos.cuantos, 0);
}

void PruebaAdvertencia::salirsindatos() {
    ingreso v;
    abrir(v);
    advertencia* d = abrirdialogo(v);
    pulsar(d, "codcargo");
    QTest::keyClicks(de(d, "codcargo"), "822");
    pulsar(d, "Command2");
    QVERIFY(!d->isVisible());
    QVERIFY(!marcado(&v, "cargo"));
    QVERIFY(!seve(&v, "codcarval"));
    QVERIFY(!ventanarecibo());
    QCOMPARE(d->codigocargo(), QString());
    QCOMPARE(d->puntosbasicos(), QString("971"));
    pulsar(&v, "cargo");
    QVERIFY(d->isVisible());
    QCOMPARE(texto(d, "codcargo"), QString("822"));
    comparar(d, {"", "0", "0", "0", "0", true}, "Cargo otra vez tras Salir sin datos");
    QCOMPARE(d->seleccion(), indicede("822"));
}

// Enter presses "Listo" while it is enabled; Esc does nothing.
void PruebaAdvertencia::teclas() {
    ingreso v;
    abrir(v);
    advertencia* d = abrirdialogo(v);
    QVERIFY(d->isActiveWindow());
    tecla(Qt::Key_Escape);
    QVERIFY(d->isVisible());
    pulsar(d, "codcargo");
    QTest::keyClicks(de(d, "codcargo"), "12");
    tecla(Qt::Key_Return);
    QVERIFY(d->isVisible());
    QVERIFY(!seve(&v, "codcarval"));
    QVERIFY2(!v.findChild<QWidget*>("avisodato") && !v.findChild<QWidget*>("error"),
             "Enter in the dialog reached the data-entry window");
    QTest::keyClicks(de(d, "codcargo"), "\b\b604");
    QCOMPARE(texto(d, "codcargo"), QString("604"));
    tecla(Qt::Key_Return);
    QVERIFY(!d->isVisible());
    QCOMPARE(texto(&v, "codcarval"), QString("604"));
    QVERIFY(marcado(&v, "cargo"));
    // Closing from the border is refused: the ways out are the two buttons.
    pulsar(&v, "cargo");
    d->close();
    QVERIFY(d->isVisible());
}

// "Calcular" reads the dialog as it stands, whatever "Listo" handed on.
void PruebaAdvertencia::calculoleeeldialogo() {
    ingreso v;
    abrir(v);
    capturador recibos(v);
    advertencia* d = abrirdialogo(v);
    pulsar(d, "codcargo");
    QTest::keyClicks(de(d, "codcargo"), "822");
    pulsar(d, "Command1");
    pulsar(&v, "Command1");
    QVERIFY(recibos.ultimo);
    QVERIFY2(filas(*recibos.ultimo).contains("052"), qPrintable(filas(*recibos.ultimo)));
    pulsar(&v, "cargo");
    escribir(d, "jorcom", "0");
    pulsar(&v, "Command1");
    QCOMPARE(recibos.cuantos, 2);
    QVERIFY2(!filas(*recibos.ultimo).contains("052"), qPrintable(filas(*recibos.ultimo)));
    QCOMPARE(texto(&v, "punjorcomval"), QString("155"));
}

QTEST_MAIN(PruebaAdvertencia)
#include "advertencia_prueba.moc"
