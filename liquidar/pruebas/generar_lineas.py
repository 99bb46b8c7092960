#!/usr/bin/env python3
"""Writes reproducible input lines for liquidar-haberes on standard output.

    generar_lineas.py [CANTIDAD] [SEMILLA]      # 4000 lines, seed 20 by default

Every category, catalogue codes, seniority bands, zones, ticks, hours with a
comma or a point, odd points and a share of lines the tool must refuse
(unknown fields, wrong kinds, bad numbers, broken JSON). The same count and
seed give the same lines, so the tool's answers can be compared before and
after a change.
"""
import json
import pathlib
import random
import re
import sys

BANDAS = [0, 10, 15, 30, 40, 50, 60, 70, 80, 100, 110, 120]
# Catalogue codes read from its source, so every position comes up; "000" is none.
CODIGOS = re.findall(r'^    \{"(\d+)"', (pathlib.Path(__file__).resolve().parents[2] / "catalogo" / "catalogo.cpp").read_text(),
                     re.M) + ["000"]
MARCAS = ["opincentivo", "transporte", "hijos", "hijosdisc", "conyuge", "Iosper", "Osplad",
          "APORTEJUB", "Ley4035", "ULDEP", "cajacomp", "Seguro3011"]
MALAS = [
    'no es JSON', '[1,2]', '{"categoria":"cargo","codigo":"604"', '{"codigo":"604"}',
    '{"categoria":"cargo","codigo":"604","zona":7}', '{"categoria":"cargo","codigo":"604","antig":25}',
    '{"categoria":"cargo","codigo":"604","antig":3e1}', '{"categoria":"cargo","codigo":"604","zona":2.5}',
    '{"categoria":"cargo","codigo":"604","iosper":true}', '{"categoria":"cargo","codigo":"604","Iosper":1}',
    '{"categoria":"cargo","codigo":"604","zona":1,"zona":2}', '{"categoria":"cargo","punbas":3146}',
    '{"categoria":"cargo","punbas":"tres mil"}', '{"categoria":"horasmedio","numerohorasmed":"-1"}',
    '{"categoria":"cargo","codigo":"604","Docente":null}', '{"categoria":"cargo","Docente":[[[1]]]}',
    '{"categoria":"cargo","codigo":"604","zona":1e400}', '{"categoria":"horassup"} x',
]


def numero(r, entero=True):
    if r.random() < 0.05:
        return r.choice(["", "x", "-3", "1.5", "40000", " 7"])
    if entero or r.random() < 0.7:
        return str(r.randint(0, 40))
    return "%d%s%d" % (r.randint(0, 40), r.choice(",."), r.randint(0, 99))


def linea(r):
    if r.random() < 0.04:
        return r.choice(MALAS)
    datos = {"Docente": "Docente %d ñandú \"%d\"" % (r.randint(0, 9999), r.randint(0, 9))}
    categoria = r.choice(["cargo", "cargo", "horasmedio", "horassup"])
    datos["categoria"] = categoria
    if categoria == "cargo":
        if r.random() < 0.8:
            datos["codigo"] = r.choice(CODIGOS)
        else:
            for campo in ("punbas", "jorcom", "proljor", "tardif"):
                datos[campo] = str(r.randint(0, 4000))
            if r.random() < 0.3:
                datos["tardif"] = "%d,%d" % (r.randint(0, 90), r.randint(0, 999999))
    else:
        datos["numerohorasmed" if categoria == "horasmedio" else "numerohorassup"] = numero(r, False)
        for campo in ("numhorascod06", "numhorasincen", "numhorascod113"):
            if r.random() < 0.5:
                datos[campo] = numero(r)
    if r.random() < 0.8:
        datos["antig"] = r.choice(BANDAS)
    if r.random() < 0.8:
        datos["zona"] = r.randint(-1, 4)
    for marca in MARCAS:
        if r.random() < 0.4:
            datos[marca] = r.random() < 0.6
    if datos.get("transporte"):
        datos["cantkm"] = numero(r)
    if datos.get("hijos"):
        datos["cantidadhijos"] = numero(r)
    if datos.get("hijosdisc"):
        datos["cantidadhijosdisc"] = numero(r)
    if r.random() < 0.3:
        datos["dinasist"] = numero(r)
    return json.dumps(datos, ensure_ascii=r.random() < 0.2, separators=(",", ":"))


def main():
    cantidad = int(sys.argv[1]) if len(sys.argv) > 1 else 4000
    r = random.Random(int(sys.argv[2]) if len(sys.argv) > 2 else 20)
    for _ in range(cantidad):
        print(linea(r))


if __name__ == "__main__":
    main()
