#!/usr/bin/env bash
# Builds the fuzzers (the fuzz preset, clang with libFuzzer, ASan and UBSan)
# and runs each for the given time, then prints its executions and coverage.
#   scripts/fuzz.sh [seconds] [harness ...]   (default: 600 s, every harness)
# FUZZ_JOBS=n runs n harnesses at once; FUZZ_MAX_LEN bounds the inputs the
# fuzzer makes (default 16384 bytes: past every nesting limit, yet small
# enough that a run is not spent on megabyte documents). Each starts from the
# kept inputs in fuzz/corpus/<harness>/ and grows a working corpus under
# build/fuzz/; an input that crashes, hangs (10 s) or runs out of memory is
# written into fuzz/corpus/<harness>/, where the corpus replay test picks it
# up: commit it with the mend.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds="${1:-600}"
shift || true
all=(talk_scenes json settings_file failed_requests
     reply_login reply_config reply_registration reply_avatar reply_progress
     reply_save_point reply_notebook reply_research reply_remote_config)
harnesses=("$@")
[ ${#harnesses[@]} -eq 0 ] && harnesses=("${all[@]}")

command -v clang++ >/dev/null || { echo "clang++ is needed (apt-get install clang)"; exit 1; }
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "${FUZZ_BUILD_JOBS:-$(nproc)}"

# The readers keep their data folder under the temporary folder; in memory,
# each input's files cost no disk writes, which would otherwise bound the pace.
if [ -z "${TMPDIR:-}" ] && [ -d /dev/shm ] && [ -w /dev/shm ]; then export TMPDIR=/dev/shm; fi

logs=build/fuzz/logs
mkdir -p "$logs"
run_one() {
    local name="$1" work="build/fuzz/corpus/$1" kept="fuzz/corpus/$1"
    mkdir -p "$work" "$kept"
    "build/fuzz/fuzz/fuzz_$name" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len="${FUZZ_MAX_LEN:-16384}" \
        -print_final_stats=1 -artifact_prefix="$kept/" "$work" "$kept" >"$logs/$name.log" 2>&1
}

jobs_max="${FUZZ_JOBS:-1}"
failed=0
pids=()
for name in "${harnesses[@]}"; do
    run_one "$name" &
    pids+=("$!:$name")
    while [ "$(jobs -rp | wc -l)" -ge "$jobs_max" ]; do sleep 1; done
done
for entry in "${pids[@]}"; do
    wait "${entry%%:*}" || { echo "fuzz_${entry#*:}: FAILED, see $logs/${entry#*:}.log"; failed=1; }
done

printf '%-22s %12s %8s %8s %8s\n' harness executions exec/s cov ft
for name in "${harnesses[@]}"; do
    log="$logs/$name.log"
    execs=$(grep -oE 'stat::number_of_executed_units: +[0-9]+' "$log" | awk '{print $2}' | tail -1)
    speed=$(grep -oE 'stat::average_exec_per_sec: +[0-9]+' "$log" | awk '{print $2}' | tail -1)
    cov=$(grep -oE 'cov: [0-9]+' "$log" | tail -1 | awk '{print $2}')
    ft=$(grep -oE 'ft: [0-9]+' "$log" | tail -1 | awk '{print $2}')
    printf '%-22s %12s %8s %8s %8s\n' "$name" "${execs:-?}" "${speed:-?}" "${cov:-?}" "${ft:-?}"
done
exit "$failed"
