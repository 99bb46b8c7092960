'use strict';
// The page: fills its choices and captions from the scale, the catalogue and
// the table of entries, reads the form into a slip's JSON object (the command
// line's fields), asks the module for the receipt and shows it. Every figure
// and text of the receipt, every check of an entry, a slip file or a scale
// file, and every message about them comes from the module as it is.

const porid = (id) => document.getElementById(id);

// The entries the page holds as typed texts, and the count box each tick owns.
const TEXTOS = ['Docente', 'numerohorasmed', 'numerohorassup', 'numhorascod06', 'numhorasincen', 'numhorascod113',
  'cantkm', 'cantidadhijos', 'cantidadhijosdisc', 'dinasist', 'proljor', 'jorcom', 'tardif'];
const CUENTAS = { transporte: 'cantkm', hijos: 'cantidadhijos', hijosdisc: 'cantidadhijosdisc', inasist: 'dinasist' };
const MARCASFIJAS = ['opincentivo', 'transporte', 'hijos', 'hijosdisc', 'conyuge'];
const TITULOESCALA = 'Escala no válida';
const TITULOARCHIVO = 'Recibo guardado';
const TITULOENLACE = 'Enlace con datos';
const TITULOESCALANUEVA = 'Escala de un formato más nuevo';
const PREFIJO = '#datos=';

let modulo;
let opciones;
let cargos = new Map();
// The position fields of a slip opened from a file or a link, kept while its
// code stays: a name or points typed in the desktop's position dialog.
let guardado = null;
// The paid slip as typed: amount texts by code (a total by its key), absent
// rows, and whether it has no rows besides those typed.
let pagado = new Map();
let ausentes = new Set();
let completo = false;

// A C function of the module that answers with JSON text.
function llamar(funcion, tipos, argumentos) {
  return JSON.parse(modulo.UTF8ToString(modulo.ccall(funcion, 'number', tipos, argumentos)));
}

// The bytes of a file handed over as they are, as the desktop reads them.
function llamarConBytes(funcion, bytes, nombre) {
  const lugar = modulo._malloc(Math.max(bytes.length, 1));
  try {
    modulo.HEAPU8.set(bytes, lugar);
    return llamar(funcion, ['number', 'number', 'string'], [lugar, bytes.length, nombre]);
  } finally {
    modulo._free(lugar);
  }
}

function avisar(titulo, mensaje) {
  porid('aviso').textContent = mensaje ? (titulo ? titulo + ': ' : '') + mensaje : '';
}

function opcion(valor, texto) {
  const o = document.createElement('option');
  o.value = String(valor);
  o.textContent = texto;
  return o;
}

function nombreCargo(c) { return c.nombre.trim() + ' (' + c.codigo + ')'; }

// The choices of the scale in use; what is chosen stays where it can.
function ponerOpciones(nuevas) {
  opciones = nuevas;
  porid('escala').textContent = opciones.escala;
  for (const rotulo of document.querySelectorAll('[data-leyenda]'))
    rotulo.textContent = opciones.leyendas[rotulo.dataset.leyenda];
  const antig = porid('antig');
  const antes = { antig: antig.value, zona: porid('zona').value };
  antig.replaceChildren(...opciones.bandas.map((b) => opcion(b.antig, b.leyenda + ' (' + b.antig + ' %)')));
  const zona = porid('zona');
  zona.replaceChildren(opcion(-1, opciones.leyendas.zona), ...opciones.zonas.map((nombre, i) => opcion(i, nombre)));
  if (antes.antig !== '') antig.value = antes.antig;
  if (antes.zona !== '') zona.value = antes.zona;
  if (antig.selectedIndex < 0) antig.selectedIndex = 0;
  if (zona.selectedIndex < 0) zona.value = '-1';
  const grupo = porid('categorias');
  if (!grupo.querySelector('input'))
    for (const c of opciones.categorias) {
      const rotulo = document.createElement('label');
      rotulo.className = 'boton';
      rotulo.title = c.ayuda;
      const radio = document.createElement('input');
      radio.type = 'radio';
      radio.name = 'categoria';
      radio.id = 'categoria-' + c.nombre;
      radio.value = c.nombre;
      rotulo.append(radio, ' ' + c.leyenda);
      grupo.append(rotulo);
    }
  const descuentos = porid('descuentos');
  if (!descuentos.querySelector('input')) {
    for (const campo of opciones.descuentos) {
      const rotulo = document.createElement('label');
      rotulo.className = 'boton';
      const casilla = document.createElement('input');
      casilla.type = 'checkbox';
      casilla.id = campo;
      rotulo.append(casilla, ' ' + opciones.leyendas[campo]);
      descuentos.append(rotulo);
    }
  }
  if (cargos.size === 0) {
    cargos = new Map(opciones.cargos.map((c) => [c.codigo, c]));
    // The list of names is for typing, after the first receipt is shown.
    setTimeout(() => porid('nombrescargos').replaceChildren(...opciones.cargos.map((c) => opcion(nombreCargo(c), c.codigo))));
  }
}

