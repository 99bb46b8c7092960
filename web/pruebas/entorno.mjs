// What every browser test of the page shares: the page served from localhost
// by web/servidor.mjs and Debian's Chromium, headless, driven by
// playwright-core (which never downloads a browser). Each test file is run as
//   node web/pruebas/ARCHIVO.mjs build-web build-wasm/web/pruebas \
//        build/bin/liquidar-haberes escalas/escala-referencia.toml build/bin/guardar-recibo
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { chromium } from 'playwright-core';
import { servir } from '../servidor.mjs';

export const [carpetaWeb, carpetaPruebas, liquidarHaberes, escala, guardarRecibo] =
  process.argv.slice(2).map((a) => resolve(a));
if (!guardarRecibo) {
  console.error('Uso: node ARCHIVO.mjs CARPETA_WEB CARPETA_PRUEBAS LIQUIDAR_HABERES ESCALA GUARDAR_RECIBO');
  process.exit(2);
}

// This machine has no network: nothing in the browser may try to reach one.
const banderas = [
  '--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
  '--disable-background-networking', '--disable-component-update', '--disable-sync',
];

// A browser with a fresh profile of its own, on the page served from
// `carpetas` (a path prefix to a folder; the built page at "/" by default).
// `opciones` go to the browser context (viewport, touch, service workers).
export async function abrirNavegador(opciones = {}, carpetas = { '/': carpetaWeb, '/pruebas/': carpetaPruebas }) {
  const servidor = await servir(carpetas);
  const base = `http://127.0.0.1:${servidor.address().port}`;
  const perfil = mkdtempSync(join(tmpdir(), 'haberes-chromium-'));
  const contexto = await chromium.launchPersistentContext(perfil, {
    executablePath: process.env.HABERES_CHROMIUM || '/usr/bin/chromium',
    headless: true,
    args: banderas,
    locale: 'es-AR',
    ...opciones,
  });
  // A new tab whose script errors, and whatever it asks of another host, are
  // kept for the test to find none.
  const paginaNueva = async () => {
    const pagina = await contexto.newPage();
    const errores = [];
    pagina.on('pageerror', (e) => errores.push(String(e)));
    pagina.on('console', (m) => { if (m.type() === 'error') errores.push(m.text()); });
    pagina.on('request', (pedido) => {
      if (!pedido.url().startsWith(base)) errores.push('pedido fuera del servidor: ' + pedido.url());
    });
    return { pagina, errores };
  };
  const cerrar = async () => {
    await contexto.close();
    servidor.closeAllConnections?.();
    servidor.close();
    rmSync(perfil, { recursive: true, force: true });
  };
  return { base, contexto, servidor, paginaNueva, cerrar };
}

// A phone: 360 × 740 CSS pixels, touch, a phone's pixel ratio.
export const TELEFONO = { viewport: { width: 360, height: 740 }, hasTouch: true, isMobile: true, deviceScaleFactor: 3 };
