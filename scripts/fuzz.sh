#!/usr/bin/env bash
# Builds the fuzzers (the fuzz preset, clang with libFuzzer, ASan and UBSan)
# and runs each for the given time, then prints its executions and coverage.
#   scripts/fuzz.sh [seconds] [harness ...]   (default: 600 s, every harness)
# FUZZ_JOBS=n runs n harnesses at once, each with FUZZ_WORKERS fuzzers
# (default 1) that share its working corpus, so that a harness whose inputs
# cost more gets more cores; FUZZ_MAX_LEN bounds the inputs the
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

# An allocation's stack is recorded for every allocation, and at the default
# depth of 30 frames that bookkeeping took a sixth of a harness's time; ten
# frames still name the reader that made a block a report points at.
export ASAN_OPTIONS="malloc_context_size=10${ASAN_OPTIONS:+:$ASAN_OPTIONS}"

# The readers keep their data folder under the temporary folder; in memory,
# each input's files cost no disk writes, which would otherwise bound the pace.
if [ -z "${TMPDIR:-}" ] && [ -d /dev/shm ] && [ -w /dev/shm ]; then export TMPDIR=/dev/shm; fi

logs=build/fuzz/logs
mkdir -p "$logs"
workers="${FUZZ_WORKERS:-1}"
# The logs of a harness: one per fuzzer.
worker_logs() {
    local name="$1" k
    echo "$logs/$name.log"
    for ((k = 1; k < workers; ++k)); do echo "$logs/$name.$k.log"; done
}
run_one() {
    local name="$1" work="build/fuzz/corpus/$1" kept="fuzz/corpus/$1" log status=0
    mkdir -p "$work" "$kept"
    rm -f "$logs/$name".*.log
    # Each fuzzer in a session of its own: where the scheduler shares the
    # processor out by session, fuzzers that share one get a core between them.
    # Each takes up the others' finds every ten seconds: at the default of
    # every second, listing and reading a large shared corpus took a
    # fifteenth of a harness's time.
    for log in $(worker_logs "$name"); do
        setsid -w "build/fuzz/fuzz/fuzz_$name" -max_total_time="$seconds" -reload=10 -timeout=10 -rss_limit_mb=2048 -max_len="${FUZZ_MAX_LEN:-16384}" \
            -print_final_stats=1 -artifact_prefix="$kept/" "$work" "$kept" >"$log" 2>&1 &
    done
    for log in $(worker_logs "$name"); do wait -n || status=1; done
    return "$status"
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
# Executions and their pace add up over a harness's fuzzers; of its
# coverage the best is shown.
for name in "${harnesses[@]}"; do
    execs=0 speed=0 cov=0 ft=0
    for log in $(worker_logs "$name"); do
        e=$(grep -oE 'stat::number_of_executed_units: +[0-9]+' "$log" | awk '{print $2}' | tail -1)
        v=$(grep -oE 'stat::average_exec_per_sec: +[0-9]+' "$log" | awk '{print $2}' | tail -1)
        c=$(grep -oE 'cov: [0-9]+' "$log" | tail -1 | awk '{print $2}')
        f=$(grep -oE 'ft: [0-9]+' "$log" | tail -1 | awk '{print $2}')
        execs=$((execs + ${e:-0})) speed=$((speed + ${v:-0}))
        [ "${c:-0}" -gt "$cov" ] && cov=$c
        [ "${f:-0}" -gt "$ft" ] && ft=$f
    done
    printf '%-22s %12s %8s %8s %8s\n' "$name" "$execs" "$speed" "$cov" "$ft"
done
exit "$failed"
