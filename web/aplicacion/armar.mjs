// Makes the page's folder work offline: copies Workbox's runtime (from this
// folder's node_modules, installed by `npm ci` from its lock file) into it
// and writes its service worker, sw.js, from trabajador.js with the list of
// every file of the folder and a hash of each, so that a file that changes
// makes a new version of the worker and only its files are fetched again.
//   node web/aplicacion/armar.mjs CARPETA_WEB
import { createHash } from 'node:crypto';
import { readFileSync, readdirSync, rmSync, writeFileSync } from 'node:fs';
import { dirname, join, relative, sep } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

const aqui = dirname(fileURLToPath(import.meta.url));
const PARTES = ['workbox-core', 'workbox-routing', 'workbox-strategies', 'workbox-precaching'];
const TRABAJADOR = 'sw.js';
// Not kept: the worker itself and Workbox (the browser keeps both), and the
// precompressed copies a server hands out in place of a file.
const fuera = (nombre) => nombre === TRABAJADOR || /^workbox-.*\.js$/.test(nombre) || /\.(gz|br)$/.test(nombre);

function archivos(carpeta, sub = carpeta) {
  return readdirSync(sub, { withFileTypes: true }).flatMap((e) =>
    e.isDirectory() ? archivos(carpeta, join(sub, e.name)) : [relative(carpeta, join(sub, e.name)).split(sep).join('/')]);
}

// Workbox's four parts, in the order each needs the ones before, as one file
// named after its version.
export function copiarWorkbox(carpeta) {
  const version = JSON.parse(readFileSync(join(aqui, 'node_modules/workbox-core/package.json'), 'utf8')).version;
  const nombre = `workbox-${version}.js`;
  const texto = PARTES.map((parte) => readFileSync(join(aqui, 'node_modules', parte, 'build', parte + '.prod.js'), 'utf8')
    .replace(/^\/\/# sourceMappingURL=.*$/m, '').trim()).join('\n') + '\n';
  for (const viejo of readdirSync(carpeta).filter((n) => /^workbox-.*\.js$/.test(n) && n !== nombre)) rmSync(join(carpeta, viejo));
  writeFileSync(join(carpeta, nombre), texto);
  return nombre;
}

// sw.js for the folder as it is now, with the Workbox file already in it.
export function escribirTrabajador(carpeta) {
  const workbox = readdirSync(carpeta).find((n) => /^workbox-.*\.js$/.test(n));
  if (!workbox) throw new Error(`falta el archivo de Workbox en ${carpeta}`);
  const lista = archivos(carpeta).filter((n) => !fuera(n)).sort().map((url) => ({
    url, revision: createHash('sha256').update(readFileSync(join(carpeta, url))).digest('hex').slice(0, 20),
  }));
  const plantilla = readFileSync(join(aqui, 'trabajador.js'), 'utf8');
  const texto = plantilla.replace('__WORKBOX__', workbox).replace('self.__WB_MANIFEST', JSON.stringify(lista, null, 1));
  writeFileSync(join(carpeta, TRABAJADOR), texto);
}

if (import.meta.url === pathToFileURL(process.argv[1]).href) {
  const [carpeta] = process.argv.slice(2);
  if (!carpeta) {
    console.error('Uso: node armar.mjs CARPETA_WEB');
    process.exit(2);
  }
  copiarWorkbox(carpeta);
  escribirTrabajador(carpeta);
}
