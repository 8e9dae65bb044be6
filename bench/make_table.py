#!/usr/bin/env python3
"""Makes the benchmark table from Google Benchmark's JSON (run with --benchmark_repetitions):
the median CPU time of each benchmark per document size, the growth ratios, and the targets
checked on ratios measured in the same run. Exits 1 when a target is missed or a benchmark
failed. CPU time rather than wall time, so that a busy machine's preemptions stay out."""
import json
import sys

SCALES = (1, 10, 100)
# Benchmarks in the order of the table.
ORDER = ("AutoCreateAll", "InitProcessCreateAll", "ProcessCreateAllAfterPointMove", "FindObjectOnLargestPiece", "MirrorMouseMove",
         "MirrorCommand", "DartTransferCommand", "SpreadCommand", "UndoSnapshotStore", "UndoSnapshotLoad", "FileSave", "FileLoad", "CreateMark", "SeamCutLine")
UNITS = {"ns": 1e-3, "us": 1.0, "ms": 1e3, "s": 1e6}


def read(path):
    """{benchmark: {scale: median in microseconds}}, {scale: counters of AutoCreateAll}, failures."""
    with open(path) as f:
        runs = json.load(f)["benchmarks"]
    medians, sizes, failures = {}, {}, []
    for run in runs:
        name, _, arg = run["run_name"].partition("/scale:")
        scale = int(arg)
        if run.get("error_occurred"):
            failures.append(f"{run['run_name']}: {run.get('error_message', 'failed')}")
            continue
        if run.get("aggregate_name") != "median":
            continue
        medians.setdefault(name, {})[scale] = run["cpu_time"] * UNITS[run["time_unit"]]
        if name == "AutoCreateAll":
            sizes[scale] = run
    return medians, sizes, sorted(set(failures))


def duration(us):
    if us >= 1e6:
        return f"{us / 1e6:.3g} s"
    if us >= 1e3:
        return f"{us / 1e3:.3g} ms"
    return f"{us:.3g} µs"


def ratio(a, b):
    return f"{a / b:.2f}" if a is not None and b else "–"


def table(medians, sizes):
    lines = []
    if sizes:
        lines.append("| document | " + " | ".join(f"×{s}" for s in SCALES) + " |")
        lines.append("|---|" + "---:|" * len(SCALES))
        for key, label in (("records", "derivation records"), ("pieces", "pieces"),
                           ("outline_points", "outline points")):
            cells = [f"{sizes[s][key]:,.0f}" if s in sizes and key in sizes[s] else "–" for s in SCALES]
            lines.append(f"| {label} | " + " | ".join(cells) + " |")
        lines.append("")
    lines.append("| benchmark (median CPU time) | " + " | ".join(f"×{s}" for s in SCALES) + " | ×10/×1 | ×100/×10 |")
    lines.append("|---|" + "---:|" * (len(SCALES) + 2))
    names = [n for n in ORDER if n in medians] + sorted(n for n in medians if n not in ORDER)
    for name in names:
        m = medians[name]
        cells = [duration(m[s]) if s in m else "–" for s in SCALES]
        lines.append(f"| {name} | " + " | ".join(cells) +
                     f" | {ratio(m.get(10), m.get(1))} | {ratio(m.get(100), m.get(10))} |")
    return "\n".join(lines)


def targets(medians):
    """(description, measured, limit) of each target; measured is None when a figure is missing."""
    def at(name, scale):
        return medians.get(name, {}).get(scale)

    full = at("AutoCreateAll", 100)
    checks = []

    def check(text, numerator, denominator, limit):
        measured = numerator / denominator if numerator is not None and denominator else None
        checks.append((text, measured, limit))

    check("AutoCreateAll ×100 / ×1 ≤ 120", full, at("AutoCreateAll", 1), 120)
    check("ProcessCreateAll after a point move / AutoCreateAll, ×100 ≤ 1/50",
          at("ProcessCreateAllAfterPointMove", 100), full, 1 / 50)
    check("mirror mouse move / AutoCreateAll, ×100 ≤ 1/100", at("MirrorMouseMove", 100), full, 1 / 100)
    store, load = at("UndoSnapshotStore", 100), at("UndoSnapshotLoad", 100)
    check("undo snapshot store + load / AutoCreateAll, ×100 ≤ 5",
          store + load if store is not None and load is not None else None, full, 5)
    return checks


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: make_table.py BENCHMARK_JSON")
    medians, sizes, failures = read(sys.argv[1])
    print(table(medians, sizes))
    print()
    missed = bool(failures)
    for text, measured, limit in targets(medians):
        if measured is None:
            verdict, missed = "MISSING", True
        elif measured <= limit:
            verdict = "holds"
        else:
            verdict, missed = "MISSED", True
        shown = "–" if measured is None else f"{measured:.4g}"
        print(f"- {text}: measured {shown} (limit {limit:.4g}): {verdict}")
    for failure in failures:
        print(f"- failed: {failure}")
    sys.exit(1 if missed else 0)


if __name__ == "__main__":
    main()
