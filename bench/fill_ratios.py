#!/usr/bin/env python3
"""Runs the fill benchmarks with interleaved repetitions and prints, for each
outline, the shipped fill's and the first-written fill's median times as ratios
to the plain span fill measured in the same run.

usage: fill_ratios.py BENCH_BINARY [REPETITIONS] [extra benchmark flags...]
"""
import json
import subprocess
import sys


def main():
    binary = sys.argv[1]
    repetitions = sys.argv[2] if len(sys.argv) > 2 else "5"
    command = [binary, "--benchmark_filter=(Solid|Pattern)Fill/",
               "--benchmark_repetitions=" + repetitions,
               "--benchmark_enable_random_interleaving=true",
               "--benchmark_report_aggregates_only=true",
               "--benchmark_format=json"] + sys.argv[3:]
    report = json.loads(subprocess.run(command, check=True, capture_output=True, text=True).stdout)
    medians = {}
    for b in report["benchmarks"]:
        if b.get("aggregate_name") == "median":
            medians[b["run_name"]] = b["cpu_time"]
    cases = sorted({name.rsplit("_", 2)[0] if name.endswith("_plain_span") else None
                    for name in medians} - {None})
    print(f"{'case':32} {'plain µs':>10} {'shipped µs':>11} {'ratio':>7} {'first µs':>11} {'ratio':>8}")
    for case in cases:
        plain = medians[case + "_plain_span"]
        shipped = medians[case + "_shipped"]
        first = medians.get(case + "_first_written")
        line = f"{case:32} {plain:10.1f} {shipped:11.1f} {shipped / plain:7.2f}"
        if first is not None:
            line += f" {first:11.1f} {first / plain:8.2f}"
        print(line)


if __name__ == "__main__":
    main()
