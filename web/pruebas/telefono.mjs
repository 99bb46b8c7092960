// The page on a phone (360 × 740, touch): where the answer appears, what is
// typed while the module is still on its way, and the size of what is
// tapped and read.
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
  await pagina.waitForSelector('#datos:not([aria-busy])');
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

// The module held back until the test lets it go (as on a slow connection):
// the form is whole and takes typing at once, what is typed stays, and
// "Calcular" pressed meanwhile is done when the module arrives. With a link,
// the name typed over the link's goes on the receipt; without one, the
// position chosen and typed meanwhile is computed.
test('el formulario se usa mientras carga el módulo: lo escrito queda y «Calcular» de entonces se hace al llegar', async () => {
  const casos = [
    { enlace: { categoria: 'cargo', codigo: '604', Docente: 'Otro Nombre' }, cargo: null },
    { enlace: null, cargo: '604' },
  ];
  for (const { enlace, cargo } of casos) {
    const { pagina, errores } = await navegador.paginaNueva();
    let soltar;
    const llegada = new Promise((listo) => { soltar = listo; });
    await pagina.route(/simulador\.(js|wasm)$/, async (ruta) => { await llegada; await ruta.continue(); });
    await pagina.goto(`${navegador.base}/index.html${enlace ? '#datos=' + encodeURIComponent(JSON.stringify(enlace)) : ''}`,
      { waitUntil: 'commit' });
    // The page's script has filled the form (the module's script is held too).
    await pagina.waitForSelector('input[name="categoria"]', { state: 'attached' });
    assert.ok(await pagina.isVisible('#cargando'));
    await pagina.getByLabel('Apellido y nombre:').tap();
    await pagina.keyboard.type('Perez Ana');
    if (cargo) {
      await pagina.getByRole('radio', { name: 'Cargo' }).tap();
      await pagina.getByLabel('Código del cargo').fill(cargo);
      assert.equal(await pagina.inputValue('#cargox'), 'ASESOR PEDAGOGICO (604)');
    }
    await pagina.getByLabel('Conyuge').tap();
    await pagina.getByLabel('Período').fill('2026-03');
    await pagina.getByRole('button', { name: 'Calcular' }).tap();
    assert.equal(await pagina.getAttribute('#datos', 'aria-busy'), 'true', 'el módulo llegó antes de tiempo');
    assert.match(await pagina.textContent('#aviso'), /se está cargando/);
    soltar();
    await pagina.waitForSelector('#datos:not([aria-busy])');
    assert.equal(await pagina.inputValue('#Docente'), 'Perez Ana', JSON.stringify(enlace));
    assert.equal(await pagina.isChecked('#conyuge'), true);
    assert.equal(await pagina.inputValue('#periodo'), '2026-03');
    await pagina.waitForSelector('#recibo:not([hidden])');
    assert.equal(await pagina.textContent('#docente'), 'Perez Ana');
    assert.match(await pagina.textContent('#periodorecibo'), /marzo de 2026/);
    assert.equal(await pagina.textContent('#lateral dd[data-clave="numcargo"]'), '604');
    assert.equal(await pagina.textContent('#aviso'), '');
    assert.deepEqual(await enPantalla(pagina, '#titulorecibo'), { visible: true, foco: true });
    // The address holds what was typed too.
    assert.equal(JSON.parse(decodeURIComponent(new URL(pagina.url()).hash.slice('#datos='.length))).Docente, 'Perez Ana');
    assert.deepEqual(errores, []);
    await pagina.close();
  }
});

// What is too small for a finger or an eye on the phone, and whether anything
// runs off the side: every visible control (a tick by its label, the file
// boxes by the labels that stand for them) and every explained row at least
// 44 × 44 px, every text at least 16 px.
const medidas = (pagina) => pagina.evaluate(() => {
  const chicos = [];
  for (const e of document.querySelectorAll('button, input, select, .boton, label:has(> input[type="checkbox"]), tr.explicable')) {
    const caja = e.getBoundingClientRect();
    if (caja.width === 0 || e.type === 'file') continue;
    if (e.matches('input[type="checkbox"], input[type="radio"]') && e.closest('label')) continue;
    if (caja.width < 44 || caja.height < 44) chicos.push(`${e.id || e.className || e.tagName} ${Math.round(caja.width)}×${Math.round(caja.height)}`);
  }
  const letras = new Set();
  for (const e of document.querySelectorAll('body *')) {
    if (!e.getClientRects().length || ![...e.childNodes].some((t) => t.nodeType === Node.TEXT_NODE && t.textContent.trim())) continue;
    if (e.closest('thead')) continue;  // the columns' headings, for screen readers only on a phone
    const tamano = parseFloat(getComputedStyle(e).fontSize);
    if (tamano < 16) letras.add(`${e.id || e.className || e.tagName} ${tamano} px`);
  }
  const desbordan = [document.documentElement, ...document.querySelectorAll('.tabla')]
    .filter((e) => e.scrollWidth > e.clientWidth).map((e) => e.id || e.className || e.tagName);
  return { chicos, letras: [...letras], desbordan };
});

test('en el teléfono todo se toca con un dedo, se lee a 16 px y nada se sale de los 360 px', async () => {
  const linea = { Docente: 'Gómez Ñuñez, María', categoria: 'cargo', codigo: '604', antig: 30, zona: 2, hijos: true, cantidadhijos: '2',
    transporte: true, cantkm: '120', dinasist: '1', Iosper: true, APORTEJUB: true, cobrado: { '001': '1,00', liquido: '100,00', '010': null } };
  const { pagina, errores } = await navegador.paginaNueva();
  await pagina.goto(`${navegador.base}/index.html#datos=${encodeURIComponent(JSON.stringify(linea))}`);
  await pagina.waitForFunction(() => document.getElementById('resumen').textContent !== '');
  await pagina.click('#renglones tr[data-cod="001"]');
  assert.deepEqual(await medidas(pagina), { chicos: [], letras: [], desbordan: [] });
  // Hours, with their boxes.
  await pagina.getByRole('radio', { name: 'Hs. N. Superior' }).tap();
  assert.deepEqual(await medidas(pagina), { chicos: [], letras: [], desbordan: [] });
  assert.deepEqual(errores, []);
  await pagina.close();
});
