// The yardstick of bench/arranque: the least a Qt Widgets program does to show
// one empty maximised window. A key press or a click in it shows a second empty
// window, created on first use, to compare with the receipt window.
#include <QApplication>
#include <QWidget>
#include <memory>

namespace {

constexpr const char* titulo = "Ventana vacía";
constexpr const char* titulosegunda = "Segunda ventana";
constexpr int anchosegunda = 800;
constexpr int altosegunda = 600;

class ventanavacia : public QWidget {
protected:
    void keyPressEvent(QKeyEvent*) override { alPulsar(); }
    void mousePressEvent(QMouseEvent*) override { alPulsar(); }

private:
    void alPulsar() {
        if (!segunda_) {
            segunda_ = std::make_unique<QWidget>();
            segunda_->setWindowTitle(titulosegunda);
            segunda_->resize(anchosegunda, altosegunda);
        }
        segunda_->show();
        segunda_->raise();
    }

    std::unique_ptr<QWidget> segunda_;
};

}  // namespace

int main(int argc, char* argv[]) {
    QApplication aplicacion(argc, argv);
    ventanavacia ventana;
    ventana.setWindowTitle(titulo);
    ventana.showMaximized();
    return aplicacion.exec();
}
