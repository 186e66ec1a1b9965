#!/usr/bin/env bash
# The microthermometry sweep (MicrothermometrySweep.EveryResultHomogenizesAtThAndEveryRefusalHasNoBulk)
# at a list of seeds, a few at a time: each seed's pass or fail, its time, and the presses of a failure.
#   bench/sweep_seeds.sh [-b build] [-n presses] [-j parallel] [-l logs] seed...
# Logs are kept in the folder `logs` (made where missing), else in a temporary folder; named at the end.
set -u
build=build presses=600 parallel=4 logs=
while getopts "b:n:j:l:" opt; do
    case $opt in
    b) build=$OPTARG ;;
    n) presses=$OPTARG ;;
    j) parallel=$OPTARG ;;
    l) logs=$OPTARG ;;
    *) exit 2 ;;
    esac
done
shift $((OPTIND - 1))
[ $# -gt 0 ] || { echo "usage: $0 [-b build] [-n presses] [-j parallel] [-l logs] seed..." >&2; exit 2; }
tests=$build/tests/procedures_tests
[ -x "$tests" ] || { echo "no $tests: build first" >&2; exit 2; }
if [ -n "$logs" ]; then
    mkdir -p "$logs" || exit 2
else
    logs=$(mktemp -d /tmp/sweep_seeds.XXXXXX)
fi

run() {
    local seed=$1 start end rc
    start=$(date +%s.%N)
    MICROTHERMOMETRY_SWEEP_SEED=$seed MICROTHERMOMETRY_SWEEP_PRESSES=$presses "$tests" \
        --gtest_filter='MicrothermometrySweep.EveryResult*' >"$logs/$seed.log" 2>&1
    rc=$?
    end=$(date +%s.%N)
    printf '%s %s %.1f\n' "$seed" "$([ $rc -eq 0 ] && echo pass || echo FAIL)" "$(echo "$end - $start" | bc)" \
        >"$logs/$seed.result"
}
export -f run
export tests presses logs

printf '%s\n' "$@" | xargs -P "$parallel" -I{} bash -c 'run {}'

failed=0
echo "seed result seconds ($presses presses, $parallel at a time)"
for seed in "$@"; do
    cat "$logs/$seed.result"
    if grep -q ' FAIL ' "$logs/$seed.result"; then
        failed=$((failed + 1))
        grep -E 'press [0-9]+:|difference between|evaluates to|Expected|Value of|Actual|Which is|checker|isochore window' "$logs/$seed.log" |
            sed 's/^/    /' | head -40
    fi
done
echo "$failed of $# seeds failed; logs in $logs"
[ $failed -eq 0 ]