function categoriaElegida() {
  const elegida = document.querySelector('input[name="categoria"]:checked');
  return elegida ? elegida.value : '';
}

function mostrarCategoria() {
  const categoria = categoriaElegida();
  porid('concargo').hidden = categoria !== 'cargo';
  porid('conhoras').hidden = categoria !== 'horasmedio' && categoria !== 'horassup';
  porid('conhorasmedio').hidden = categoria !== 'horasmedio';
  porid('conhorassup').hidden = categoria !== 'horassup';
}

// A tick with a count box shows it while ticked; cleared, the count goes back to "0".
function mostrarCuenta(marca) {
  const cuenta = CUENTAS[marca];
  const tildada = porid(marca).checked;
  porid(cuenta).hidden = !tildada;
  for (const rotulo of document.querySelectorAll(`[data-de="${cuenta}"]`)) rotulo.hidden = !tildada;
  if (!tildada) porid(cuenta).value = '0';
}

// The position of a code, as the desktop's position dialog shows it.
function mostrarCargo(desdeCodigo) {
  const cargo = cargos.get(porid('codigo').value.trim());
  if (guardado && (!cargo || cargo.codigo !== guardado.codigocargo)) guardado = null;
  if (desdeCodigo) porid('cargox').value = cargo ? nombreCargo(cargo) : '';
  porid('punbas').textContent = cargo ? String(cargo.puntos) : '';
  if (!guardado)
    for (const campo of ['proljor', 'jorcom', 'tardif']) porid(campo).value = cargo ? String(cargo[campo]) : '';
}

// A name chosen from the list brings its code; a name typed over the chosen
// one leaves no position (its code cleared), so that the receipt is never
// another position's than the name says.
function elegirPorNombre() {
  const escrito = porid('cargox').value;
  const cargo = opciones.cargos.find((c) => nombreCargo(c) === escrito);
  if (cargo) {
    porid('codigo').value = cargo.codigo;
    mostrarCargo(false);
  } else if (porid('codigo').value !== '') {
    porid('codigo').value = '';
    mostrarCargo(false);
  }
}

// The slip's entries under the command line's field names.
function leerFormulario() {
  const linea = {};
  const categoria = categoriaElegida();
  if (categoria) linea.categoria = categoria;
  for (const campo of TEXTOS) linea[campo] = porid(campo).value;
  if (porid('periodo').value !== '') linea.periodo = porid('periodo').value;
  linea.antig = Number(porid('antig').value);
  linea.zona = Number(porid('zona').value);
  for (const campo of [...MARCASFIJAS, ...opciones.descuentos]) linea[campo] = porid(campo).checked;
  const codigo = porid('codigo').value.trim();
  if (codigo !== '' && (categoria === 'cargo' || guardado)) linea.codigo = codigo;
  if (guardado && guardado.codigocargo === codigo)
    for (const campo of ['cargox', 'puntosbasicos', 'punbas']) linea[campo] = guardado[campo];
  if (categoria !== 'cargo' && !guardado) for (const campo of ['proljor', 'jorcom', 'tardif']) delete linea[campo];
  const cobrado = {};
  for (const [cod, texto] of pagado) if (texto.trim() !== '') cobrado[cod] = texto.trim();
  for (const cod of ausentes) cobrado[cod] = null;
  if (Object.keys(cobrado).length > 0 || completo) linea.cobrado = cobrado;
  if (completo) linea.completo = true;
  return linea;
}

