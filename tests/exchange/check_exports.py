#!/usr/bin/python3
"""Exports every document the demo and the example scripts save, and every example document,
in both cutting-room layouts (`vexa export --format aama|astm`), and reads each file back with
ezdxf: it must load, audit with no error and nothing to fix, be in millimetres, and hold in
every piece block exactly one closed boundary of three points or more on layer 1. An AAMA
file that names a rule table must have it beside it, with one shift per size in every rule.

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
    rule_tables = [text[len("Grade Rule Table: "):] for text in texts if text.startswith("Grade Rule Table: ")]
    for name in rule_tables:
        faults += rule_table_faults(path.parent / name)
    return faults


def rule_table_faults(path):
    """What is wrong with the rule file: each rule holds one "dx, dy" line per listed size."""
    if not path.exists():
        return [f"{path}: missing"]
    lines = path.read_text(encoding="utf-8").splitlines()
    fields = dict(line.split(": ", 1) for line in lines if ": " in line and not line.startswith("RULE"))
    sizes = fields.get("SIZE LIST", "").split()
    faults = []
    if str(len(sizes)) != fields.get("NUMBER OF SIZES") or fields.get("SAMPLE SIZE") not in sizes:
        faults.append(f"{path}: size list, count and sample size disagree")
    if lines[-1:] != ["END"]:
        faults.append(f"{path}: does not end with END")
    rule, shifts = None, []
    for line in lines:
        if line.startswith("RULE: DELTA ") or line == "END":
            if rule is not None and len(shifts) != len(sizes):
                faults.append(f"{path}: rule {rule} has {len(shifts)} shifts for {len(sizes)} sizes")
            rule, shifts = (line[len("RULE: DELTA "):] if line != "END" else None), []
        elif rule is not None:
            shifts.append([float(value) for value in line.split(",")])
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
