#include "escala.h"

#include "importe.h"

namespace haberes::escala {

const nivelhoras& nivel(categoria c) { return c == categoria::horassup ? nivelsuperior : nivelmedio; }

columnaart23 columnade(std::int16_t jorcom, std::int16_t punbas) {
    const parametro& primero = limitesart23.front();
    if (jorcom >= puntosjornadaart23.valor) {
        if (punbas <= primero.valor) return {0, true, nullptr, &primero};
        return {1, true, &primero, nullptr};
    }
    const parametro* desde = nullptr;
    for (std::size_t i = 0; i < limitesart23.size(); ++i) {
        if (punbas <= limitesart23[i].valor) return {2 + static_cast<int>(i), false, desde, &limitesart23[i]};
        desde = &limitesart23[i];
    }
    return {columnasart23 - 1, false, desde, nullptr};
}

const banda* bandade(std::uint8_t antig) {
    for (const banda& b : bandas)
        if (b.antig == antig) return &b;
    return nullptr;
}

std::string listabandas() {
    std::string lista;
    for (std::size_t i = 0; i < bandas.size(); ++i) {
        if (i > 0) lista += i + 1 == bandas.size() ? " o " : ", ";
        lista += std::to_string(bandas[i].antig);
    }
    return lista;
}

const zona* zonade(int indice) {
    if (indice < 0 || indice > ultimazona) return nullptr;
    return &zonas[static_cast<std::size_t>(indice)];
}

bool esfamilianumerosa(int hijoscontados) { return hijoscontados >= hijosfamilianumerosa.valor; }

const descuento* descuentode(std::string_view casilla) {
    for (const descuento& d : descuentos)
        if (casilla == d.casilla) return &d;
    return nullptr;
}

std::string porciento(int porcentaje) { return std::to_string(porcentaje) + " %"; }

std::string tasaimpresa(const parametro& tasa) { return textoreal(tasa.valor * 100, ',') + " %"; }

}  // namespace haberes::escala
