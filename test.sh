#!/usr/bin/env bash
# Builds Quillary (installing what the build needs) and runs every test.
# The exit code is the tests' verdict; the last line is CTest's summary.
set -uo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh || exit 1
cmake --preset "${QUILLARY_PRESET:-default}" >/dev/null || exit 1
cmake --build --preset "${QUILLARY_PRESET:-default}" || exit 1
export QT_QPA_PLATFORM=offscreen
log=$(mktemp)
ctest --preset "${QUILLARY_PRESET:-default}" -j "$(nproc)" 2>&1 | tee "$log"
rc=${PIPESTATUS[0]}
# Repeat the summary so it is the last line whatever CTest printed after it.
summary=$(grep -E 'tests passed|No tests were found' "$log" | tail -n 1)
rm -f "$log"
echo "${summary:-CTest did not run}"
exit "$rc"
