// The page in Debian's Chromium, headless, driven by playwright-core (which
// never downloads a browser), served from localhost by web/servidor.mjs:
//   node web/pruebas/pagina.mjs build-web build-wasm/web/pruebas \
//        build/bin/liquidar-haberes escalas/escala-referencia.toml build/bin/guardar-recibo
// Every amount is compared with what liquidar-haberes, the native build,
// writes for the same slip on the same scale (the built-in one, which the page
// uses); slip files with what the desktop's writer (guardar-recibo) saves.
// Also prints how long the page takes to start and to compute a slip.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync, spawnSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { isDeepStrictEqual } from 'node:util';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';
import { servir } from '../servidor.mjs';

const [carpetaWeb, carpetaPruebas, liquidarHaberes, escala, guardarRecibo] = process.argv.slice(2).map((a) => resolve(a));
if (!guardarRecibo) {
  console.error('Uso: node pagina.mjs CARPETA_WEB CARPETA_PRUEBAS LIQUIDAR_HABERES ESCALA GUARDAR_RECIBO');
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
let temporal;

before(async () => {
  servidor = await servir({ '/': carpetaWeb, '/pruebas/': carpetaPruebas });
  base = `http://127.0.0.1:${servidor.address().port}`;
  perfil = mkdtempSync(join(tmpdir(), 'haberes-chromium-'));
  temporal = mkdtempSync(join(tmpdir(), 'haberes-pagina-'));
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
  if (temporal) rmSync(temporal, { recursive: true, force: true });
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

// What liquidar-haberes writes for each line of `texto`, with a decimal comma
// and the explanations.
// (Its exit status tells whether some line was refused: the lines say which.)
function delPrograma(texto) {
  const hecho = spawnSync(liquidarHaberes, ['--separador', ',', '--explicar', '--escala', escala],
    { input: texto, maxBuffer: 1 << 30 });
  assert.ok(hecho.stdout !== null, String(hecho.error));
  return hecho.stdout.toString().split('\n').filter((l) => l !== '').map((l) => JSON.parse(l));
}
const reciboDelPrograma = (linea) => delPrograma(JSON.stringify(linea) + '\n')[0].recibo;

// The notice after opening a file (the page reads it after the event).
async function avisoTrasAbrir(pagina, selector, archivo) {
  await pagina.setInputFiles(selector, archivo);
  await pagina.waitForFunction(() => document.getElementById('aviso').textContent !== '');
  return pagina.textContent('#aviso');
}

// A slip with no category, as the desktop's error dialog says it.
const SINCATEGORIA = 'seleccione cargo u horas de nivel medio o superior';

// The receipt as the page shows it, and as the tool's rows and totals say it must look.
async function reciboMostrado(pagina) {
  await pagina.waitForSelector('#recibo:not([hidden])');
  return pagina.evaluate(() => ({
    filas: [...document.querySelectorAll('#renglones tr:not(.explicacion)')].map((tr) => [...tr.cells].map((c) => c.textContent)),
    totales: ['thaberes', 'tdescuentos', 'liquido'].map((t) => document.getElementById(t).textContent),
    docente: document.getElementById('docente').textContent,
    periodo: document.getElementById('periodorecibo').textContent,
    lateral: Object.fromEntries([...document.querySelectorAll('#lateral dd')].map((dd) => [dd.dataset.clave, dd.textContent])),
  }));
}
// The side panel: the receipt's texts, and for a position the points of the
// slip (`puntos`: the catalogue's, or those typed over them).
function reciboEsperado(recibo, puntos = {}) {
  const lateral = { carsel: recibo.carsel.trim(), numcargo: recibo.numcargo, punbasicos: recibo.punbasicos };
  if (recibo.muestrapuntos) Object.assign(lateral, puntos);
  for (const [clave, texto] of Object.entries(lateral)) if (texto === '') delete lateral[clave];
  return {
    filas: recibo.renglones.map((r) => [r.cod, r.cantidad ?? '', r.descripcion, r.haber ?? '', r.descuento ?? '']),
    totales: [recibo.thaberes, recibo.tdescuentos, recibo.liquido],
    docente: recibo.docente,
    periodo: recibo.periodo ?? '',
    lateral,
  };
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
// pension contribution and ULDEP, typed and clicked as a teacher would; then
// the address it left opens the same receipt, and on a 360-px phone nothing
// runs off the side.
test('cargo 604, 30 %, zona 2, tecleado y cliqueado: el recibo del programa, su dirección y sus explicaciones', async () => {
  const { pagina, errores } = await paginaNueva();
  await pagina.setViewportSize({ width: 360, height: 740 });
  await pagina.goto(`${base}/index.html`);
  await pagina.waitForSelector('#datos:not([aria-busy])');

  // No category: the desktop's error dialog says what the page says.
  await pagina.click('#calcular');
  assert.equal(await pagina.textContent('#aviso'), SINCATEGORIA);

  await pagina.getByLabel('Apellido y nombre:').click();
  await pagina.keyboard.type('Perez Ana');
  await pagina.getByRole('radio', { name: 'Cargo' }).click();
  // By name: the code and the supplement points of the catalogue follow.
  await pagina.getByRole('combobox', { name: 'Cargo', exact: true }).fill('CELADOR ANEXO ALBERGUE (822)');
  assert.deepEqual(await Promise.all(['#codigo', '#proljor', '#jorcom', '#tardif'].map((c) => pagina.inputValue(c))),
    ['822', '0', '155', '0']);
  // By code.
  await pagina.getByLabel('Código del cargo').fill('');
  await pagina.keyboard.type('604');
  assert.equal(await pagina.inputValue('#cargox'), 'ASESOR PEDAGOGICO (604)');
  // The month starts on this one; another is chosen.
  assert.match(await pagina.inputValue('#periodo'), /^\d{4}-\d{2}$/);
  await pagina.getByLabel('Período').fill('2026-10');
  await pagina.focus('#antig');
  await pagina.keyboard.type('Entre 5 y 7');
  await pagina.focus('#zona');
  await pagina.keyboard.type('Desfavorable');
  for (const descuento of ['IOSPER', 'Aporte jubilatorio', 'ULDEP']) await pagina.getByLabel(descuento, { exact: true }).click();
  await pagina.keyboard.press('Enter');

  const esperado = reciboDelPrograma({
    Docente: 'Perez Ana', categoria: 'cargo', codigo: '604', periodo: '2026-10', antig: 30, zona: 2,
    Iosper: true, APORTEJUB: true, ULDEP: true,
  });
  const puntos604 = { proljor: '0', jorcom: '0', tardif: '0' };
  assert.deepEqual(await reciboMostrado(pagina), reciboEsperado(esperado, puntos604));
  assert.equal(await pagina.textContent('#aviso'), '');
  assert.equal(await pagina.textContent('#escalarecibo'), 'Escala: ' + delPrograma('{"categoria":"cargo","codigo":"604"}\n')[0].escala);
  assert.ok(await pagina.evaluate(() => document.documentElement.scrollWidth <= innerWidth &&
    document.querySelector('.tabla').scrollWidth <= document.querySelector('.tabla').clientWidth), 'el recibo se sale de 360 px');

  // Each amount says how it was obtained: on hover (its title) and on a tap.
  const zona = esperado.renglones.find((r) => r.cod === '078');
  assert.equal(await pagina.getAttribute('#renglones tr[data-cod="078"]', 'title'), zona.explicacion);
  await pagina.click('#renglones tr[data-cod="078"]');
  assert.equal(await pagina.textContent('#renglones tr[data-cod="078"] + tr.explicacion'), zona.explicacion);
  assert.equal(await pagina.getAttribute('#fila-liquido', 'title'), esperado.explicacion.liquido);

  // The address now holds the slip: a new page opened on it shows the same receipt.
  const direccion = pagina.url();
  assert.match(direccion, /#datos=/);
  const otra = await paginaNueva();
  await otra.pagina.goto(direccion);
  assert.deepEqual(await reciboMostrado(otra.pagina), reciboEsperado(esperado, puntos604));
  assert.deepEqual([...errores, ...otra.errores], []);
  await otra.pagina.close();

  // On paper: the receipt whole on white, none of the controls.
  await pagina.emulateMedia({ media: 'print' });
  const papel = await pagina.evaluate(() => ({
    controles: ['datos', 'archivos', 'imprimir'].map((id) => document.getElementById(id).offsetParent !== null),
    fondo: getComputedStyle(document.getElementById('recibo')).backgroundColor,
    explicaciones: document.querySelector('#renglones tr.explicacion').offsetParent !== null,
  }));
  assert.deepEqual(papel, { controles: [false, false, false], fondo: 'rgb(255, 255, 255)', explicaciones: false });
  await pagina.close();
});

// The reproducible lines of the tool's own tests, every category and a share
// of lines it must refuse, computed in the page's WebAssembly.
test('unas miles de líneas generadas: el recibo del módulo es el de liquidar-haberes', async () => {
  const texto = execFileSync('python3', [join(dirname(fileURLToPath(import.meta.url)), '../../liquidar/pruebas/generar_lineas.py')]).toString();
  const lineas = texto.split('\n').filter((l) => l !== '');
  const programa = delPrograma(lineas.join('\n') + '\n');
  assert.equal(programa.length, lineas.length);
  const { pagina, errores } = await paginaNueva();
  await pagina.goto(`${base}/index.html`);
  await pagina.waitForSelector('#datos:not([aria-busy])');
  const delModulo = await pagina.evaluate(async (lineas) => {
    const m = await crearSimulador();
    return lineas.map((l) => JSON.parse(m.UTF8ToString(m.ccall('haberes_liquidar', 'number', ['string', 'number'], [l, 1]))));
  }, lineas);
  const distintas = [];
  lineas.forEach((linea, i) => {
    const esperada = programa[i];
    const hecha = delModulo[i];
    let igual;
    if (esperada.recibo) {
      igual = hecha.escala === esperada.escala && isDeepStrictEqual(hecha.recibo, esperada.recibo);
    } else {
      // The page names its own category buttons where the tool names the field.
      igual = hecha.error === esperada.error ||
        (esperada.error.startsWith('falta el campo «categoria»') && hecha.error === SINCATEGORIA);
    }
    if (!igual && distintas.length < 3)
      distintas.push({ linea, esperada: esperada.recibo ?? esperada.error, hecha: hecha.recibo ?? hecha.error });
  });
  assert.deepEqual(distintas, []);
  assert.ok(programa.some((p) => p.recibo) && programa.some((p) => p.error), 'las líneas traen recibos y errores');
  assert.deepEqual(errores, []);
  await pagina.close();
});

// A desktop slip file with a name typed in Spanish, a position whose
// prolongación points were edited, family, travel and absences.
test('un recibo guardado por el escritorio se abre en la página, y el de la página en liquidar-haberes', async () => {
  const linea = {
    Docente: 'Gómez Ñuñez, María', categoria: 'cargo', codigo: '822', proljor: '7', periodo: '2026-03', antig: 50, zona: 3,
    transporte: true, cantkm: '120', hijos: true, cantidadhijos: '2', conyuge: true, dinasist: '1',
    Iosper: true, APORTEJUB: true,
  };
  const delEscritorio = join(temporal, 'escritorio.json');
  execFileSync(guardarRecibo, [delEscritorio], { input: JSON.stringify(linea) });
  const esperado = reciboDelPrograma(linea);

  const { pagina, errores } = await paginaNueva();
  await pagina.goto(`${base}/index.html`);
  await pagina.waitForSelector('#datos:not([aria-busy])');
  await pagina.setInputFiles('#abrirdatos', delEscritorio);
  assert.deepEqual(await reciboMostrado(pagina), reciboEsperado(esperado, { proljor: '7', jorcom: '155', tardif: '0' }));
  assert.equal(await pagina.inputValue('#proljor'), '7');
  assert.ok(await pagina.isVisible('#dinasist'));

  const [descarga] = await Promise.all([pagina.waitForEvent('download'), pagina.click('#guardardatos')]);
  const deLaPagina = join(temporal, 'pagina.json');
  await descarga.saveAs(deLaPagina);
  assert.equal(readFileSync(deLaPagina, 'utf8'), readFileSync(delEscritorio, 'utf8'));
  assert.deepEqual(delPrograma(readFileSync(deLaPagina))[0].recibo, esperado);

  // A file that is no slip changes nothing and says why, as the desktop does.
  const malo = join(temporal, 'malo.json');
  writeFileSync(malo, '{"categoria":"cargo","zona":9}');
  assert.match(await avisoTrasAbrir(pagina, '#abrirdatos', malo), /^Recibo guardado: No se puede abrir el recibo guardado «malo\.json»: .*zona/);
  assert.equal(await pagina.inputValue('#Docente'), linea.Docente);
  assert.deepEqual(errores, []);
  await pagina.close();
});

// A paid slip typed beside the receipt: one row as computed, one ten pesos
// off, one not on the slip and the net pay; the page's states, summary and
// causes are those of liquidar-haberes on the same line with "cobrado".
test('un recibo cobrado tecleado: los estados y el resumen de liquidar-haberes', async () => {
  const linea = { Docente: 'Perez Ana', categoria: 'cargo', codigo: '604', periodo: '2026-10', antig: 30, zona: 2, Iosper: true, APORTEJUB: true };
  const calculado = delPrograma(JSON.stringify({ ...linea, cobrado: {} }) + '\n')[0].comparacion;
  const [igual, otro, ausente] = calculado.renglones.filter((f) => f.calculado !== null && Number(f.calculado) !== 0);
  const enPesos = (texto, centavos) => ((Math.round(Number(texto) * 100) + centavos) / 100).toFixed(2).replace('.', ',');
  const liquido = calculado.totales.find((t) => t.cod === 'liquido');
  const cobrado = { [igual.cod]: enPesos(igual.calculado, 0), [otro.cod]: enPesos(otro.calculado, 1000), [ausente.cod]: null,
    liquido: enPesos(liquido.calculado, 0) };
  const programa = delPrograma(JSON.stringify({ ...linea, cobrado }) + '\n')[0].comparacion;
  const esperado = {
    estados: [...programa.renglones, ...programa.totales].map((f) => [f.cod, f.estado]),
    resumen: programa.resumen,
    causas: [...programa.renglones, ...programa.totales].flatMap((f) => f.explicaciones),
  };

  const { pagina, errores } = await paginaNueva();
  await pagina.goto(`${base}/index.html#datos=${encodeURIComponent(JSON.stringify(linea))}`);
  await pagina.waitForSelector('#recibo:not([hidden])');
  const caja = (cod) => `#cobros tr[data-cod="${cod}"] input.cobrado`;
  for (const cod of [igual.cod, otro.cod, 'liquido']) {
    await pagina.click(caja(cod));
    await pagina.keyboard.type(cobrado[cod]);
  }
  await pagina.click(`#cobros tr[data-cod="${ausente.cod}"] input.ausente`);
  await pagina.click('#comparar');
  await pagina.waitForFunction(() => document.getElementById('resumen').textContent !== '');
  const mostrada = () => pagina.evaluate(() => ({
    estados: [...document.querySelectorAll('#cobros tr')].map((tr) => [tr.dataset.cod, tr.dataset.estado]),
    resumen: document.getElementById('resumen').textContent,
    causas: [...document.querySelectorAll('#causas p.causa:not(.todas)')].map((p) => p.firstChild.textContent.trim()),
  }));
  assert.deepEqual(await mostrada(), esperado);

  // The address keeps the paid slip: a new page opened on it compares the same.
  const otra = await paginaNueva();
  await otra.pagina.goto(pagina.url());
  await otra.pagina.waitForFunction(() => document.getElementById('resumen').textContent !== '');
  assert.equal(await otra.pagina.inputValue(caja(otro.cod)), cobrado[otro.cod]);
  assert.ok(await otra.pagina.isChecked(`#cobros tr[data-cod="${ausente.cod}"] input.ausente`));
  assert.equal(await otra.pagina.textContent('#resumen'), esperado.resumen);

  // So does its slip file, in liquidar-haberes and in another page.
  const [descarga] = await Promise.all([pagina.waitForEvent('download'), pagina.click('#guardardatos')]);
  const archivo = join(temporal, 'cobrado.json');
  await descarga.saveAs(archivo);
  const delArchivo = delPrograma(readFileSync(archivo))[0].comparacion;
  assert.deepEqual([...delArchivo.renglones, ...delArchivo.totales].map((f) => [f.cod, f.estado]), esperado.estados);
  await otra.pagina.goto(`${base}/index.html`);
  await otra.pagina.waitForSelector('#datos:not([aria-busy])');
  await otra.pagina.setInputFiles('#abrirdatos', archivo);
  await otra.pagina.waitForFunction(() => document.getElementById('resumen').textContent !== '');
  assert.deepEqual(await otra.pagina.evaluate(() => [...document.querySelectorAll('#cobros tr')].map((tr) => [tr.dataset.cod, tr.dataset.estado])),
    esperado.estados);
  assert.deepEqual([...errores, ...otra.errores], []);
  await otra.pagina.close();
  await pagina.close();
});

// A slip paid as if the zone were "Común": the one change that explains it
// all is offered, and using it types that zone and every amount agrees.
// Entries no month can have: the page says the tool's message, naming the
// entry and its range.
test('100 000 horas, 40 días de inasistencia y 1,5 hijos dan el mensaje con su rango', async () => {
  const { pagina, errores } = await paginaNueva();
  await pagina.goto(`${base}/index.html`);
  await pagina.waitForSelector('#calcular:enabled');
  await pagina.getByLabel('Período').fill('2026-11');
  await pagina.getByRole('radio', { name: 'Hs. N. Medio' }).click();
  const casos = [
    ['#numerohorasmed', null, '100000', { numerohorasmed: '100000' },
      'El dato «Número de horas N. Medio» no es válido («100000»): escriba un número de horas entre 0 y 120, '],
    ['#dinasist', '#inasist', '40', { numerohorasmed: '12', dinasist: '40' },
      'El dato «Inasistencias» no es válido («40»): escriba un número de días entre 0 y 30 (los días de noviembre de 2026), '],
    ['#cantidadhijos', '#hijos', '1,5', { numerohorasmed: '12', hijos: true, cantidadhijos: '1,5' },
      'El dato «Hijos» no es válido («1,5»): escriba una cantidad entera entre 0 y 255.'],
  ];
  for (const [caja, casilla, tecleado, datos, mensaje] of casos) {
    await pagina.fill('#numerohorasmed', '12');
    if (casilla) await pagina.check(casilla);
    await pagina.fill(caja, tecleado);
    await pagina.click('#calcular');
    const aviso = await pagina.textContent('#aviso');
    assert.ok(aviso.includes(mensaje), aviso);
    const linea = { categoria: 'horasmedio', periodo: '2026-11', ...datos };
    assert.equal(aviso, delPrograma(JSON.stringify(linea) + '\n')[0].error);
    if (casilla) await pagina.uncheck(casilla);
  }
  assert.deepEqual(errores, []);
  await pagina.close();
});

test('«Usar este dato» pone el dato que explica todas las diferencias', async () => {
  const linea = { categoria: 'cargo', codigo: '604', antig: 30, zona: 2, Iosper: true };
  const pagadoCon = delPrograma(JSON.stringify({ ...linea, zona: 0, cobrado: {} }) + '\n')[0].comparacion;
  const cobrado = {};
  for (const f of [...pagadoCon.renglones, ...pagadoCon.totales])
    if (f.calculado !== null && Number(f.calculado) !== 0) cobrado[f.cod] = f.calculado.replace('.', ',');
  const { pagina, errores } = await paginaNueva();
  await pagina.goto(`${base}/index.html#datos=${encodeURIComponent(JSON.stringify({ ...linea, cobrado, completo: true }))}`);
  await pagina.waitForSelector('#causas p.todas button');
  await pagina.click('#causas p.todas button');
  await pagina.waitForFunction(() => document.getElementById('zona').value === '0');
  const estados = await pagina.evaluate(() => [...document.querySelectorAll('#cobros tr[data-estado]')].map((tr) => tr.dataset.estado));
  assert.ok(estados.length > 0 && estados.every((e) => e === 'igual' || e === 'sindato'), estados.join(' '));
  assert.ok(estados.includes('igual'));
  assert.deepEqual(errores, []);
  await pagina.close();
});

// What follows "#datos=" may be cut, not JSON, or hold an entry out of its set.
test('una dirección con #datos= roto da un aviso claro y ningún recibo', async () => {
  const casos = [
    ['%E0%A4%A', /enlace está cortado/],
    [encodeURIComponent('{"categoria":"cargo","codigo":"604"'), /no se pueden usar/],
    [encodeURIComponent('{"categoria":"cargo","codigo":"604","zona":9}'), /no se pueden usar: .*zona/],
    [encodeURIComponent('{"categoria":"cargo","codigo":"1234"}'), /no se pueden usar: .*1234/],
  ];
  for (const [datos, aviso] of casos) {
    const { pagina, errores } = await paginaNueva();
    await pagina.goto(`${base}/index.html#datos=${datos}`);
    await pagina.waitForSelector('#datos:not([aria-busy])');
    assert.match(await pagina.textContent('#aviso'), aviso, datos);
    assert.match(await pagina.textContent('#aviso'), /^Enlace con datos: /, datos);
    assert.ok(await pagina.isHidden('#recibo'), datos);
    assert.deepEqual(errores, [], datos);
    await pagina.close();
  }
});

// A scale file with a fault: the page says what the desktop says (the message
// of reading it, under "Escala no válida") and keeps the scale in use.
test('un archivo de escala malo da el mensaje del escritorio', async () => {
  const referencia = readFileSync(escala, 'utf8');
  const casos = [
    ['rota.toml', referencia + '\nesto no es toml\n'],
    ['sin-nombre.toml', referencia.replace(/^nombre\s*=.*$/m, '')],
  ];
  const { pagina, errores } = await paginaNueva();
  await pagina.goto(`${base}/index.html`);
  await pagina.waitForSelector('#datos:not([aria-busy])');
  const nombreEscala = await pagina.textContent('#escala');
  for (const [nombre, contenido] of casos) {
    writeFileSync(join(temporal, nombre), contenido);
    const programa = spawnSync(liquidarHaberes, ['--escala', nombre], { cwd: temporal, input: '' });
    assert.notEqual(programa.status, 0, `liquidar-haberes aceptó ${nombre}`);
    const mensaje = programa.stderr.toString().trim().replace(/^liquidar-haberes: /, '');
    assert.equal(await avisoTrasAbrir(pagina, '#abrirescala', join(temporal, nombre)), 'Escala no válida: ' + mensaje, nombre);
    assert.equal(await pagina.textContent('#escala'), nombreEscala, nombre);
  }
  // A good one becomes the scale in use, named on the page.
  writeFileSync(join(temporal, 'buena.toml'), referencia.replace(/^nombre\s*=.*$/m, 'nombre = "Escala de prueba"'));
  await pagina.setInputFiles('#abrirescala', join(temporal, 'buena.toml'));
  await pagina.waitForFunction(() => document.getElementById('escala').textContent.startsWith('Escala de prueba'));
  assert.equal(await pagina.textContent('#aviso'), '');
  assert.deepEqual(errores, []);
  await pagina.close();
});

// A slip file and a scale file of a later format (the test-only next format of
// the source tree) open, with the desktop's notice naming what this program
// does not know; the rest is read as always.
test('un recibo y una escala de un formato más nuevo se abren con su aviso', async () => {
  const raiz = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
  const carpetaRecibo = join(raiz, 'entradas/pruebas/formatonuevo');
  const carpetaEscala = join(raiz, 'calculo/pruebas/formatonuevo');
  const { pagina, errores } = await paginaNueva();
  await pagina.goto(`${base}/index.html`);
  await pagina.waitForSelector('#datos:not([aria-busy])');
  assert.match(await avisoTrasAbrir(pagina, '#abrirdatos', join(carpetaRecibo, 'recibo-escuela.json')),
    /^Recibo guardado: El recibo guardado «recibo-escuela\.json» es de un formato más nuevo \(2\) .*no se usa su campo «Escuela»/);
  assert.equal(await pagina.inputValue('#Docente'), 'Perez Ana');
  const programa = spawnSync(liquidarHaberes, ['--escala', 'escala-referencia.toml'], { cwd: carpetaEscala, input: '' });
  assert.equal(programa.status, 0);
  const aviso = programa.stderr.toString().trim().replace(/^liquidar-haberes: /, '');
  assert.match(aviso, /«prueba\.tope_horas_semanales»/);
  await pagina.evaluate(() => { document.getElementById('aviso').textContent = ''; });
  assert.equal(await avisoTrasAbrir(pagina, '#abrirescala', join(carpetaEscala, 'escala-referencia.toml')),
    'Escala de un formato más nuevo: ' + aviso);
  assert.deepEqual(errores, []);
  await pagina.close();
});

// Not a test: the figures for the closing note (the machine's load shows in them).
test('medidas: de la carga al primer recibo, y un recibo', async () => {
  const { pagina } = await paginaNueva();
  const enlace = { categoria: 'cargo', codigo: '604', antig: 30, zona: 2, Iosper: true, APORTEJUB: true, ULDEP: true };
  await pagina.goto(`${base}/index.html#datos=${encodeURIComponent(JSON.stringify(enlace))}`);
  await pagina.waitForSelector('#recibo:not([hidden])');
  const medidas = await pagina.evaluate(async (linea) => {
    const listo = performance.getEntriesByName('listo')[0].startTime;
    const recibo = performance.getEntriesByName('recibo')[0].startTime;
    const wasm = performance.getEntriesByType('resource').find((r) => r.name.endsWith('.wasm'));
    const documento = performance.getEntriesByType('navigation')[0].domContentLoadedEventEnd;
    const antesdelmodulo = performance.now();
    const modulo = await crearSimulador();
    const otromodulo = performance.now() - antesdelmodulo;
    const antesdeopciones = performance.now();
    modulo.ccall('haberes_opciones', 'number', [], []);
    const opciones = performance.now() - antesdeopciones;
    const uno = (explicar) => {
      const liquidar = () => JSON.parse(modulo.UTF8ToString(modulo.ccall('haberes_liquidar', 'number', ['string', 'number'], [linea, explicar])));
      for (let i = 0; i < 200; ++i) liquidar();
      const veces = 3000;
      const desde = performance.now();
      for (let i = 0; i < veces; ++i) liquidar();
      return (performance.now() - desde) / veces;
    };
    // A paid slip that differs in a row and the net pay: the comparison and the search of its causes.
    const conCobrado = JSON.stringify({ ...JSON.parse(linea), cobrado: { '001': '1,00', liquido: '100,00' } });
    const desdeComparar = performance.now();
    for (let i = 0; i < 5; ++i) modulo.ccall('haberes_liquidar', 'number', ['string', 'number'], [conCobrado, 1]);
    const comparado = (performance.now() - desdeComparar) / 5;
    return { listo, recibo, wasm: wasm.responseEnd, documento, otromodulo, opciones, solo: uno(0), explicado: uno(1), comparado };
  }, JSON.stringify(enlace));
  console.log(`# medidas: de la carga al primer recibo (un enlace #datos=) ${medidas.recibo.toFixed(1)} ms ` +
    `(documento a los ${medidas.documento.toFixed(1)} ms, .wasm recibido a los ${medidas.wasm.toFixed(1)} ms, ` +
    `módulo listo a los ${medidas.listo.toFixed(1)} ms); un recibo: ${(medidas.solo * 1000).toFixed(1)} µs, ` +
    `con sus explicaciones ${(medidas.explicado * 1000).toFixed(1)} µs (JSON de ida y vuelta incluido); ` +
    `otro módulo en ${medidas.otromodulo.toFixed(1)} ms; las opciones en ${medidas.opciones.toFixed(1)} ms; ` +
    `una comparación con la búsqueda de sus causas ${medidas.comparado.toFixed(1)} ms`);
  await pagina.close();
});
