#!/usr/bin/env python3
"""Writes the seed corpora of the three fuzzers into this folder.

fuzz_recibo reads its facts through FuzzedDataProvider: texts from the front of
the input (each ended by a backslash and another byte), whole numbers and flags
from the back, the first one read being the last byte. Semilla below writes
inputs in that form, field by field in the order hechos.cpp reads them.
"""
import json
import pathlib

aqui = pathlib.Path(__file__).resolve().parent


class Semilla:
    def __init__(self):
        self.frente = bytearray()
        self.fondo = []  # bytes in the order they are read

    def texto(self, valor):
        self.frente += valor.encode().replace(b"\\", b"\\\\") + b"\\x"

    def entero(self, minimo, maximo, valor):
        rango = maximo - minimo
        cifras = []
        corrido = 0
        while corrido < 64 and (rango >> corrido) > 0:
            cifras.append(0)
            corrido += 8
        resto = valor - minimo
        for i in range(len(cifras) - 1, -1, -1):
            cifras[i] = resto & 0xFF
            resto >>= 8
        self.fondo += cifras

    def marca(self, valor):
        self.entero(0, 255, 1 if valor else 0)

    # One numeric entry, as hechos.cpp draws it: kind 2 is any 32-bit number.
    def numero(self, valor):
        self.entero(0, 3, 2)
        self.entero(-2**31, 2**31 - 1, valor)

    def decimal(self, entero, fraccion):
        self.entero(0, 3, 3)
        self.entero(-50, 1000, entero)
        self.entero(0, 99999, fraccion)

    def crudo(self, valor):
        self.entero(0, 3, 0)
        self.texto(valor)

    def bytes(self):
        return bytes(self.frente) + bytes(reversed(self.fondo))


bandas = [0, 10, 15, 30, 40, 50, 60, 70, 80, 100, 110, 120]
deducciones = ["Iosper", "Osplad", "APORTEJUB", "Ley4035", "ULDEP", "cajacomp", "Seguro3011"]


def hechos(coma=True, categoria=1, docente="Perez Ana", codigo="604", cargo=" ASESOR PEDAGOGICO",
           puntos="3146", punbas=3146, jorcom=0, proljor=0, tardif=0, horas=(0, 0), cod06=0,
           incen=0, cod113=0, antig=30, zona=2, opincentivo=True, transporte=False, km=0,
           hijos=0, hijosdisc=0, conyuge=False, dias=0, marcadas=()):
    s = Semilla()
    s.marca(coma)  # true gives ','
    s.entero(0, 3, categoria)
    s.texto(docente)
    s.texto(codigo)
    s.texto(cargo)
    s.texto(puntos)
    for valor in (punbas, jorcom, proljor, tardif):
        s.numero(valor)
    s.numero(horas[0])
    s.numero(horas[1])
    for valor in (cod06, incen, cod113):
        s.numero(valor)
    s.marca(True)
    s.entero(0, 11, bandas.index(antig))
    s.texto(f"{antig} %")
    s.marca(True)
    s.entero(-1, 4, zona)
    s.marca(opincentivo)
    s.marca(transporte)
    s.numero(km)
    s.marca(hijos > 0)
    s.numero(hijos)
    s.marca(hijosdisc > 0)
    s.numero(hijosdisc)
    s.marca(conyuge)
    s.numero(dias)
    for nombre in deducciones:
        s.marca(nombre in marcadas)
    return s.bytes()


def escribir(carpeta, nombre, contenido):
    destino = aqui / carpeta
    destino.mkdir(exist_ok=True)
    (destino / nombre).write_bytes(contenido if isinstance(contenido, bytes) else contenido.encode())


def lectura():
    for i, texto in enumerate(["3146", "7,5", "7.5", " -12,34565 ", "1.500", "+,00005", "255,5",
                               "32767,5", "-0", "1e5", "0,0000500001", ""]):
        escribir("fuzz_lectura", f"texto{i:02}", texto)


def recibo():
    escribir("fuzz_recibo", "ejemploA", hechos(marcadas=("Iosper", "APORTEJUB", "ULDEP")))
    escribir("fuzz_recibo", "ejemploB", hechos(punbas=971, puntos="971", antig=0, zona=-1, hijos=2,
                                               conyuge=True, marcadas=("Iosper", "APORTEJUB")))
    escribir("fuzz_recibo", "horasmedio", hechos(categoria=2, horas=(12, 0), cod06=25, incen=10,
                                                 cod113=31, antig=120, zona=4, coma=False))
    escribir("fuzz_recibo", "todaslasfilas",
             hechos(punbas=950, jorcom=20, proljor=10, tardif=5, antig=10, zona=1, transporte=True,
                    km=100, hijos=2, hijosdisc=1, conyuge=True, dias=2, marcadas=deducciones))
    escribir("fuzz_recibo", "sincategoria", hechos(categoria=0))


def linea():
    ejemploa = {"Docente": "Perez Ana", "categoria": "cargo", "codigo": "604", "antig": 30,
                "porcantig": "30 %", "zona": 2, "Iosper": True, "APORTEJUB": True, "ULDEP": True}
    horas = {"categoria": "horassup", "numerohorassup": "7,5", "numhorascod06": "16",
             "dinasist": "3", "hijos": True, "cantidadhijos": "4", "conyuge": True}
    # The first byte picks the separator: even ',', odd '.'.
    escribir("fuzz_liquidarlinea", "ejemploA", "," + json.dumps(ejemploa, ensure_ascii=False))
    escribir("fuzz_liquidarlinea", "horassup", "," + json.dumps(horas))
    escribir("fuzz_liquidarlinea", "punto", "." + json.dumps(dict(horas, numerohorassup="7.5")))
    escribir("fuzz_liquidarlinea", "malcampo", "," + json.dumps({"categoria": "cargo", "punbas": 12}))
    escribir("fuzz_liquidarlinea", "nojson", ",{\"categoria\": \"cargo\"")


lectura()
recibo()
linea()
