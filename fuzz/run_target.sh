#!/usr/bin/env bash
# Runs one libFuzzer program for a bounded time: first every committed seed (so a case that once failed
# fails again at once), then new inputs grown from them into a scratch corpus. Findings (crash-, leak-,
# timeout-, oom- files) land in WORKDIR/findings; the run's figures in WORKDIR/log.
#
#   fuzz/run_target.sh PROGRAM SEEDS WORKDIR SECONDS
set -euo pipefail
program=$1 seeds=$2 workdir=$3 seconds=$4
mkdir -p "$workdir/corpus" "$workdir/findings"
status=0
# -timeout: one input running this long counts as a hang; -rss_limit_mb: memory beyond this as a fault.
# A new target without seeds yet starts from nothing.
seed_folders=("$workdir/corpus")
[ -d "$seeds" ] && seed_folders+=("$seeds")
"$program" "${seed_folders[@]}" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2560 \
  -print_final_stats=1 -artifact_prefix="$workdir/findings/" >"$workdir/log" 2>&1 || status=$?
# The lines that matter: the first and last coverage figures, the speed, and any report.
grep -E '^(INFO: seed corpus|#[0-9]+[[:space:]]+(INITED|DONE)|stat::|==[0-9]+==ERROR|SUMMARY|.*runtime error)' \
  "$workdir/log" | head -40 || true
if [ "$status" -ne 0 ]; then
  echo "--- $(basename "$program") failed (exit $status); the end of its log ($workdir/log):"
  tail -60 "$workdir/log"
fi
exit "$status"
