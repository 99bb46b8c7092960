#include "campos.h"

namespace haberes {

std::string nombrede(campo c) {
    switch (descripcion(c).articulo) {
        case genero::la: return "de la " + std::string(nombre(c));
        case genero::las: return "de las " + std::string(nombre(c));
        case genero::el: break;
    }
    return "del " + std::string(nombre(c));
}

}  // namespace haberes
