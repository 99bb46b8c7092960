#include "escala.h"

#include "importe.h"

namespace haberes::escala {

const nivelhoras& nivel(categoria c) { return c == categoria::horassup ? nivelsuperior : nivelmedio; }

columnaart23 columnade(const escalasalarial& e, std::int16_t jorcom, std::int16_t punbas) {
    const parametro& primero = limitesart23.front();
    if (jorcom >= e.valor(puntosjornadaart23)) {
        if (punbas <= e.valor(primero)) return {0, true, nullptr, &primero};
        return {1, true, &primero, nullptr};
    }
    const parametro* desde = nullptr;
    for (std::size_t i = 0; i < limitesart23.size(); ++i) {
        if (punbas <= e.valor(limitesart23[i])) return {2 + static_cast<int>(i), false, desde, &limitesart23[i]};
        desde = &limitesart23[i];
    }
    return {columnasart23 - 1, false, desde, nullptr};
}

const banda* bandade(const escalasalarial& e, std::uint8_t antig) {
    for (const banda& b : e.bandas)
        if (b.antig == antig) return &b;
    return nullptr;
}

std::string listabandas(const escalasalarial& e) {
    std::string lista;
    for (std::size_t i = 0; i < e.bandas.size(); ++i) {
        if (i > 0) lista += i + 1 == e.bandas.size() ? " o " : ", ";
        lista += std::to_string(e.bandas[i].antig);
    }
    return lista;
}

const zona* zonade(const escalasalarial& e, int indice) {
    if (indice < 0 || indice > ultimazona) return nullptr;
    return &e.zonas[static_cast<std::size_t>(indice)];
}

bool esfamilianumerosa(const escalasalarial& e, int hijoscontados) {
    return hijoscontados >= e.valor(hijosfamilianumerosa);
}

std::string porciento(int porcentaje) { return std::to_string(porcentaje) + " %"; }

std::string tasaimpresa(const escalasalarial& e, const parametro& tasa) {
    return textoreal(e.valor(tasa) * 100, ',') + " %";
}

}  // namespace haberes::escala
