#!/usr/bin/python3
"""Exports every document the demo and the example scripts save, and every example document,
in both cutting-room layouts (`vexa export --format aama|astm`), and reads each file back with
ezdxf: it must load, audit with no error and nothing to fix, be in millimetres, and hold in
every piece block exactly one closed boundary of three points or more on layer 1.

Usage: check_exports.py VEXA SOURCE_DIR"""
import pathlib
import sys
import tempfile

import ezdxf

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent / "schema"))
from check_documents import run, save_documents  # noqa: E402

MILLIMETRES = 4  # $INSUNITS


def faults_of(path):
    """What is wrong with the exported file, a line each."""
    doc = ezdxf.readfile(path)
    auditor = doc.audit()
    faults = [f"{path}: audit: {entry.message}" for entry in auditor.errors + auditor.fixes]
    if doc.header.get("$INSUNITS") != MILLIMETRES:
        faults.append(f"{path}: $INSUNITS is {doc.header.get('$INSUNITS')}, not millimetres")
    texts = [text.dxf.text for text in doc.modelspace().query("TEXT")]
    if "Units: METRIC" not in texts:
        faults.append(f"{path}: no 'Units: METRIC' text")
    inserted = {insert.dxf.name for insert in doc.modelspace().query("INSERT")}
    if not inserted:
        faults.append(f"{path}: no piece inserted")
    for name in sorted(inserted):
        boundaries = doc.blocks.get(name).query('LWPOLYLINE[layer=="1"]')
        if len(boundaries) != 1:
            faults.append(f"{path}: block {name}: {len(boundaries)} boundaries")
            continue
        boundary = boundaries.first
        if not boundary.closed or len(boundary) < 3:
            faults.append(f"{path}: block {name}: boundary not closed or under three points")
    return faults


def main():
    vexa, source = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
    faults = []
    with tempfile.TemporaryDirectory() as scratch:
        out = pathlib.Path(scratch)
        save_documents(vexa, source, out)
        documents = sorted(out.rglob("*.vxd")) + sorted((source / "examples").glob("*.vxd"))
        for index, document in enumerate(documents):
            for layout in ("aama", "astm"):
                exported = out / "dxf" / f"{index}-{document.stem}-{layout}.dxf"
                run([vexa, "export", "--format", layout, document, exported])
                faults += faults_of(exported)
        print(f"{len(documents)} documents exported in both layouts")
    if faults:
        sys.exit("\n".join(faults))


if __name__ == "__main__":
    main()