// The line without what a new page has anyway, for a short address.
function lineaCorta(linea) {
  const corta = {};
  const cargo = cargos.get(linea.codigo);
  for (const [campo, valor] of Object.entries(linea)) {
    if (campo in opciones.inicial && opciones.inicial[campo] === valor) continue;
    if (cargo && !guardado && ['proljor', 'jorcom', 'tardif'].includes(campo) && String(cargo[campo]) === valor) continue;
    corta[campo] = valor;
  }
  return corta;
}

function ponerDireccion() {
  // Until the module has read a link, the address is the link's.
  if (!modulo) return;
  history.replaceState(null, '', PREFIJO + encodeURIComponent(JSON.stringify(lineaCorta(leerFormulario()))));
}

// Every entry of a slip, as the module read it from a file or a link.
function ponerDatos(datos) {
  for (const radio of document.querySelectorAll('input[name="categoria"]')) radio.checked = radio.value === datos.categoria;
  for (const campo of TEXTOS) porid(campo).value = datos[campo];
  // A slip without its month is one of this month, as the tool takes it.
  porid('periodo').value = datos.periodo || opciones.periododehoy;
  porid('antig').value = String(datos.antig);
  porid('zona').value = String(datos.zona);
  for (const campo of [...MARCASFIJAS, ...opciones.descuentos]) porid(campo).checked = datos[campo];
  porid('inasist').checked = datos.dinasist !== '0' && datos.dinasist !== '';
  for (const marca of Object.keys(CUENTAS)) {
    const cuenta = porid(CUENTAS[marca]);
    const valor = cuenta.value;
    mostrarCuenta(marca);
    cuenta.value = valor;
  }
  porid('codigo').value = datos.codigocargo;
  const cargo = cargos.get(datos.codigocargo);
  guardado = datos.categoria === 'cargo' || datos.codigocargo !== '' ? datos : null;
  porid('cargox').value = cargo && cargo.nombre === datos.cargox ? nombreCargo(cargo) : datos.cargox;
  porid('punbas').textContent = datos.punbas;
  mostrarCategoria();
}

function celda(fila, texto, clase) {
  const c = document.createElement('td');
  c.textContent = texto === null ? '' : texto;
  if (clase) c.className = clase;
  fila.append(c);
  return c;
}

// An amount's explanation: on hover as its title, on a tap anywhere on its row
// (or the button its description becomes, for the keyboard and screen
// readers) in a row below it.
function conExplicacion(fila, explicacion, columnas, descripcion) {
  if (!explicacion) return;
  fila.title = explicacion;
  fila.classList.add('explicable');
  const boton = document.createElement('button');
  boton.type = 'button';
  boton.className = 'explicar';
  boton.textContent = descripcion.textContent;
  boton.setAttribute('aria-expanded', 'false');
  descripcion.replaceChildren(boton);
  fila.addEventListener('click', () => {
    const siguiente = fila.nextElementSibling;
    if (siguiente && siguiente.classList.contains('explicacion')) {
      siguiente.remove();
      boton.setAttribute('aria-expanded', 'false');
      return;
    }
    const debajo = document.createElement('tr');
    debajo.className = 'explicacion';
    const c = document.createElement('td');
    c.colSpan = columnas;
    c.textContent = explicacion;
    debajo.append(c);
    fila.after(debajo);
    boton.setAttribute('aria-expanded', 'true');
  });
}

function dato(lista, titulo, valor, clave) {
  const t = document.createElement('dt');
  t.textContent = titulo;
  const v = document.createElement('dd');
  v.textContent = valor;
  v.dataset.clave = clave;
  lista.append(t, v);
}

