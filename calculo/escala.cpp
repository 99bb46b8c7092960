#include "escala.h"

#include <charconv>

#include "importe.h"
#include "numeros.h"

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

// A deduction's rate: "3 %", "0,6 %", "4,5 %", with a comma whatever the
// regional setting. Row "014": the productivity rate in tenths of its percent
// («0.7» for 7 %; the receipt puts the regional separator in). Row "188": the
// bonus rate as a percent with one decimal and a point («7.0»).
void escribirtasas(escalasalarial& e) {
    for (std::size_t i = 0; i < descuentos.size(); ++i)
        e.impresas.descuentos[i] = textoreal(e.valor(descuentos[i].tasa) * 100, ',') + " %";
    e.impresas.productividad = textoreal(e.valor(tasaproductividad) * 10, '.');
    // Never through the C library's locale, which the windows set from the
    // user's regional setting.
    char cifras[32];
    const auto [fin, error] = escribirdoble(cifras, cifras + sizeof cifras, e.valor(tasaplusproductividad) * 100,
                                            std::chars_format::fixed, 1);
    e.impresas.plus = error == std::errc() ? std::string(cifras, fin) : std::string();
}

}  // namespace haberes::escala
