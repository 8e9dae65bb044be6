#!/usr/bin/env python3
"""Makes the benchmark tables from Google Benchmark's JSON (run with --benchmark_repetitions):
the median CPU time of each benchmark per document size (or per piece size, for the benchmarks
of one piece), the growth ratios, and the targets checked on ratios measured in the same run.
Exits 1 when a target is missed or a benchmark failed. CPU time rather than wall time, so that
a busy machine's preemptions stay out."""
import json
import sys

SCALES = (1, 2, 10, 100)
POINTS = (500, 2000, 8000)
# Benchmarks in the order of the tables.
ORDER = ("AutoCreateAll", "InitProcessCreateAll", "FirstDragMove", "ProcessCreateAllAfterPointMove",
         "FindObjectOnLargestPiece", "ViewPaint", "ViewPaintAtDefaultZoom",
         "FeedbackRepaint", "FeedbackRepaintWholeDocument", "FeedbackRepaintDrawnAnew",
         "FeedbackRepaintWholeDocumentDrawnAnew", "MirrorMouseMove", "MirrorCommand", "DartTransferCommand", "SpreadCommand",
         "UndoSnapshotStore", "UndoSnapshotLoad", "FileSave", "FileLoad", "FileLoadVersion1", "FileLoadCurrentVersion",
         "CreateMark", "SeamCutLine",
         "GradingDoubleClick", "LineGradingDoubleClick", "FrameGradingDoubleClick", "SeamDoubleClick")
UNITS = {"ns": 1e-3, "us": 1.0, "ms": 1e3, "s": 1e6}
COMMANDS = ("MirrorCommand", "DartTransferCommand", "SpreadCommand")


def read(path):
    """{benchmark: {argument: median in microseconds}} for the document sizes and for the piece
    sizes, {scale: counters of AutoCreateAll}, {undo depth: counters of UndoFullHistory},
    failures, {benchmark: its "bytes" counter}."""
    with open(path) as f:
        runs = json.load(f)["benchmarks"]
    by_scale, by_points, sizes, histories, failures, byte_counts = {}, {}, {}, {}, [], {}
    for run in runs:
        name, _, rest = run["run_name"].partition("/")
        kind, _, arg = rest.partition(":")
        if run.get("error_occurred"):
            failures.append(f"{run['run_name']}: {run.get('error_message', 'failed')}")
            continue
        if kind == "depth":  # UndoFullHistory, run once, without aggregates
            histories[int(arg.split("/")[0])] = run
            continue
        # A benchmark timed once (the double clicks on the largest piece) has no aggregates: its
        # one run stands for the median.
        timed_once = run.get("run_type") == "iteration" and run.get("repetitions") == 1
        if run.get("aggregate_name") != "median" and not timed_once:
            continue
        medians = by_points if kind == "points" else by_scale
        medians.setdefault(name, {})[int(arg.split("/")[0])] = run["cpu_time"] * UNITS[run["time_unit"]]
        if name == "AutoCreateAll":
            sizes[int(arg)] = run
        if "bytes" in run:
            byte_counts[name] = run["bytes"]
    return by_scale, by_points, sizes, histories, sorted(set(failures)), byte_counts


def history_table(histories):
    """The memory of a full undo history of the ×100 document, per depth."""
    lines = ["| undo depth (×100 document) | snapshots | memory |", "|---:|---:|---:|"]
    for depth in sorted(histories):
        run = histories[depth]
        lines.append(f"| {depth} | {run['snapshots']:.0f} | {run['bytes'] / 2**20:,.0f} MiB |")
    return "\n".join(lines)


def duration(us):
    if us >= 1e6:
        return f"{us / 1e6:.3g} s"
    if us >= 1e3:
        return f"{us / 1e3:.3g} ms"
    return f"{us:.3g} µs"


def ratio(a, b):
    return f"{a / b:.2f}" if a is not None and b else "–"


def ordered(medians):
    return [n for n in ORDER if n in medians] + sorted(n for n in medians if n not in ORDER)


def size_table(sizes):
    lines = ["| document | " + " | ".join(f"×{s}" for s in SCALES) + " |", "|---|" + "---:|" * len(SCALES)]
    for key, label in (("records", "derivation records"), ("pieces", "pieces"), ("outline_points", "outline points")):
        cells = [f"{sizes[s][key]:,.0f}" if s in sizes and key in sizes[s] else "–" for s in SCALES]
        lines.append(f"| {label} | " + " | ".join(cells) + " |")
    return lines