// The paid slip of a file or a link.
function ponerCobrado(cobrado, esCompleto) {
  pagado = new Map();
  ausentes = new Set();
  for (const [cod, texto] of Object.entries(cobrado || {})) {
    if (texto === null) ausentes.add(cod);
    else pagado.set(cod, texto);
  }
  completo = Boolean(esCompleto);
  porid('completo').checked = completo;
}

// Whether paid amounts were typed (or rows said absent): the comparison is
// printed only then, with only the rows that were.
function marcarCobro() {
  let alguno = false;
  for (const fila of porid('cobros').rows) {
    const cod = fila.dataset.cod;
    const escrito = (pagado.get(cod) ?? '').trim() !== '' || ausentes.has(cod);
    fila.classList.toggle('sincobro', !escrito);
    alguno ||= escrito;
  }
  porid('comparacion').classList.toggle('concobro', alguno);
}

// One paid row: its box, its "not on my slip" tick and its state.
function filaCobro(cod, descripcion, comparada) {
  const fila = document.createElement('tr');
  fila.dataset.cod = cod;
  celda(fila, /^\d/.test(cod) ? cod : '');
  celda(fila, descripcion);
  const caja = document.createElement('input');
  caja.inputMode = 'decimal';
  caja.size = 9;
  caja.className = 'cobrado';
  caja.setAttribute('aria-label', 'Cobrado ' + descripcion);
  caja.value = pagado.get(cod) ?? '';
  caja.disabled = ausentes.has(cod);
  caja.addEventListener('input', () => { pagado.set(cod, caja.value); marcarCobro(); ponerDireccion(); });
  caja.addEventListener('keydown', (e) => { if (e.key === 'Enter') calcular(); });
  const ausente = document.createElement('input');
  ausente.type = 'checkbox';
  ausente.className = 'ausente';
  ausente.title = 'Este renglón no figura en mi recibo';
  ausente.setAttribute('aria-label', 'No figura ' + descripcion);
  ausente.checked = ausentes.has(cod);
  ausente.addEventListener('change', () => {
    if (ausente.checked) ausentes.add(cod); else ausentes.delete(cod);
    caja.disabled = ausente.checked;
    ponerDireccion();
    calcular();
  });
  fila.append(document.createElement('td'), document.createElement('td'));
  fila.cells[2].append(caja);
  fila.cells[3].append(ausente);
  let estado = '';
  if (comparada) {
    estado = comparada.textoestado;
    fila.dataset.estado = comparada.estado;
  }
  celda(fila, estado, 'estado');
  return fila;
}

// A cause and, where it proposes entries, the button that types them.
function parrafoCausa(texto, datos) {
  const p = document.createElement('p');
  p.className = 'causa';
  p.textContent = texto + ' ';
  if (datos) {
    const usar = document.createElement('button');
    usar.type = 'button';
    usar.textContent = 'Usar este dato';
    usar.addEventListener('click', () => {
      ponerDatos(datos);
      ponerDireccion();
      llevarARespuesta(calcular());
    });
    p.append(usar);
  }
  return p;
}

function mostrarComparacion(recibo, comparacion) {
  const porCod = new Map();
  if (comparacion) for (const f of [...comparacion.renglones, ...comparacion.totales]) porCod.set(f.cod, f);
  const cuerpo = porid('cobros');
  cuerpo.replaceChildren();
  const vistos = new Set();
  for (const r of recibo.renglones) {
    if (vistos.has(r.cod)) continue;
    vistos.add(r.cod);
    cuerpo.append(filaCobro(r.cod, r.descripcion, porCod.get(r.cod)));
  }
  // Rows only on the paid slip, as typed.
  if (comparacion)
    for (const f of comparacion.renglones)
      if (!vistos.has(f.cod)) { vistos.add(f.cod); cuerpo.append(filaCobro(f.cod, f.descripcion, f)); }
  for (const total of opciones.totales) cuerpo.append(filaCobro(total.clave, total.leyenda, porCod.get(total.clave)));
  marcarCobro();
  porid('resumen').textContent = comparacion ? comparacion.resumen : '';
  const causas = porid('causas');
  causas.replaceChildren();
  if (!comparacion) return;
  // First the one change that explains everything, when there is one.
  if (comparacion.todas) causas.append(parrafoCausa(comparacion.todas.texto, comparacion.todas.datos));
  if (comparacion.todas) causas.lastChild.classList.add('todas');
  for (const f of [...comparacion.renglones, ...comparacion.totales])
    f.explicaciones.forEach((texto, i) => causas.append(parrafoCausa(texto, f.propuestas[i])));
}

