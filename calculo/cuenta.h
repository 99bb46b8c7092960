#pragma once
// The operations the steps of the calculation compute with. Each computes
// from the figures it is given, in their order, and, when the calculation is
// being recorded, notes those figures, the rule and the result in the record
// of its field: an explanation can only ever show the figures that were used.
#include <initializer_list>
#include <span>
#include <string_view>
#include <vector>

#include "liquidacion.h"
#include "registro.h"

namespace haberes {

// Figures, after where they come from.
figura entrada(double valor, unidad medida);
figura de(const escala::parametro& p);                 // written by its value and unit
figura connombre(const escala::parametro& p);          // written after its name as well
figura detabla(double valor, unidad medida);           // a cell or bound of a table of the scale
figura de(const liquidacion& l, campo c);              // an earlier field, written after its name
figura intermedia(std::string_view nombre, importe monto);  // computed by an earlier operation
figura intermedia(std::string_view nombre, double valor);
figura llamada(std::string_view nombre);               // the band or zone that applied, by its name
figura menos(figura f);                                // taken away, in a sum

// How an operation is introduced in the explanation.
struct nota {
    std::string_view titulo = {};  // the intermediate figure the operation computes
    std::string_view motivo = {};  // the rule that applied, a "{}" for each of `datos`
    std::initializer_list<figura> datos = {};
    bool sinceros = false;  // a total: its terms of 0 are left out of the text
};

// The operations of one field. Without a record they only compute.
class cuenta {
public:
    cuenta(registro* traza, campo destino);

    // Each opens an operation and gives its real result, to be rounded by
    // redondear or topar, or kept as a real for a later operation.
    double producto(std::initializer_list<figura> factores, const nota& n = {});
    // (Exact sum of the base × whole percent) / 100, as a real.
    double porcentaje(figura porcentaje, std::initializer_list<figura> base, const nota& n = {});
    // Rate × the exact sum of the base as a real.
    double tasa(figura tasa, std::initializer_list<figura> base, const nota& n = {});
    // The figures added and taken away as reals, in their order.
    double diferencia(std::initializer_list<figura> terminos, const nota& n = {});

    // Each opens an operation with an exact result.
    importe suma(std::span<const figura> terminos, const nota& n = {});
    importe suma(std::initializer_list<figura> terminos, const nota& n = {}) {
        return suma(std::span<const figura>(terminos.begin(), terminos.size()), n);
    }
    importe veces(figura cantidad, figura monto, const nota& n = {});  // monto × a whole cantidad
    importe fijo(importe monto, const nota& n);

    // Closes the last operation opened with a real result.
    importe redondear(double exacto);
    // Below the cap the real rounded; from the cap on, the cap.
    importe topar(double exacto, const escala::parametro& tope);

private:
    void abrir(forma como, std::span<const figura> figuras, const nota& n, double exacto);
    void abrir(forma como, const figura& primera, std::initializer_list<figura> resto, const nota& n,
               double exacto);

    std::vector<operacion>* operaciones_;
};

}  // namespace haberes
