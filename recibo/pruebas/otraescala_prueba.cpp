// The same slip on two scales: the built-in scale and the test scale
// (calculo/pruebas/escalas/escala-prueba.toml).
#include <gtest/gtest.h>

#include "cadena.h"
#include "ejemplos.h"
#include "otraescala.h"
#include "tablaentradas.h"

namespace haberes {
namespace {

TEST(OtraEscala, CadaRenglonYTotalConSuDiferencia) {
    for (const ejemplos::ejemplo& ej : {ejemplos::cargo604(), ejemplos::horasmedio7coma5()}) {
        SCOPED_TRACE(ej.datos.Docente);
        const liquidado enuso = liquidar(ej.datos, ejemplos::escala(), ',', true);
        const liquidado otra = liquidar(ej.datos, ejemplos::escaladeprueba(), ',', true);
        const entreescalas e = compararescalas(enuso, otra);
        EXPECT_EQ(e.escalaotra, otra.hecho.escala);
        // Every row of both receipts, once, each side as its receipt shows it.
        for (const liquidado* l : {&enuso, &otra})
            for (int i = 0; i < l->hecho.usados; ++i) {
                const renglon& r = l->hecho.renglones[static_cast<std::size_t>(i)];
                int veces = 0;
                for (const filaentreescalas& f : e.filas) veces += f.cod == r.cod ? 1 : 0;
                EXPECT_EQ(veces, 1) << r.cod;
            }
        for (const filaentreescalas& f : e.filas) {
            EXPECT_EQ(f.diferencia, f.otra.value_or(importe()) - f.enuso.value_or(importe())) << f.cod;
            EXPECT_FALSE(f.explicacionenuso.empty() && f.enuso) << f.cod;
        }
        ASSERT_EQ(e.totales.size(), std::size(totalesrecibo));
        EXPECT_EQ(e.totales.back().diferencia, otra.liq.liquido - enuso.liq.liquido);
        EXPECT_NE(e.totales.back().diferencia, importe());  // the test scale pays otherwise
        // On the same scale nothing changes.
        for (const filaentreescalas& f : compararescalas(enuso, enuso).totales) EXPECT_EQ(f.diferencia, importe());
    }
}

}  // namespace
}  // namespace haberes
