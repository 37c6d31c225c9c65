#!/usr/bin/env python3
"""Summarises rounds of hyperfine runs of the same commands (one JSON file a
round, the commands in the same order). The machine's load changes between
rounds, so a ratio is taken within each round and the median over rounds is
reported; the times are the medians of all runs.

  paired.py ratios ROUND.json...     one line: the median time of each command
                                     in ms, then command 1 / command k for each k > 1
  paired.py per_line LINES ROUND.json...
                                     commands: runner loop, runner base, tarn
                                     loop, tarn base; one line: ns a line of
                                     each, then runner / tarn
"""
import json
import statistics
import sys


def rounds(files):
    return [[r["times"] for r in json.load(open(f))["results"]] for f in files]


def ratios(files):
    rs = rounds(files)
    n = len(rs[0])
    medians = [statistics.median(t for r in rs for t in r[k]) for k in range(n)]
    per_round = [[statistics.median(r[0]) / statistics.median(r[k]) for r in rs] for k in range(1, n)]
    print(" ".join(f"{m * 1000:.1f}" for m in medians), " ".join(f"{statistics.median(p):.2f}" for p in per_round))


def per_line(lines, files):
    rs = rounds(files)

    def ns(r, a, b):
        return (statistics.median(r[a]) - statistics.median(r[b])) / lines * 1e9

    runner = [ns(r, 0, 1) for r in rs]
    tarn = [ns(r, 2, 3) for r in rs]
    ratio = [a / b for a, b in zip(runner, tarn)]
    print(f"{statistics.median(runner):.1f} {statistics.median(tarn):.1f} {statistics.median(ratio):.2f}")


if __name__ == "__main__":
    if sys.argv[1] == "ratios":
        ratios(sys.argv[2:])
    else:
        per_line(float(sys.argv[2]), sys.argv[3:])
