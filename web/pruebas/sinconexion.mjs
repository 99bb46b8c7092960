// The page as an installed application: after one visit it opens and
// computes with no connection, and a new version replaces the old one whole.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { carpetaWeb, abrirNavegador } from './entorno.mjs';
import { escribirTrabajador } from '../aplicacion/armar.mjs';

const ENLACE = { categoria: 'cargo', codigo: '604', antig: 30, zona: 2, Iosper: true };
const conEnlace = (base, linea) => `${base}/index.html#datos=${encodeURIComponent(JSON.stringify(linea))}`;

// The page once visited, its worker in charge of the next load.
async function visitar(navegador, direccion) {
  const { pagina, errores } = await navegador.paginaNueva();
  await pagina.goto(direccion);
  await pagina.waitForSelector('#datos:not([aria-busy])');
  await pagina.waitForFunction(() => navigator.serviceWorker.controller !== null);
  return { pagina, errores };
}

test('instalable: el manifiesto en castellano, con los íconos del escritorio, y nada que lo impida', async () => {
  const navegador = await abrirNavegador();
  try {
    const { pagina, errores } = await visitar(navegador, conEnlace(navegador.base, ENLACE));
    const cdp = await navegador.contexto.newCDPSession(pagina);
    const { url, errors } = await cdp.send('Page.getAppManifest');
    assert.match(url, /manifest\.webmanifest$/);
    assert.deepEqual(errors, []);
    const manifiesto = JSON.parse(readFileSync(join(carpetaWeb, 'manifest.webmanifest'), 'utf8'));
    assert.equal(manifiesto.lang, 'es');
    assert.equal(manifiesto.name, 'Simulador de haberes docentes');
    for (const icono of manifiesto.icons) {
      const respuesta = await pagina.request.get(`${navegador.base}/${icono.src}`);
      assert.equal(respuesta.headers()['content-type'], 'image/png');
      const png = await respuesta.body();
      const [ancho, alto] = [png.readUInt32BE(16), png.readUInt32BE(20)];
      assert.equal(`${ancho}x${alto}`, icono.sizes, icono.src);
    }
    assert.deepEqual((await cdp.send('Page.getInstallabilityErrors')).installabilityErrors, []);
    assert.deepEqual(errores, []);
  } finally {
    await navegador.cerrar();
  }
});

test('sin conexión, tras una visita: la página vuelve a abrir, con un enlace también, y calcula', async () => {
  const navegador = await abrirNavegador();
  try {
    const { pagina, errores } = await visitar(navegador, `${navegador.base}/`);
    // No server and no network: everything comes from what the browser keeps.
    navegador.servidor.closeAllConnections();
    await new Promise((listo) => navegador.servidor.close(listo));
    await navegador.contexto.setOffline(true);
    await pagina.reload();
    await pagina.waitForSelector('#datos:not([aria-busy])');
    await pagina.getByRole('radio', { name: 'Cargo' }).click();
    await pagina.getByLabel('Código del cargo').fill('604');
    await pagina.getByRole('button', { name: 'Calcular' }).click();
    await pagina.waitForSelector('#recibo:not([hidden])');
    assert.notEqual(await pagina.textContent('#liquido'), '');
    // A link opened with no connection computes its slip.
    const otra = await navegador.paginaNueva();
    await otra.pagina.goto(conEnlace(navegador.base, ENLACE));
    await otra.pagina.waitForSelector('#recibo:not([hidden])');
    assert.equal(await otra.pagina.textContent('#aviso'), '');
    assert.match(await otra.pagina.textContent('#liquido'), /^\$ /);
    assert.deepEqual([...errores, ...otra.errores].filter((e) => !/ERR_INTERNET_DISCONNECTED|Failed to fetch/.test(e)), []);
  } finally {
    await navegador.cerrar();
  }
});

// Version 2 differs from version 1 in the page, its script and the module's
// script; whatever is loaded is all of one version: version 1 until the page
// is told to take the new one, version 2 after, with only its files kept.
test('una versión nueva reemplaza a la anterior entera, sin mezclar archivos de las dos', async () => {
  const carpeta = mkdtempSync(join(tmpdir(), 'haberes-version-'));
  cpSync(carpetaWeb, carpeta, { recursive: true });
  const navegador = await abrirNavegador({}, { '/': carpeta });
  const version = (pagina) => pagina.evaluate(() => ({
    pagina: Number(document.querySelector('meta[name="version"]')?.content ?? 1),
    script: globalThis.versionPagina ?? 1,
    modulo: globalThis.versionModulo ?? 1,
  }));
  try {
    const { pagina, errores } = await visitar(navegador, conEnlace(navegador.base, { ...ENLACE, Docente: 'Perez Ana' }));
    assert.ok(await pagina.isHidden('#nuevaversion'));
    writeFileSync(join(carpeta, 'index.html'), readFileSync(join(carpeta, 'index.html'), 'utf8')
      .replace('</head>', '<meta name="version" content="2">\n</head>'));
    writeFileSync(join(carpeta, 'pagina.js'), readFileSync(join(carpeta, 'pagina.js'), 'utf8') + 'globalThis.versionPagina = 2;\n');
    writeFileSync(join(carpeta, 'simulador.js'), readFileSync(join(carpeta, 'simulador.js'), 'utf8') + 'globalThis.versionModulo = 2;\n');
    escribirTrabajador(carpeta);

    // The new version is fetched and offered; a reload meanwhile is still version 1, whole.
    await pagina.evaluate(() => navigator.serviceWorker.getRegistration().then((r) => r.update()));
    await pagina.waitForSelector('#nuevaversion:not([hidden])');
    await pagina.reload();
    await pagina.waitForSelector('#recibo:not([hidden])');
    assert.deepEqual(await version(pagina), { pagina: 1, script: 1, modulo: 1 });
    await pagina.waitForSelector('#nuevaversion:not([hidden])');

    // Taken: the page reloads as version 2, whole, with the slip of its address.
    await Promise.all([pagina.waitForEvent('load'), pagina.getByRole('button', { name: 'Usar la versión nueva' }).click()]);
    await pagina.waitForSelector('#recibo:not([hidden])');
    assert.deepEqual(await version(pagina), { pagina: 2, script: 2, modulo: 2 });
    assert.equal(await pagina.textContent('#docente'), 'Perez Ana');
    assert.ok(await pagina.isHidden('#nuevaversion'));
    // Only version 2's files are kept.
    const guardados = await pagina.evaluate(async () => {
      const textos = [];
      for (const nombre of await caches.keys())
        for (const pedido of await (await caches.open(nombre)).keys())
          if (/(index\.html|pagina\.js|simulador\.js)/.test(pedido.url))
            textos.push(await (await (await caches.open(nombre)).match(pedido)).text());
      return textos;
    });
    assert.equal(guardados.length, 3);
    assert.ok(guardados.every((t) => /content="2"|version(Pagina|Modulo) = 2/.test(t)), 'quedó un archivo de la versión 1');
    assert.deepEqual(errores, []);
  } finally {
    await navegador.cerrar();
    rmSync(carpeta, { recursive: true, force: true });
  }
});