function mostrarRecibo(recibo, vista) {
  const cuerpo = porid('renglones');
  cuerpo.replaceChildren();
  for (const r of recibo.renglones) {
    const fila = document.createElement('tr');
    fila.dataset.cod = r.cod;
    celda(fila, r.cod);
    celda(fila, r.cantidad, 'numero');
    celda(fila, r.descripcion);
    celda(fila, r.haber, 'importe');
    celda(fila, r.descuento, 'importe');
    cuerpo.append(fila);
    conExplicacion(fila, r.explicacion, 5, fila.cells[2]);
  }
  const pie = porid('totales');
  pie.replaceChildren();
  opciones.totales.forEach((total, i) => {
    const fila = document.createElement('tr');
    fila.id = 'fila-' + total.clave;
    const rotulo = celda(fila, total.leyenda);
    rotulo.colSpan = 3;
    const importe = recibo[total.clave];
    // Earnings under the earnings column; deductions and the net pay under the deductions'.
    const haber = celda(fila, i === 0 ? importe : '', 'importe');
    const descuento = celda(fila, i === 0 ? '' : importe, 'importe');
    (i === 0 ? haber : descuento).id = total.clave;
    pie.append(fila);
    conExplicacion(fila, recibo.explicacion[total.clave], 5, rotulo);
  });
  porid('titulardocente').textContent = vista.titular;
  porid('docente').textContent = recibo.docente;
  porid('periodorecibo').textContent = recibo.periodo ?? '';
  const lateral = porid('lateral');
  lateral.replaceChildren();
  // What the receipt window's side panel shows; an empty text is left out.
  for (const d of vista.lateral) if (d.texto.trim() !== '') dato(lateral, d.leyenda, d.texto.trim(), d.clave);
  porid('escalarecibo').textContent = vista.escala;
  porid('recibo').hidden = false;
}

function calcular() {
  const linea = leerFormulario();
  const respuesta = llamar('haberes_liquidar', ['string', 'number'], [JSON.stringify(linea), 1]);
  avisar('', respuesta.error || '');
  if (respuesta.recibo) {
    mostrarRecibo(respuesta.recibo, respuesta.vista);
    mostrarComparacion(respuesta.recibo, respuesta.comparacion);
    performance.mark('recibo');
  }
  else porid('recibo').hidden = true;
  return respuesta;
}

// What a calculation asked for by the teacher answers comes into view and
// takes the focus, so that a phone scrolls to it and a screen reader reads
// it: the receipt's heading, or the notice that says why there is none.
function llevarARespuesta(respuesta) {
  if (respuesta.recibo) {
    porid('titulorecibo').focus({ preventScroll: true });
    porid('titulorecibo').scrollIntoView({ block: 'start' });
  } else {
    porid('aviso').scrollIntoView({ block: 'nearest' });
  }
}

// Back to the entries from the receipt: the first of them, in view.
function volverADatos() {
  porid('datos').scrollIntoView({ block: 'start' });
  porid('Docente').focus({ preventScroll: true });
}

