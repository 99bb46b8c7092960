#include <QtTest>
class Prueba : public QObject { Q_OBJECT };
QTEST_MAIN(Prueba)
#include "advertencia_prueba.moc"
