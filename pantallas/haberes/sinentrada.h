#pragma once
// While the program's thread is held (printing), no click, key or window close
// reaches any window of the program, and none is left queued for afterwards;
// the pointer shows the busy cursor.
#include <QObject>

class sinentrada : public QObject {
public:
    sinentrada();
    // Lets the input that arrived meanwhile reach this filter, where it is
    // dropped, before the windows take input again.
    ~sinentrada() override;
    sinentrada(const sinentrada&) = delete;
    sinentrada& operator=(const sinentrada&) = delete;

protected:
    bool eventFilter(QObject* destino, QEvent* evento) override;
};