// A slip in the address: "#datos=" and the command line's JSON line, URL-encoded.
function abrirDireccion() {
  if (!location.hash.startsWith(PREFIJO)) return;
  let texto;
  try {
    texto = decodeURIComponent(location.hash.slice(PREFIJO.length));
  } catch {
    avisar(TITULOENLACE, 'el enlace está cortado o mal copiado: lo que sigue a «#datos=» no es un texto válido. Se muestran los datos de inicio.');
    return;
  }
  const respuesta = llamar('haberes_leerdatos', ['string'], [texto]);
  if (respuesta.error) {
    avisar(TITULOENLACE, 'los datos del enlace no se pueden usar: ' + respuesta.error + ' Se muestran los datos de inicio.');
    return;
  }
  ponerDatos(respuesta.datos);
  ponerCobrado(respuesta.cobrado, respuesta.completo);
  if (respuesta.datos.categoria) calcular();
  if (respuesta.aviso) avisar(TITULOENLACE, respuesta.aviso);
}

async function bytesDe(entrada) {
  const archivo = entrada.files[0];
  entrada.value = '';
  return archivo ? { nombre: archivo.name, bytes: new Uint8Array(await archivo.arrayBuffer()) } : null;
}

async function abrirDatos() {
  avisar('', '');
  const leido = await bytesDe(porid('abrirdatos'));
  if (!leido) return;
  const respuesta = llamarConBytes('haberes_abrirrecibo', leido.bytes, leido.nombre);
  if (respuesta.error) {
    avisar(TITULOARCHIVO, respuesta.error);
    return;
  }
  ponerDatos(respuesta.datos);
  ponerCobrado(respuesta.cobrado, respuesta.completo);
  ponerDireccion();
  if (respuesta.datos.categoria) calcular();
  if (respuesta.aviso) avisar(TITULOARCHIVO, respuesta.aviso);
}

function guardarDatos() {
  const respuesta = llamar('haberes_guardarrecibo', ['string'], [JSON.stringify(leerFormulario())]);
  if (respuesta.error) {
    avisar(TITULOARCHIVO, respuesta.error);
    return;
  }
  const enlace = document.createElement('a');
  enlace.href = URL.createObjectURL(new Blob([respuesta.texto], { type: 'application/json' }));
  const nombre = porid('Docente').value.trim().replace(/[^\p{L}\p{N}]+/gu, '-').replace(/^-|-$/g, '');
  enlace.download = (nombre || 'recibo') + '.json';
  document.body.append(enlace);
  enlace.click();
  enlace.remove();
  setTimeout(() => URL.revokeObjectURL(enlace.href), 0);
}

async function abrirEscala() {
  avisar('', '');
  const leido = await bytesDe(porid('abrirescala'));
  if (!leido) return;
  const respuesta = llamarConBytes('haberes_abrirescala', leido.bytes, leido.nombre);
  if (respuesta.error) {
    avisar(TITULOESCALA, respuesta.error);
    return;
  }
  ponerOpciones(respuesta);
  avisar('', '');
  if (!porid('recibo').hidden) calcular();
  if (respuesta.aviso) avisar(TITULOESCALANUEVA, respuesta.aviso);
}

// The value of every entry of the form, by its id.
function valores() {
  const lista = new Map();
  for (const caja of porid('datos').querySelectorAll('input[id], select[id]'))
    lista.set(caja.id, caja.type === 'checkbox' || caja.type === 'radio' ? caja.checked : caja.value);
  return lista;
}

// What was typed or chosen since `antes`: [id, value] of each entry that changed.
function loEscrito(antes) {
  return [...valores()].filter(([id, valor]) => antes.get(id) !== valor);
}

// What was typed put back over the entries a link brought (the position's
// code first, with what it brings, then every other entry as it was typed);
// true if anything was.
function ponerEscrito(escrito) {
  const porId = new Map(escrito);
  if (porId.has('codigo')) {
    porid('codigo').value = porId.get('codigo');
    mostrarCargo(true);
  }
  for (const [id, valor] of escrito) {
    if (typeof valor === 'boolean') porid(id).checked = valor;
    else porid(id).value = valor;
  }
  for (const marca of Object.keys(CUENTAS)) if (porId.has(marca)) mostrarCuenta(marca);
  mostrarCategoria();
  return escrito.length > 0;
}

// This month, by the browser's clock, as the module writes it ("2026-10").
function mesDeHoy() {
  const hoy = new Date();
  return hoy.getFullYear() + '-' + String(hoy.getMonth() + 1).padStart(2, '0');
}

