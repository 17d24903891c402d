#!/usr/bin/env python3
"""Writes datos/fuentes/Renta2024.xsd, the copy of the tax agency's schema of
the modelo 100 document (fiscal year 2024) that the tests check documents
against with xmllint.

The published schema does not compile in libxml2: 14 of its pattern facets
escape the middle dot as "\\·", which XML Schema regular expressions do not
allow. The copy writes "·" for each of them and changes nothing else. The
original is checked against its published sha256 first, so the copy is
always made from the agency's file unchanged.

    scripts/datos/esquema_renta.py ORIGINAL

ORIGINAL is the agency's Renta2024.xsd (ISO-8859-1), as published at
https://sede.agenciatributaria.gob.es/static_files/Sede/Disenyo_registro/DR_100_199/archivos_24/Renta2024.xsd
"""
import hashlib
import os
import sys

SHA256_ORIGINAL = "1e6c7a84167de06acc574c1e4965312365c455fbd126e2c2d5ca767be4f5cb12"
# "\·" and "·" in ISO-8859-1.
ESCAPADO = b"\\\xb7"
PUNTO = b"\xb7"
ESCAPES = 14
AQUI = os.path.dirname(os.path.abspath(__file__))
SALIDA = os.path.join(AQUI, "..", "..", "datos", "fuentes", "Renta2024.xsd")


def main():
    if len(sys.argv) != 2:
        sys.exit("uso: scripts/datos/esquema_renta.py ORIGINAL")
    with open(sys.argv[1], "rb") as f:
        original = f.read()
    suma = hashlib.sha256(original).hexdigest()
    if suma != SHA256_ORIGINAL:
        sys.exit(f"{sys.argv[1]}: sha256 {suma}, no el del esquema publicado ({SHA256_ORIGINAL})")
    encontrados = original.count(ESCAPADO)
    if encontrados != ESCAPES:
        sys.exit(f"{sys.argv[1]}: {encontrados} escapes del punto medio, se esperaban {ESCAPES}")
    copia = original.replace(ESCAPADO, PUNTO)
    os.makedirs(os.path.dirname(SALIDA), exist_ok=True)
    with open(SALIDA, "wb") as f:
        f.write(copia)
    print(f"{os.path.normpath(SALIDA)}: sha256 {hashlib.sha256(copia).hexdigest()}")


if __name__ == "__main__":
    main()
