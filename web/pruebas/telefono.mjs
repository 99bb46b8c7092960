// The page on a phone (360 × 740, touch): where the answer appears, and what
// is typed while the module is still on its way.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { TELEFONO, abrirNavegador } from './entorno.mjs';

let navegador;
before(async () => { navegador = await abrirNavegador({ ...TELEFONO, serviceWorkers: 'block' }); });
after(async () => { await navegador?.cerrar(); });

// Where an element is against the screen, and whether it holds the focus.
const enPantalla = (pagina, selector) => pagina.evaluate((selector) => {
  const caja = document.querySelector(selector).getBoundingClientRect();
  return { visible: caja.top >= 0 && caja.top < innerHeight && caja.bottom > 0,
    foco: document.activeElement === document.querySelector(selector) };
}, selector);

test('en el teléfono «Calcular» trae el recibo a la vista y le da el foco, y «Usar este dato» también', async () => {
  const { pagina, errores } = await navegador.paginaNueva();
  await pagina.goto(`${navegador.base}/index.html`);
  await pagina.waitForSelector('#calcular:enabled');
  // Without a category the notice that says why comes into view instead.
  await pagina.tap('#calcular');
  assert.notEqual(await pagina.textContent('#aviso'), '');
  assert.equal((await enPantalla(pagina, '#aviso')).visible, true);
  await pagina.getByRole('radio', { name: 'Cargo' }).tap();
  await pagina.getByLabel('Código del cargo').fill('604');
  await pagina.getByRole('button', { name: 'Calcular' }).tap();
  await pagina.waitForSelector('#recibo:not([hidden])');
  assert.deepEqual(await enPantalla(pagina, '#titulorecibo'), { visible: true, foco: true });
  assert.equal(await pagina.getByRole('heading', { name: 'Recibo de haberes' }).count(), 1);
  // The form is one tap away.
  await pagina.getByRole('button', { name: 'Modificar los datos' }).tap();
  assert.deepEqual(await enPantalla(pagina, '#Docente'), { visible: true, foco: true });

  // A slip paid as if in another zone: using the change that explains it
  // brings the new receipt into view too.
  await pagina.selectOption('#zona', '0');
  await pagina.getByRole('button', { name: 'Calcular' }).tap();
  const cobrado = await pagina.evaluate(() => Object.fromEntries([...document.querySelectorAll('#renglones tr')]
    .map((tr) => [tr.dataset.cod, tr.cells[3].textContent || tr.cells[4].textContent]).filter(([, v]) => v !== '')));
  await pagina.selectOption('#zona', '2');
  await pagina.getByRole('button', { name: 'Calcular' }).tap();
  for (const [cod, importe] of Object.entries(cobrado)) await pagina.fill(`#cobros tr[data-cod="${cod}"] input.cobrado`, importe);
  await pagina.getByRole('button', { name: 'Comparar' }).tap();
  await pagina.waitForSelector('#causas button');
  await pagina.locator('#causas button').first().tap();
  await pagina.waitForFunction(() => document.getElementById('zona').value === '0');
  assert.deepEqual(await enPantalla(pagina, '#titulorecibo'), { visible: true, foco: true });
  assert.deepEqual(errores, []);
  await pagina.close();
});