def growth_table(medians, arguments, label, growths):
    """One row per benchmark: the median at each argument, then the ratios (a, b) = b/a."""
    heads = [label(a) for a in arguments] + [f"{label(b)}/{label(a)}" for a, b in growths]
    lines = ["| benchmark (median CPU time) | " + " | ".join(heads) + " |", "|---|" + "---:|" * len(heads)]
    for name in ordered(medians):
        m = medians[name]
        cells = [duration(m[a]) if a in m else "–" for a in arguments]
        cells += [ratio(m.get(b), m.get(a)) for a, b in growths]
        lines.append(f"| {name} | " + " | ".join(cells) + " |")
    return lines


def tables(by_scale, by_points, sizes):
    lines = []
    if sizes:
        lines += size_table(sizes) + [""]
    if by_scale:
        lines += growth_table(by_scale, SCALES, lambda s: f"×{s}", ((1, 10), (10, 100), (1, 100))) + [""]
    if by_points:
        lines += growth_table(by_points, POINTS, lambda p: f"{p:,} points", ((500, 2000), (2000, 8000))) + [""]
    return "\n".join(lines)


def targets(by_scale, by_points, byte_counts):
    """(description, measured, limit) of each target; measured is None when a figure is missing."""
    def at(name, scale):
        return by_scale.get(name, {}).get(scale)

    full = at("AutoCreateAll", 100)
    checks = []

    def check(text, numerator, denominator, limit):
        measured = numerator / denominator if numerator is not None and denominator else None
        checks.append((text, measured, limit))

    check("AutoCreateAll ×100 / ×1 ≤ 100", full, at("AutoCreateAll", 1), 100)
    check("InitProcessCreateAll ×100 / ×1 ≤ 110", at("InitProcessCreateAll", 100), at("InitProcessCreateAll", 1), 110)
    check("InitProcessCreateAll / AutoCreateAll, ×100 ≤ 1/5", at("InitProcessCreateAll", 100), full, 1 / 5)
    check("first move of a drag / AutoCreateAll, ×100 ≤ 1/20", at("FirstDragMove", 100), full, 1 / 20)
    check("ProcessCreateAll after a point move / AutoCreateAll, ×100 ≤ 1/50",
          at("ProcessCreateAllAfterPointMove", 100), full, 1 / 50)
    check("mirror mouse move / AutoCreateAll, ×100 ≤ 1/100", at("MirrorMouseMove", 100), full, 1 / 100)
    for command in COMMANDS:
        check(f"{command} ×100 / ×1 ≤ 10", at(command, 100), at(command, 1), 10)
    store, load = at("UndoSnapshotStore", 100), at("UndoSnapshotLoad", 100)
    check("undo snapshot store + load / AutoCreateAll, ×100 ≤ 5",
          store + load if store is not None and load is not None else None, full, 5)
    # The current version of the document file (2 and later) against version 1, on the same ×2
    # document in the same run.
    old_bytes, new_bytes = byte_counts.get("FileLoadVersion1"), byte_counts.get("FileLoadCurrentVersion")
    check("document file ×2, current version bytes / version 1 bytes ≤ 1/5", new_bytes, old_bytes, 1 / 5)
    check("document file ×2, current version load / version 1 load ≤ 1/5", at("FileLoadCurrentVersion", 2),
          at("FileLoadVersion1", 2), 1 / 5)
    for name in ("GradingDoubleClick", "LineGradingDoubleClick", "FrameGradingDoubleClick", "SeamDoubleClick"):
        m = by_points.get(name, {})
        check(f"{name} 8,000 points / 500 points ≤ 24 (16 times the points)", m.get(8000), m.get(500), 24)
    return checks


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: make_table.py BENCHMARK_JSON")
    by_scale, by_points, sizes, histories, failures, byte_counts = read(sys.argv[1])
    print(tables(by_scale, by_points, sizes))
    if histories:
        print(history_table(histories))
        print()
    missed = bool(failures)
    for text, measured, limit in targets(by_scale, by_points, byte_counts):
        if measured is None:
            verdict, missed = "MISSING", True
        elif measured <= limit:
            verdict = "holds"
        else:
            verdict, missed = "MISSED", True
        shown = "–" if measured is None else f"{measured:.4g}"
        print(f"- {text}: measured {shown} (limit {limit:.4g}): {verdict}")
    store, command = by_scale.get("UndoSnapshotStore", {}).get(100), by_scale.get("MirrorCommand", {}).get(100)
    if store is not None and command:
        print(f"- undo snapshot store / mirror command, ×100: {store / command:.3g} (reported)")
    for failure in failures:
        print(f"- failed: {failure}")
    sys.exit(1 if missed else 0)


if __name__ == "__main__":
    main()
