// A static file server on localhost, for trying the page and for its tests:
//   node web/servidor.mjs CARPETA [PUERTO]
// serves CARPETA at http://localhost:PUERTO/ (8080 by default). Any static
// server does as well; this one needs nothing but node.
import { createServer } from 'node:http';
import { readFile } from 'node:fs/promises';
import { extname, join, normalize, resolve, sep } from 'node:path';
import { pathToFileURL } from 'node:url';

// The .wasm must go as application/wasm for the browser to compile it as it arrives.
const tipos = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.wasm': 'application/wasm',
  '.toml': 'text/plain; charset=utf-8',
  '.json': 'application/json',
  '.webmanifest': 'application/manifest+json',
  '.png': 'image/png',
};

// `carpetas` maps a path prefix ("/", "/pruebas/") to a folder. Only GET and
// HEAD, only files inside a folder given.
export function servir(carpetas, puerto = 0, anfitrion = '127.0.0.1') {
  const raices = Object.entries(carpetas)
    .map(([prefijo, carpeta]) => [prefijo, resolve(carpeta)])
    .sort((a, b) => b[0].length - a[0].length);
  const servidor = createServer(async (pedido, respuesta) => {
    if (pedido.method !== 'GET' && pedido.method !== 'HEAD') {
      respuesta.writeHead(405).end();
      return;
    }
    let ruta;
    try {
      ruta = decodeURIComponent(new URL(pedido.url, 'http://localhost').pathname);
    } catch {
      respuesta.writeHead(400).end();
      return;
    }
    if (ruta.endsWith('/')) ruta += 'index.html';
    const raiz = raices.find(([prefijo]) => ruta.startsWith(prefijo));
    const archivo = raiz && normalize(join(raiz[1], ruta.slice(raiz[0].length)));
    if (!archivo || (archivo !== raiz[1] && !archivo.startsWith(raiz[1] + sep))) {
      respuesta.writeHead(404).end();
      return;
    }
    try {
      const contenido = await readFile(archivo);
      respuesta.writeHead(200, {
        'Content-Type': tipos[extname(archivo)] || 'application/octet-stream',
        'Content-Length': contenido.length,
        'Cache-Control': 'no-cache',
      });
      respuesta.end(pedido.method === 'HEAD' ? undefined : contenido);
    } catch {
      respuesta.writeHead(404).end();
    }
  });
  return new Promise((listo, fallo) => {
    servidor.once('error', fallo);
    servidor.listen(puerto, anfitrion, () => listo(servidor));
  });
}

if (import.meta.url === pathToFileURL(process.argv[1]).href) {
  const [carpeta, puerto = '8080'] = process.argv.slice(2);
  if (!carpeta) {
    console.error('Uso: node web/servidor.mjs CARPETA [PUERTO]');
    process.exit(2);
  }
  await servir({ '/': carpeta }, Number(puerto), 'localhost');
}
