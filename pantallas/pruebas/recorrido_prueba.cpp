#include <QtTest>
class Prueba : public QObject { Q_OBJECT };
QTEST_MAIN(Prueba)
#include "recorrido_prueba.moc"
