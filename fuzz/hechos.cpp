/*
 * Builds one teacher's slip facts from fuzzer bytes and renders them as text for failure messages.
 * hechosdesde draws every field in a fixed order, so reordering the calls changes which facts a
 * saved input yields. Numeric entries come from textoazar, which mixes arbitrary bytes with
 * well-formed numbers written with the chosen separator. describir writes back the same fields,
 * quoting and escaping text and listing only the flags that are set.
 */
#include "hechos.h"

#include <cstdint>

#include "escala.h"
#include "leerescala.h"
#include "verificar.h"

namespace {

using namespace haberes;

// One numeric entry: arbitrary bytes, a whole number near the scale's
// thresholds, any 32-bit whole number, or a number with up to five decimals.
std::string textoazar(FuzzedDataProvider& p, char separador) {
    // Picks one of the four shapes; once the bytes run out, FuzzedDataProvider returns the range
    // minimum, so case 0 yields an empty string.
    switch (p.ConsumeIntegralInRange(0, 3)) {
        case 0:
            return p.ConsumeRandomLengthString(24);
        case 1:
            return std::to_string(p.ConsumeIntegralInRange(-100, 3000));
        case 2:
            // Covers the whole 32-bit range, including negatives and values beyond 16 bits.
            return std::to_string(p.ConsumeIntegral<std::int32_t>());
        default: {
            std::string texto = std::to_string(p.ConsumeIntegralInRange(-50, 1000));
            texto += separador;
            // The decimal part loses leading zeros: 7 gives "-3,7", not "-3,00007"; at most 99999
            // yields five decimals.
            texto += std::to_string(p.ConsumeIntegralInRange(0, 99999));
            return texto;
        }
    }
}

}  // namespace

datosdocente hechosdesde(FuzzedDataProvider& p, char separador) {
    datosdocente d;
    // Takes one of the enum's underlying values 0 to 3.
    d.categoria = static_cast<categoria>(p.ConsumeIntegralInRange(0, 3));
    d.Docente = p.ConsumeRandomLengthString(40);
    d.codigocargo = p.ConsumeRandomLengthString(8);
    d.cargox = p.ConsumeRandomLengthString(40);
    d.puntosbasicos = p.ConsumeRandomLengthString(8);
    d.punbas = textoazar(p, separador);
    d.jorcom = textoazar(p, separador);
    d.proljor = textoazar(p, separador);
    d.tardif = textoazar(p, separador);
    d.numerohorasmed = textoazar(p, separador);
    d.numerohorassup = textoazar(p, separador);
    d.numhorascod06 = textoazar(p, separador);
    d.numhorasincen = textoazar(p, separador);
    d.numhorascod113 = textoazar(p, separador);
    // Half the time a band percentage the built-in scale actually has; otherwise any byte, which
    // mostly matches no band.
    d.antig = p.ConsumeBool() ? p.PickValueInArray(escalaincluida().bandas).antig : p.ConsumeIntegral<std::uint8_t>();
    d.porcantig = p.ConsumeRandomLengthString(8);
    // Either a zone within sinzona..ultimazona or any 16-bit value, so both listed and unlisted
    // zones are reached.
    d.zona = p.ConsumeBool() ? static_cast<std::int16_t>(p.ConsumeIntegralInRange(escala::sinzona, escala::ultimazona))
                             : p.ConsumeIntegral<std::int16_t>();
    d.opincentivo = p.ConsumeBool();
    d.transporte = p.ConsumeBool();
    d.cantkm = textoazar(p, separador);
    d.hijos = p.ConsumeBool();
    d.cantidadhijos = textoazar(p, separador);
    d.hijosdisc = p.ConsumeBool();
    d.cantidadhijosdisc = textoazar(p, separador);
    d.conyuge = p.ConsumeBool();
    d.dinasist = textoazar(p, separador);
    // Each entry's marca is a pointer to a bool member; one byte is drawn per entry in the order
    // of escala::descuentos.
    for (const escala::descuento& descuento : escala::descuentos) d.*descuento.marca = p.ConsumeBool();
    return d;
}

// Covers every field hechosdesde fills, so a failing case can be rebuilt by hand.
std::string describir(const datosdocente& d, char separador) {
    const auto campo = [](const char* nombre, const std::string& valor) {
        return std::string(nombre) + "=\"" + escapado(valor) + "\" ";
    };
    const auto marca = [](const char* nombre, bool valor) {
        // Unset flags are left out, so a flag missing from the text means false.
        return valor ? std::string(nombre) + " " : std::string();
    };
    std::string texto = "separador '" + std::string(1, separador) + "' categoria " +
                        std::to_string(static_cast<int>(d.categoria)) + " ";
    texto += campo("Docente", d.Docente) + campo("codigocargo", d.codigocargo) +
             campo("cargox", d.cargox) + campo("puntosbasicos", d.puntosbasicos) +
             campo("punbas", d.punbas) + campo("jorcom", d.jorcom) + campo("proljor", d.proljor) +
             campo("tardif", d.tardif) + campo("numerohorasmed", d.numerohorasmed) +
             campo("numerohorassup", d.numerohorassup) + campo("numhorascod06", d.numhorascod06) +
             campo("numhorasincen", d.numhorasincen) + campo("numhorascod113", d.numhorascod113) +
             "antig=" + std::to_string(d.antig) + " " + campo("porcantig", d.porcantig) +
             "zona=" + std::to_string(d.zona) + " " + campo("cantkm", d.cantkm) +
             campo("cantidadhijos", d.cantidadhijos) +
             campo("cantidadhijosdisc", d.cantidadhijosdisc) + campo("dinasist", d.dinasist);
    texto += marca("opincentivo", d.opincentivo) + marca("transporte", d.transporte) +
             marca("hijos", d.hijos) + marca("hijosdisc", d.hijosdisc) + marca("conyuge", d.conyuge);
    for (const escala::descuento& descuento : escala::descuentos)
        texto += marca(descuento.descripcion.data(), d.*descuento.marca);
    return texto;
}
