#!/usr/bin/env bash
# The save reader's fuzz run: builds the libFuzzer target with clang (the fuzz preset) and
# runs it for a bounded time, seeded with the .NET peer's files. A crash, leak, overrun or
# hang found fails the run and leaves the input in build/fuzz/artifacts/.
set -euo pipefail
cd "$(dirname "$0")/../.."

seconds="${OH_FUZZ_SECONDS:-60}"
jobs="${OH_BUILD_JOBS:-$(nproc)}"

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$jobs" --target NrbfReaderFuzz

corpus=build/fuzz/corpus/NrbfReaderFuzz
artifacts=build/fuzz/artifacts/
mkdir -p "$corpus" "$artifacts"
cp tests/data/nrbf/*.save "$corpus/"

echo "fuzz: NrbfReaderFuzz for ${seconds}s"
build/fuzz/tests/NrbfReaderFuzz -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -max_len=65536 -print_final_stats=1 -artifact_prefix="$artifacts" "$corpus" \
    > build/fuzz/NrbfReaderFuzz.log 2>&1 || {
    tail -n 60 build/fuzz/NrbfReaderFuzz.log
    echo "fuzz: NrbfReaderFuzz found a failure (input in $artifacts)" >&2
    exit 1
}
grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)" build/fuzz/NrbfReaderFuzz.log || true
echo "fuzz: NrbfReaderFuzz ran ${seconds}s without a finding"
