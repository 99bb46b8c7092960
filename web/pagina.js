'use strict';
// The page: fills its choices from the scale and the catalogue, reads the form
// into a slip's JSON object, asks the module for the receipt and shows it.
// Every figure and text of the receipt comes from the module as it is.

const porid = (id) => document.getElementById(id);

// A C function of the module that answers with JSON text.
function llamar(modulo, funcion, tipos, argumentos) {
  return JSON.parse(modulo.UTF8ToString(modulo.ccall(funcion, 'number', tipos, argumentos)));
}

function opcion(valor, texto) {
  const o = document.createElement('option');
  o.value = String(valor);
  o.textContent = texto;
  return o;
}

function ponerOpciones(opciones) {
  porid('escala').textContent = opciones.escala;
  const antig = porid('antig');
  for (const banda of opciones.bandas) antig.append(opcion(banda.antig, banda.leyenda));
  const zona = porid('zona');
  zona.append(opcion(-1, '(ninguna)'));
  opciones.zonas.forEach((nombre, indice) => zona.append(opcion(indice, nombre)));
  const marcas = porid('marcas');
  for (const marca of opciones.marcas) {
    const rotulo = document.createElement('label');
    const casilla = document.createElement('input');
    casilla.type = 'checkbox';
    casilla.id = marca.campo;
    casilla.checked = marca.campo === 'opincentivo';
    rotulo.append(casilla, ' ' + marca.rotulo);
    marcas.append(rotulo);
  }
  const cargos = porid('cargos');
  for (const cargo of opciones.cargos) cargos.append(opcion(cargo.codigo, cargo.nombre.trim()));
  return new Map(opciones.cargos.map((c) => [c.codigo, c]));
}

function categoriaElegida() {
  const elegida = document.querySelector('input[name="categoria"]:checked');
  return elegida ? elegida.value : '';
}

function mostrarCategoria() {
  const categoria = categoriaElegida();
  porid('concargo').hidden = categoria !== 'cargo';
  porid('conhorasmedio').hidden = categoria !== 'horasmedio';
  porid('conhorassup').hidden = categoria !== 'horassup';
}

// The slip's entries under the command line's field names.
function leerFormulario(marcas) {
  const linea = {
    Docente: porid('Docente').value,
    categoria: categoriaElegida(),
    antig: Number(porid('antig').value),
    zona: Number(porid('zona').value),
  };
  if (linea.categoria === 'cargo') linea.codigo = porid('codigo').value.trim();
  if (linea.categoria === 'horasmedio') linea.numerohorasmed = porid('numerohorasmed').value;
  if (linea.categoria === 'horassup') linea.numerohorassup = porid('numerohorassup').value;
  for (const marca of marcas) linea[marca.campo] = porid(marca.campo).checked;
  return linea;
}

function celda(fila, texto) {
  const c = document.createElement('td');
  c.textContent = texto === null ? '' : texto;
  fila.append(c);
}

function mostrarRecibo(recibo) {
  const cuerpo = porid('renglones');
  cuerpo.replaceChildren();
  for (const r of recibo.renglones) {
    const fila = document.createElement('tr');
    fila.dataset.cod = r.cod;
    celda(fila, r.cod);
    celda(fila, r.cantidad);
    celda(fila, r.descripcion);
    celda(fila, r.haber);
    celda(fila, r.descuento);
    cuerpo.append(fila);
  }
  porid('titular').textContent = [recibo.docente, recibo.titulonumcargo + ': ' + recibo.numcargo, recibo.carsel]
    .filter((t) => t.trim() !== '').join(' · ');
  porid('thaberes').textContent = recibo.thaberes;
  porid('tdescuentos').textContent = recibo.tdescuentos;
  porid('liquido').textContent = recibo.liquido;
  porid('escalarecibo').textContent = recibo.escala;
  porid('recibo').hidden = false;
}

crearSimulador().then((modulo) => {
  const opciones = llamar(modulo, 'haberes_opciones', [], []);
  const cargos = ponerOpciones(opciones);
  for (const radio of document.querySelectorAll('input[name="categoria"]')) radio.addEventListener('change', mostrarCategoria);
  porid('codigo').addEventListener('input', () => {
    const cargo = cargos.get(porid('codigo').value.trim());
    porid('nombrecargo').textContent = cargo ? cargo.nombre.trim() + ' (' + cargo.puntos + ' puntos)' : '';
  });
  porid('datos').addEventListener('submit', (evento) => {
    evento.preventDefault();
    const respuesta = llamar(modulo, 'haberes_liquidar', ['string'], [JSON.stringify(leerFormulario(opciones.marcas))]);
    porid('aviso').textContent = respuesta.error || '';
    if (respuesta.recibo) {
      mostrarRecibo(respuesta.recibo);
      performance.mark('recibo');
    } else {
      porid('recibo').hidden = true;
    }
  });
  porid('calcular').disabled = false;
  performance.mark('listo');
}, () => {
  porid('escala').textContent = 'No se pudo cargar el simulador en este navegador.';
});
