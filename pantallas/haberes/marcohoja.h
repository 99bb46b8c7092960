#pragma once
// The sheet's frame: an etched border with its caption set into the top line,
// over the frame's own background colour.
#include <QString>
#include <QWidget>

class MarcoHoja : public QWidget {
    Q_OBJECT
public:
    MarcoHoja(const QString& titulo, QWidget* padre);
    QString titulo() const { return texto; }

protected:
    void paintEvent(QPaintEvent* evento) override;

private:
    QString texto;
};
