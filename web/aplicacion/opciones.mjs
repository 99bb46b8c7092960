// Writes the page with its choices in it: the answer of haberes_opciones (the
// binding built for node, never shipped) as a JSON script in index.html, read
// by the page's script at once, before the module arrives.
//   node web/aplicacion/opciones.mjs OPCIONES_PAGINA.js index.html CARPETA_WEB/index.html
import { readFileSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';

const [modulo, entrada, salida] = process.argv.slice(2);
if (!salida) {
  console.error('Uso: node opciones.mjs OPCIONES_PAGINA.js index.html SALIDA.html');
  process.exit(2);
}
const crearOpciones = createRequire(import.meta.url)(modulo);
// The .wasm handed over as bytes: the loader would take its path for an address.
const m = await crearOpciones({ wasmBinary: readFileSync(modulo.replace(/\.js$/, '.wasm')) });
const opciones = JSON.parse(m.UTF8ToString(m.ccall('haberes_opciones', 'number', [], [])));
const LUGAR = '<script type="application/json" id="opciones"></script>';
const pagina = readFileSync(entrada, 'utf8');
if (!pagina.includes(LUGAR)) throw new Error(`${entrada} no tiene ${LUGAR}`);
// "<" written as its escape, so that no text of the JSON can close the script.
const json = JSON.stringify(opciones).replace(/</g, '\\u003c');
writeFileSync(salida, pagina.replace(LUGAR, `<script type="application/json" id="opciones">${json}</script>`));
