// The printed receipt, as Chromium writes it to a PDF on A4 (poppler's
// pdfinfo, pdftotext and pdftoppm read it): the receipt alone, in black on
// white, one page for a slip that fits; the comparison only when paid amounts
// were typed, as a part of its own.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { abrirNavegador } from './entorno.mjs';

let navegador;
let temporal;
before(async () => {
  navegador = await abrirNavegador({ serviceWorkers: 'block' });
  temporal = mkdtempSync(join(tmpdir(), 'haberes-impresion-'));
});
after(async () => {
  await navegador?.cerrar();
  if (temporal) rmSync(temporal, { recursive: true, force: true });
});

// The PDF's pages, its text, and whether any pixel has a colour (not grey).
function leerPdf(bytes, nombre) {
  const archivo = join(temporal, nombre + '.pdf');
  writeFileSync(archivo, bytes);
  const info = execFileSync('pdfinfo', [archivo]).toString();
  const paginas = Number(/^Pages:\s+(\d+)/m.exec(info)[1]);
  const tamano = /^Page size:\s+([\d.]+) x ([\d.]+) pts/m.exec(info).slice(1).map(Number);
  const texto = execFileSync('pdftotext', ['-layout', archivo, '-']).toString();
  const ppm = execFileSync('pdftoppm', ['-r', '20', archivo]);
  let colores = 0;
  // One PPM per page, one after another: "P6 ancho alto 255\n" and RGB bytes.
  for (let desde = 0; desde < ppm.length;) {
    const cabecera = /^P6\s+(\d+)\s+(\d+)\s+255\s/.exec(ppm.subarray(desde, desde + 40).toString('latin1'));
    const inicio = desde + cabecera[0].length;
    const fin = inicio + Number(cabecera[1]) * Number(cabecera[2]) * 3;
    for (let i = inicio; i < fin; i += 3) {
      const [r, g, b] = [ppm[i], ppm[i + 1], ppm[i + 2]];
      if (Math.max(r, g, b) - Math.min(r, g, b) > 24) ++colores;
    }
    desde = fin;
  }
  return { paginas, tamano, texto, colores };
}

const CONTROLES = [/Calcular/, /Imprimir/, /Comparar(?! con el recibo cobrado)/, /Modificar los datos/, /Abrir datos/, /Toque o señale/,
  /No figura/, /Usar este dato/, /no tiene otros renglones/];

test('impreso: el recibo solo, en blanco y negro, en una hoja A4; la comparación solo si se escribió lo cobrado', async () => {
  const casos = [
    { nombre: 'cargo 604 sin importes cobrados', linea: { Docente: 'Perez Ana', categoria: 'cargo', codigo: '604', antig: 30, zona: 2, Iosper: true },
      cobrado: null, paginas: 1 },
    { nombre: 'cargo 604 con el líquido cobrado', linea: { Docente: 'Perez Ana', categoria: 'cargo', codigo: '604', antig: 30, zona: 2, Iosper: true },
      cobrado: { liquido: '100,00' }, paginas: 2 },
  ];
  for (const { nombre, linea, cobrado, paginas } of casos) {
    const { pagina, errores } = await navegador.paginaNueva();
    await pagina.goto(`${navegador.base}/index.html#datos=${encodeURIComponent(JSON.stringify(linea))}`);
    await pagina.waitForSelector('#recibo:not([hidden])');
    for (const [cod, importe] of Object.entries(cobrado ?? {})) await pagina.fill(`#cobros tr[data-cod="${cod}"] input.cobrado`, importe);
    if (cobrado) await pagina.click('#comparar');
    // An explanation opened on the screen is not printed.
    await pagina.click('#renglones tr[data-cod="001"]');
    const pdf = leerPdf(await pagina.pdf({ preferCSSPageSize: true, printBackground: true }), nombre.replace(/\W+/g, '-'));
    assert.equal(pdf.paginas, paginas, nombre);
    assert.deepEqual(pdf.tamano.map(Math.round), [595, 842], nombre);
    assert.equal(pdf.colores, 0, `${nombre}: hay color en el papel`);
    assert.match(pdf.texto, /Recibo de haberes/, nombre);
    assert.match(pdf.texto, /Perez Ana/, nombre);
    assert.ok(pdf.texto.includes(await pagina.textContent('#liquido')), nombre);
    for (const control of CONTROLES) assert.doesNotMatch(pdf.texto, control, nombre);
    assert.equal(/Comparar con el recibo cobrado/.test(pdf.texto), cobrado !== null, nombre);
    if (cobrado) {
      // The comparison starts a page of its own, after the receipt's.
      const hojas = pdf.texto.split('\f');
      assert.match(hojas[1], /Comparar con el recibo cobrado/, nombre);
      assert.doesNotMatch(hojas[0], /Comparar con el recibo cobrado/, nombre);
      assert.match(hojas[0], /Escala: /, nombre);
      assert.match(hojas[1], /100,00/, nombre);
    }
    assert.deepEqual(errores, [], nombre);
    await pagina.close();
  }
});
