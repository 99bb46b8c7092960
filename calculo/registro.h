#pragma once
// The record of how each amount of one calculation was obtained: for every
// field, the operations that computed it with every figure they used (entries,
// parameters of the scale, earlier fields), the cap or rule that decided and
// the rounding to an importe. The steps fill it as they compute, only when a
// record is asked for; the explanations are written from it.
#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "campos.h"
#include "escala.h"
#include "importe.h"
#include "unidades.h"

namespace haberes {

enum class origen : std::uint8_t {
    entrada,     // a number the user entered, as read
    parametro,   // a constant of the scale
    campo,       // a field computed by an earlier step
    intermedio,  // a figure an earlier operation of the same step computed
    nombre,      // not a number: the band or zone that applied
};

// One figure an operation used.
struct figura {
    double valor = 0;    // as the operation used it, unless esimporte
    importe monto = {};  // the exact amount, when esimporte
    std::string_view nombre = {};  // written before the figure; for a name, the name itself
    const escala::parametro* parametro = nullptr;
    unidad medida = unidad::ninguna;
    haberes::origen origen = origen::entrada;
    haberes::campo campo = campo::asignacion;  // with origen::campo
    bool esimporte = false;
    bool resta = false;  // subtracted, in a sum
};

enum class forma : std::uint8_t {
    producto,    // the figures multiplied in their order, as reals
    porcentaje,  // the first figure (a percent or rate) of the sum of the others
    suma,        // the figures added, a subtracted one taken away
    fijo,        // an amount the rule in `motivo` chose
};

struct operacion {
    std::string_view titulo;  // the intermediate figure it computes; empty for the field itself
    std::string_view motivo;  // the rule that applied, a "{}" for each figure of datosmotivo
    std::vector<figura> datosmotivo;
    forma como = forma::fijo;
    std::vector<figura> figuras;
    bool sinceros = false;  // terms of 0 are left out of the text
    double exacto = 0;      // the real result, before any rounding
    std::optional<importe> resultado;  // the importe it became; none for a real kept for a later operation
    bool redondeado = false;           // resultado is exacto rounded
    std::optional<figura> tope;        // the cap that took the place of exacto
};

// The real value of a figure as an operation uses it.
inline double real(const figura& f) { return f.esimporte ? f.monto.real() : f.valor; }

struct registro {
    std::array<std::vector<operacion>, cantidadcampos> campos;

    const std::vector<operacion>& de(campo c) const { return campos[static_cast<std::size_t>(c)]; }
    std::vector<operacion>& de(campo c) { return campos[static_cast<std::size_t>(c)]; }
};

}  // namespace haberes
