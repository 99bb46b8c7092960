// The position and its name agree: a name typed over a chosen one leaves no
// position, never the old one's code and points.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { abrirNavegador } from './entorno.mjs';

let navegador;
before(async () => { navegador = await abrirNavegador({ serviceWorkers: 'block' }); });
after(async () => { await navegador?.cerrar(); });

test('un nombre escrito sobre el cargo elegido borra su código: ningún recibo del cargo anterior', async () => {
  // Chosen by code and by name, then a name typed over it, by hand or from a link.
  const casos = [
    { nombre: 'elegido por código', elegir: (p) => p.getByLabel('Código del cargo').fill('749'), enlace: null },
    { nombre: 'elegido por nombre', elegir: (p) => p.getByRole('combobox', { name: 'Cargo', exact: true }).fill('MAESTRO DE GRADO (749)'), enlace: null },
    { nombre: 'de un enlace', elegir: async () => {}, enlace: { categoria: 'cargo', codigo: '749' } },
  ];
  for (const { nombre, elegir, enlace } of casos) {
    const { pagina, errores } = await navegador.paginaNueva();
    await pagina.goto(`${navegador.base}/index.html${enlace ? '#datos=' + encodeURIComponent(JSON.stringify(enlace)) : ''}`);
    await pagina.waitForSelector('#datos:not([aria-busy])');
    if (!enlace) await pagina.getByRole('radio', { name: 'Cargo' }).click();
    await elegir(pagina);
    assert.equal(await pagina.inputValue('#codigo'), '749', nombre);
    assert.equal(await pagina.inputValue('#cargox'), 'MAESTRO DE GRADO (749)', nombre);
    const nombreCargo = pagina.getByRole('combobox', { name: 'Cargo', exact: true });
    await nombreCargo.click();
    await nombreCargo.press('Control+A');
    await pagina.keyboard.type('ASESOR');
    assert.deepEqual(await Promise.all(['#codigo', '#proljor', '#jorcom', '#tardif'].map((c) => pagina.inputValue(c))), ['', '', '', ''], nombre);
    assert.equal(await pagina.textContent('#punbas'), '', nombre);
    assert.doesNotMatch(decodeURIComponent(pagina.url()), /"codigo":"749"/, nombre);
    await pagina.getByRole('button', { name: 'Calcular' }).click();
    await pagina.waitForFunction(() => document.getElementById('aviso').textContent !== '');
    assert.ok(await pagina.isHidden('#recibo'), nombre);
    // Choosing again from the list brings that position.
    await nombreCargo.fill('ASESOR PEDAGOGICO (604)');
    assert.equal(await pagina.inputValue('#codigo'), '604', nombre);
    assert.deepEqual(errores, [], nombre);
    await pagina.close();
  }
});
