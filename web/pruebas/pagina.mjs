// The page in Debian's Chromium, headless, driven by playwright-core (which
// never downloads a browser), served from localhost by web/servidor.mjs:
//   node web/pruebas/pagina.mjs build-web build-wasm/web/pruebas \
//        build/bin/liquidar-haberes escalas/escala-referencia.toml
// Every amount is compared with what liquidar-haberes, the native build,
// writes for the same slip on the same scale (the built-in one, which the page
// uses). Also prints how long the page takes to start and to compute a slip.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { chromium } from 'playwright-core';
import { servir } from '../servidor.mjs';

const [carpetaWeb, carpetaPruebas, liquidarHaberes, escala] = process.argv.slice(2);
if (!escala) {
  console.error('Uso: node pagina.mjs CARPETA_WEB CARPETA_PRUEBAS LIQUIDAR_HABERES ESCALA');
  process.exit(2);
}

// This machine has no network: nothing in the browser may try to reach one.
const banderas = [
  '--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
  '--disable-background-networking', '--disable-component-update', '--disable-sync',
];

let servidor;
let base;
let perfil;
let navegador;

before(async () => {
  servidor = await servir({ '/': carpetaWeb, '/pruebas/': carpetaPruebas });
  base = `http://127.0.0.1:${servidor.address().port}`;
  perfil = mkdtempSync(join(tmpdir(), 'haberes-chromium-'));
  navegador = await chromium.launchPersistentContext(perfil, {
    executablePath: process.env.HABERES_CHROMIUM || '/usr/bin/chromium',
    headless: true,
    args: banderas,
    locale: 'es-AR',
  });
});

after(async () => {
  await navegador?.close();
  servidor?.close();
  if (perfil) rmSync(perfil, { recursive: true, force: true });
});

async function paginaNueva() {
  const pagina = await navegador.newPage();
  const errores = [];
  pagina.on('pageerror', (e) => errores.push(String(e)));
  pagina.on('console', (m) => { if (m.type() === 'error') errores.push(m.text()); });
  // Anything asked of another host fails the test: the page is whole.
  pagina.on('request', (pedido) => {
    if (!pedido.url().startsWith(base)) errores.push('pedido fuera del servidor: ' + pedido.url());
  });
  return { pagina, errores };
}

// What liquidar-haberes writes for one slip, with a decimal comma.
function delPrograma(linea) {
  const salida = execFileSync(liquidarHaberes, ['--separador', ',', '--escala', escala], { input: JSON.stringify(linea) + '\n' });
  return JSON.parse(salida.toString()).recibo;
}

test('los casos de escritura y lectura de números dan lo mismo en WebAssembly', async () => {
  const { pagina, errores } = await paginaNueva();
  await pagina.goto(`${base}/pruebas/numeros.html`);
  await pagina.waitForSelector('#fallas[data-listo]', { state: 'attached' });
  assert.equal(await pagina.textContent('#fallas'), '');
  assert.deepEqual(errores, []);
  await pagina.close();
});

// Position 604, "Entre 5 y 7 años", zone "Desfavorable", incentive, IOSPER,
// pension contribution and ULDEP, typed and clicked as a teacher would.
test('cargo 604, 30 %, zona 2, tecleado y cliqueado: el recibo del programa', async () => {
  const { pagina, errores } = await paginaNueva();
  await pagina.goto(`${base}/index.html`);
  await pagina.waitForSelector('#calcular:enabled');

  await pagina.click('#calcular');
  assert.match(await pagina.textContent('#aviso'), /categoría/);

  await pagina.click('#Docente');
  await pagina.keyboard.type('Perez Ana');
  await pagina.getByLabel('Cargo', { exact: true }).click();
  await pagina.click('#codigo');
  await pagina.keyboard.type('604');
  await pagina.focus('#antig');
  await pagina.keyboard.type('Entre 5 y 7');
  await pagina.focus('#zona');
  await pagina.keyboard.type('Desfavorable');
  for (const descuento of ['IOSPER', 'Aporte jubilatorio', 'ULDEP']) await pagina.getByLabel(descuento, { exact: true }).click();
  await pagina.click('#calcular');
  await pagina.waitForSelector('#recibo:not([hidden])');

  const esperado = delPrograma({
    Docente: 'Perez Ana', categoria: 'cargo', codigo: '604', antig: 30, zona: 2,
    Iosper: true, APORTEJUB: true, ULDEP: true,
  });
  const filas = await pagina.$$eval('#renglones tr', (trs) => trs.map((tr) => [...tr.cells].map((c) => c.textContent)));
  assert.deepEqual(filas, esperado.renglones.map((r) =>
    [r.cod, r.cantidad ?? '', r.descripcion, r.haber ?? '', r.descuento ?? '']));
  for (const total of ['thaberes', 'tdescuentos', 'liquido'])
    assert.equal(await pagina.textContent(`#${total}`), esperado[total], total);
  assert.equal(await pagina.textContent('#aviso'), '');
  assert.deepEqual(errores, []);
  await pagina.close();
});

// Not a test: the figures for the closing note (the machine's load shows in them).
test('medidas: de la carga al primer recibo, y un recibo', async () => {
  const { pagina } = await paginaNueva();
  await pagina.goto(`${base}/index.html`);
  await pagina.waitForSelector('#calcular:enabled');
  const medidas = await pagina.evaluate(async () => {
    const listo = performance.getEntriesByName('listo')[0].startTime;
    const wasm = performance.getEntriesByType('resource').find((r) => r.name.endsWith('.wasm'));
    const documento = performance.getEntriesByType('navigation')[0].domContentLoadedEventEnd;
    document.querySelector('input[name="categoria"][value="horasmedio"]').click();
    document.getElementById('numerohorasmed').value = '7,5';
    const antes = performance.now();
    document.getElementById('calcular').click();
    const primero = performance.now() - antes;
    const antesdelmodulo = performance.now();
    const modulo = await crearSimulador();
    const otromodulo = performance.now() - antesdelmodulo;
    const antesdeopciones = performance.now();
    modulo.ccall('haberes_opciones', 'number', [], []);
    const opciones = performance.now() - antesdeopciones;
    const linea = JSON.stringify({ categoria: 'cargo', codigo: '604', antig: 30, zona: 2, Iosper: true, APORTEJUB: true, ULDEP: true });
    const liquidar = () => JSON.parse(modulo.UTF8ToString(modulo.ccall('haberes_liquidar', 'number', ['string'], [linea])));
    for (let i = 0; i < 200; ++i) liquidar();
    const veces = 5000;
    const desde = performance.now();
    for (let i = 0; i < veces; ++i) liquidar();
    return { listo, wasm: wasm.responseEnd, documento, otromodulo, opciones, primero, unrecibo: (performance.now() - desde) / veces };
  });
  console.log(`# medidas: módulo listo a los ${medidas.listo.toFixed(1)} ms de la carga; ` +
    `primer recibo en ${medidas.primero.toFixed(2)} ms más; un recibo: ${(medidas.unrecibo * 1000).toFixed(1)} µs ` +
    `(documento a los ${medidas.documento.toFixed(1)} ms, .wasm recibido a los ${medidas.wasm.toFixed(1)} ms; ` +
    `otro módulo en ${medidas.otromodulo.toFixed(1)} ms; las opciones en ${medidas.opciones.toFixed(1)} ms)`);
  await pagina.close();
});
