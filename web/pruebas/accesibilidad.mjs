// axe-core (npm, run in the page only by this test) finds no violation in any
// state the page can be in: loading (the form already whole), empty, filled, with its notice, with the
// receipt and an explanation open, with the comparison and its causes, with
// the offer of a new version; on a phone and on a wide screen.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { createRequire } from 'node:module';
import { TELEFONO, abrirNavegador } from './entorno.mjs';

const axe = createRequire(import.meta.url).resolve('axe-core/axe.min.js');

let navegador;
before(async () => { navegador = await abrirNavegador({ serviceWorkers: 'block' }); });
after(async () => { await navegador?.cerrar(); });

// Every violation axe finds, as "rule: the elements".
async function violaciones(pagina) {
  await pagina.addScriptTag({ path: axe });
  const resultado = await pagina.evaluate(() => axe.run(document, { resultTypes: ['violations'] }));
  return resultado.violations.map((v) => `${v.id} (${v.impact}): ${v.nodes.map((n) => n.target.join(' ')).slice(0, 4).join(', ')}`);
}

const LINEA = { Docente: 'Perez Ana', categoria: 'cargo', codigo: '604', antig: 30, zona: 2, Iosper: true };

// Each state: how to reach it from a new page.
const ESTADOS = [
  ['cargando', async (pagina, base) => {
    await pagina.route(/simulador\.wasm$/, () => {});
    await pagina.goto(`${base}/index.html`, { waitUntil: 'domcontentloaded' });
    assert.ok(await pagina.isVisible('#cargando'));
  }],
  ['vacía', async (pagina, base) => {
    await pagina.goto(`${base}/index.html`);
    await pagina.waitForSelector('#datos:not([aria-busy])');
  }],
  ['con el aviso de que falta la categoría', async (pagina, base) => {
    await pagina.goto(`${base}/index.html`);
    await pagina.waitForSelector('#datos:not([aria-busy])');
    await pagina.click('#calcular');
    await pagina.waitForFunction(() => document.getElementById('aviso').textContent !== '');
  }],
  ['llena, con horas de nivel medio y los hijos', async (pagina, base) => {
    await pagina.goto(`${base}/index.html`);
    await pagina.waitForSelector('#datos:not([aria-busy])');
    await pagina.getByRole('radio', { name: 'Hs. N. Medio' }).click();
    await pagina.fill('#numerohorasmed', '12');
    await pagina.click('#hijos');
    await pagina.getByRole('radio', { name: 'Cargo' }).click();
    await pagina.fill('#codigo', '604');
  }],
  ['con el recibo y una explicación abierta', async (pagina, base) => {
    await pagina.goto(`${base}/index.html#datos=${encodeURIComponent(JSON.stringify(LINEA))}`);
    await pagina.waitForSelector('#recibo:not([hidden])');
    // By the keyboard: the description is a button that says whether it is open.
    await pagina.focus('#renglones tr[data-cod="001"] button.explicar');
    await pagina.keyboard.press('Enter');
    assert.equal(await pagina.getAttribute('#renglones tr[data-cod="001"] button.explicar', 'aria-expanded'), 'true');
    assert.ok(await pagina.isVisible('#renglones tr[data-cod="001"] + tr.explicacion'));
  }],
  ['con la comparación y sus causas', async (pagina, base) => {
    const linea = { ...LINEA, cobrado: { '001': '1,00', liquido: '100,00', '010': null } };
    await pagina.goto(`${base}/index.html#datos=${encodeURIComponent(JSON.stringify(linea))}`);
    await pagina.waitForFunction(() => document.getElementById('resumen').textContent !== '');
  }],
  ['con un enlace roto', async (pagina, base) => {
    await pagina.goto(`${base}/index.html#datos=%E0%A4%A`);
    await pagina.waitForFunction(() => document.getElementById('aviso').textContent !== '');
  }],
  ['con la oferta de una versión nueva', async (pagina, base) => {
    await pagina.goto(`${base}/index.html#datos=${encodeURIComponent(JSON.stringify(LINEA))}`);
    await pagina.waitForSelector('#recibo:not([hidden])');
    await pagina.evaluate(() => { document.getElementById('nuevaversion').hidden = false; });
  }],
];

for (const [pantalla, tamano] of [['teléfono', TELEFONO.viewport], ['pantalla ancha', { width: 1280, height: 800 }]]) {
  test(`axe no encuentra nada que impida usar la página (${pantalla})`, async () => {
    const halladas = [];
    for (const [estado, llegar] of ESTADOS) {
      const { pagina, errores } = await navegador.paginaNueva();
      await pagina.setViewportSize(tamano);
      await llegar(pagina, navegador.base);
      for (const v of await violaciones(pagina)) halladas.push(`${estado}: ${v}`);
      assert.deepEqual(errores, [], estado);
      await pagina.close();
    }
    assert.deepEqual(halladas, []);
  });
}
