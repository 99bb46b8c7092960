// The yardsticks of bench/arranque: the least a Qt Widgets program does to show
// one empty maximised window. A key press or a click in it shows a second empty
// window, created on first use, to compare with the receipt window. Started as
// `ventana-vacia texto`, the window shows one line of text, so that the cost of
// starting the fonts shows apart.
#include <QApplication>
#include <QLabel>
#include <QWidget>
#include <cstring>
#include <memory>

namespace {

constexpr const char* titulo = "Ventana vacía";
constexpr const char* titulotexto = "Ventana con texto";
constexpr const char* linea = "Una línea de texto";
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
    const bool contexto = argc > 1 && std::strcmp(argv[1], "texto") == 0;
    ventana.setWindowTitle(contexto ? titulotexto : titulo);
    if (contexto) (new QLabel(QString::fromUtf8(linea), &ventana))->move(20, 20);
    ventana.showMaximized();
    return aplicacion.exec();
}
