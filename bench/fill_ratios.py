#!/usr/bin/env python3
"""Prints, for each outline, the shipped fill's median time beside the image
library's flood fill and the plain span fill measured in the same run, as ratios
(and the first-written fill's ratio to the plain span fill). The library has no
pattern fill, so pattern fills are set beside its solid fill of the same outline.

usage: fill_ratios.py BENCH_BINARY [REPETITIONS] [extra benchmark flags...]
       fill_ratios.py --json REPORT.json   (a report the benchmark wrote with
                                            --benchmark_format=json and repetitions)
"""
import json
import subprocess
import sys


def run(binary, repetitions, extra):
    command = [binary, "--benchmark_filter=(Solid|Pattern)Fill/",
               "--benchmark_repetitions=" + repetitions,
               "--benchmark_enable_random_interleaving=true",
               "--benchmark_report_aggregates_only=true",
               "--benchmark_format=json"] + extra
    return json.loads(subprocess.run(command, check=True, capture_output=True, text=True).stdout)


def medians(report):
    times = {}
    for b in report["benchmarks"]:
        if b.get("aggregate_name") == "median":
            times[b["run_name"]] = b["cpu_time"]
        elif "aggregate_name" not in b and b.get("run_type") != "aggregate":
            times.setdefault(b["name"], b["cpu_time"])  # a report of single runs
    return times


def table(times):
    lines = [f"{'case':28} {'library µs':>10} {'plain µs':>9} {'shipped µs':>10} "
             f"{'÷library':>8} {'÷plain':>7} {'first ÷plain':>12}"]
    cases = sorted({name[:-len("_plain_span")] for name in times if name.endswith("_plain_span")})
    for case in cases:
        plain = times[case + "_plain_span"]
        shipped = times[case + "_shipped"]
        outline = case.split("/", 1)[1]
        library = times.get("BM_SolidFill/" + outline + "_library")
        first = times.get(case + "_first_written")
        line = f"{case:28} {library or float('nan'):10.1f} {plain:9.1f} {shipped:10.1f} "
        line += f"{shipped / library if library else float('nan'):8.2f} {shipped / plain:7.2f}"
        if first is not None:
            line += f" {first / plain:12.2f}"
        lines.append(line)
    return "\n".join(lines)


def main():
    if len(sys.argv) >= 3 and sys.argv[1] == "--json":
        with open(sys.argv[2]) as f:
            report = json.load(f)
    elif len(sys.argv) >= 2 and not sys.argv[1].startswith("-"):
        report = run(sys.argv[1], sys.argv[2] if len(sys.argv) > 2 else "5", sys.argv[3:])
    else:
        sys.exit(__doc__.strip())
    print(table(medians(report)))


if __name__ == "__main__":
    main()
