#pragma once
// Talking to CUPS with a deadline: the default printer, its paper, and a PDF
// job handed to it. No wait on the print service lasts past the deadline, so a
// scheduler that does not answer never freezes the program.
#include <chrono>
#include <memory>
#include <optional>

#include <QByteArray>
#include <QMarginsF>
#include <QPageSize>
#include <QString>

namespace colacups {

// How the exchange with CUPS ended.
enum class resultado {
    hecho,
    sinservicio,   // no scheduler to talk to (or no CUPS library)
    sinrespuesta,  // the scheduler did not answer before the deadline
    sinimpresora,  // the scheduler knows no default printer
    rechazado,     // the printer refused the job
};

// The paper the default printer uses unless told otherwise, and the margins it
// cannot print on, in millimetres.
struct papel {
    QPageSize tamano;
    QMarginsF margenes;
};

class servicio {
public:
    // Every wait from now on ends by `plazo` after this moment.
    explicit servicio(std::chrono::milliseconds plazo);
    ~servicio();
    servicio(const servicio&) = delete;
    servicio& operator=(const servicio&) = delete;

    // Finds the default printer; false when there is none or CUPS failed
    // (then `cual` says why).
    bool buscarpredeterminada();
    // The default printer's default paper, if CUPS tells it.
    std::optional<papel> papelpredeterminado();
    // Hands the PDF to the default printer as one job; false if it was not taken.
    bool enviar(const QByteArray& pdf, const QString& titulo);

    resultado cual() const { return cual_; }
    QString impresora() const { return impresora_; }
    // Why the printer refused, in Spanish for the usual refusals.
    QString porque() const { return porque_; }

private:
    struct datos;
    std::unique_ptr<datos> d;
    resultado cual_ = resultado::hecho;
    QString impresora_;
    QString porque_;
    void fallo(resultado r);
};

}  // namespace colacups
