#!/usr/bin/python3
"""Checks the published schema of the document file against what the program saves: plays the
demo and every example script, validates every document they save against
docs/pattern-document-4.schema.json (draft 2020-12), and runs the jq examples of
docs/file-format.md on the saved documents, comparing their output with the one documented.

Usage: check_documents.py VEXA SOURCE_DIR"""
import json
import pathlib
import shlex
import subprocess
import sys
import tempfile

from jsonschema import Draft202012Validator


def run(command):
    result = subprocess.run(command, capture_output=True, text=True)
    if result.returncode != 0:
        sys.exit(f"{' '.join(map(str, command))} failed:\n{result.stdout}{result.stderr}")
    return result.stdout


def save_documents(vexa, source, out):
    """Plays the demo and the examples into `out`; returns {example name: its resulting document}."""
    run([vexa, "demo", "--out", out / "demo"])
    results = {}
    for script in sorted((source / "examples").glob("*.vxs")):
        folder = out / script.stem
        document = folder / "result.vxd"
        command = [vexa, "run", script, "--svg", folder, "--out", document]
        given = script.with_suffix(".vxd")
        if given.exists():
            command += ["--in", given]
        run(command)
        results[script.stem] = document
    return results


def schema_faults(validator, path):
    document = json.loads(path.read_text(encoding="utf-8"))
    return [f"{path}: {error.json_path}: {error.message}"
            for error in sorted(validator.iter_errors(document), key=lambda e: list(e.path))]


def jq_examples(text):
    """(command, expected output) of each '$ jq ...' line of the text, the output on the lines below."""
    lines = text.splitlines()
    examples = []
    for i, line in enumerate(lines):
        if not line.startswith("$ jq "):
            continue
        expected = []
        for following in lines[i + 1:]:
            if following.startswith("```") or following.startswith("$ "):
                break
            expected.append(following)
        examples.append((shlex.split(line[2:]), "\n".join(expected).strip()))
    return examples


def main():
    vexa, source = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
    schema = json.loads((source / "docs" / "pattern-document-4.schema.json").read_text(encoding="utf-8"))
    Draft202012Validator.check_schema(schema)
    validator = Draft202012Validator(schema)
    faults = []
    with tempfile.TemporaryDirectory() as scratch:
        out = pathlib.Path(scratch)
        results = save_documents(vexa, source, out)
        saved = sorted(out.rglob("*.vxd"))
        if len(saved) < len(results) + 1:
            faults.append(f"only {len(saved)} documents saved")
        for path in saved:
            faults += schema_faults(validator, path)
        examples = jq_examples((source / "docs" / "file-format.md").read_text(encoding="utf-8"))
        if not examples:
            faults.append("docs/file-format.md: no jq example")
        for command, expected in examples:
            # The document is named after the example that saves it.
            command = [str(results[pathlib.Path(a).stem]) if a.endswith(".vxd") else a for a in command]
            output = run(command).strip()
            if output != expected:
                faults.append(f"{' '.join(command)}: printed {output!r}, the documentation says {expected!r}")
    for fault in faults:
        print(fault)
    print(f"{len(saved)} saved documents checked against the schema, {len(examples)} jq examples run")
    sys.exit(1 if faults else 0)


if __name__ == "__main__":
    main()
