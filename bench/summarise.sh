#!/usr/bin/env bash
# Sets the figures of one benchmark run against the goals in README.md.
#   build/bench/velmora_bench --benchmark_out=run.json
#   bash bench/summarise.sh run.json
set -euo pipefail
[ $# -eq 1 ] || { echo "usage: summarise.sh RUN.json" >&2; exit 2; }

# Google Benchmark writes one field a line; each run's fields end with its closing brace.
awk '
function ms(time, unit) { return unit == "ns" ? time / 1e6 : unit == "us" ? time / 1e3 : unit == "ms" ? time : time * 1e3 }
function median(values, n,    i, j, t) {
    for (i = 2; i <= n; i++) for (j = i; j > 1 && values[j - 1] > values[j]; j--) { t = values[j]; values[j] = values[j - 1]; values[j - 1] = t }
    return n % 2 ? values[(n + 1) / 2] : (values[n / 2] + values[n / 2 + 1]) / 2
}
function value(line) { sub(/^[^:]*: */, "", line); sub(/,$/, "", line); gsub(/"/, "", line); return line }
/^ *"benchmarks"/ { inRuns = 1 }
inRuns && /^ *"name":/ { name = value($0) }
inRuns && /^ *"real_time":/ { realTime = value($0) }
inRuns && /^ *"time_unit":/ { unit = value($0) }
inRuns && /^ *"peak_MiB":/ { peakMiB = value($0) }
inRuns && /^ *}/ && name != "" {
    time = ms(realTime, unit)
    if (name ~ /^Process\// && name ~ /_median$/) {
        split(name, part, "/"); process[part[2]] = time; peak[part[2]] = peakMiB
    } else if (name ~ /^OpenPage\//) { split(name, part, "/"); open[part[2]] = time
    } else if (name ~ /^EmptyWindow\//) { split(name, part, "/"); empty[part[2]] = time; if (part[2] in open) pages[++pageCount] = part[2]
    } else if (name ~ /^Decode\/ours\//) { split(name, part, "/"); ours[part[3]] = time
    } else if (name ~ /^Decode\/qt\//) { split(name, part, "/"); qt[part[3]] = time; if (part[3] != "all") pictures[++pictureCount] = part[3] }
    name = ""
}
END {
    if ("titlePage" in process) {
        printf "start-up to the first paint (medians): plain %.1f ms, with text %.1f ms, title page %.1f ms: %.2fx the window with text (goal 1.1)\n",
            process["plainWindow"], process["plainWindowWithText"], process["titlePage"], process["titlePage"] / process["plainWindowWithText"]
        printf "peak memory (medians): plain %.1f MiB, with text %.1f MiB, title page %.1f MiB, full tour %.1f MiB: %.2fx the window with text (goal 1.3)\n",
            peak["plainWindow"], peak["plainWindowWithText"], peak["titlePage"], peak["fullTour"], peak["fullTour"] / peak["plainWindowWithText"]
    }
    if (pageCount) {
        slowest = worst = ""; over = 0
        for (i = 1; i <= pageCount; i++) {
            p = pages[i]; ratio[i] = open[p] / empty[p]; times[i] = open[p]; empties[i] = empty[p]
            if (slowest == "" || open[p] > open[slowest]) slowest = p
            if (worst == "" || open[p] / empty[p] > open[worst] / empty[worst]) worst = p
            if (open[p] >= 4) over++
        }
        printf "opening a page to its first paint, %d pages: median %.2f ms against %.2f ms empty, median ratio %.2fx; highest %.2fx (%s, %.2f ms against %.2f ms); slowest %s %.2f ms; %d at 4 ms or more (goal 1.5x, under 4 ms)\n",
            pageCount, median(times, pageCount), median(empties, pageCount), median(ratio, pageCount), open[worst] / empty[worst], worst, open[worst], empty[worst], slowest, open[slowest], over
    }
    if ("all" in ours) {
        low = ""
        for (i = 1; i <= pictureCount; i++) { p = pictures[i]; speedup[i] = qt[p] / ours[p]; if (low == "" || qt[p] / ours[p] < qt[low] / ours[low]) low = p }
        printf "decoding the %d pictures: ours %.1f ms, Qt %.1f ms: %.1fx in total (goal 5); per picture median %.1fx, lowest %.1fx (%s)\n",
            pictureCount, ours["all"], qt["all"], qt["all"] / ours["all"], median(speedup, pictureCount), qt[low] / ours[low], low
    }
}' "$1"