// The form whole from the start: the choices the page was built with (the
// module's own answer, written into it) and the entries at start, and every
// handler that needs no module. "Calcular" pressed before the module arrives
// is done when it does.
const incluidas = JSON.parse(porid('opciones').textContent);
incluidas.periododehoy = mesDeHoy();
ponerOpciones(incluidas);
ponerDatos(opciones.inicial);
const alEmpezar = valores();
for (const radio of document.querySelectorAll('input[name="categoria"]')) radio.addEventListener('change', mostrarCategoria);
for (const marca of Object.keys(CUENTAS)) porid(marca).addEventListener('change', () => mostrarCuenta(marca));
porid('codigo').addEventListener('input', () => mostrarCargo(true));
porid('cargox').addEventListener('input', elegirPorNombre);
porid('datos').addEventListener('input', ponerDireccion);
porid('datos').addEventListener('change', ponerDireccion);
porid('adatos').addEventListener('click', volverADatos);
let pedido = false;
porid('datos').addEventListener('submit', (evento) => {
  evento.preventDefault();
  if (modulo) {
    llevarARespuesta(calcular());
  } else {
    pedido = true;
    avisar('', 'El simulador se está cargando: el recibo se mostrará apenas esté listo.');
  }
});
porid('calcular').disabled = false;

function empezar(creado) {
  performance.mark('modulo');
  modulo = creado;
  ponerOpciones(llamar('haberes_opciones', [], []));
  porid('abrirdatos').addEventListener('change', abrirDatos);
  porid('guardardatos').addEventListener('click', guardarDatos);
  porid('abrirescala').addEventListener('change', abrirEscala);
  porid('imprimir').addEventListener('click', () => window.print());
  porid('comparar').addEventListener('click', calcular);
  porid('completo').addEventListener('change', () => {
    completo = porid('completo').checked;
    ponerDireccion();
    calcular();
  });
  window.addEventListener('hashchange', abrirDireccion);
  performance.mark('listo');
  // A link's entries, then what was typed meanwhile over them; computed
  // when the teacher asked for it or a receipt is already shown.
  const escrito = loEscrito(alEmpezar);
  abrirDireccion();
  const hubo = ponerEscrito(escrito);
  if (hubo) {
    ponerDireccion();
    if (!pedido && !porid('recibo').hidden) calcular();
  }
  if (pedido) llevarARespuesta(calcular());
  porid('datos').removeAttribute('aria-busy');
  porid('cargando').hidden = true;
  porid('abrirdatos').disabled = false;
  porid('abrirescala').disabled = false;
  porid('guardardatos').disabled = false;
  guardarParaUsoSinConexion();
}

// Kept by the browser for use with no connection (the service worker, sw.js,
// where the browser has them and the page is served over https or from this
// machine). A new version is fetched whole beside the one in use and offered;
// taking it reloads the page, whose address holds the slip.
function guardarParaUsoSinConexion() {
  if (!navigator.serviceWorker) return;
  const trabajadores = navigator.serviceWorker;
  let actualizando = false;
  trabajadores.addEventListener('controllerchange', () => { if (actualizando) location.reload(); });
  trabajadores.register('sw.js', { updateViaCache: 'none' }).then((registro) => {
    if (!registro) return;
    const ofrecer = () => { porid('nuevaversion').hidden = !(registro.waiting && trabajadores.controller); };
    porid('actualizar').addEventListener('click', () => {
      if (!registro.waiting) return;
      actualizando = true;
      registro.waiting.postMessage({ tipo: 'actualizar' });
    });
    registro.addEventListener('updatefound', () => registro.installing?.addEventListener('statechange', ofrecer));
    ofrecer();
  }, () => {});
}

// The module's script comes after this one: it is there once the page is read.
document.addEventListener('DOMContentLoaded', () => {
  const fallo = () => { porid('escala').textContent = 'No se pudo cargar el simulador en este navegador.'; };
  if (typeof crearSimulador !== 'function') fallo();
  else crearSimulador().then(empezar, fallo);
});
