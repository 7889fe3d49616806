#!/usr/bin/env bash
# Runs every test: the suites under AddressSanitizer and UndefinedBehaviorSanitizer,
# each fuzz target for a few seconds, one short pass of every benchmark, and the engine-free suites and
# battle traces built for 64-bit and 32-bit ARM and run under qemu-user. Every build treats compiler
# warnings as errors. A benchmark figure above its target is marked MISSED and does not fail the run.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh

export TZ=Asia/Shanghai
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

echo "== tests (ASan + UBSan)"
scripts/build.sh build-asan -DCMAKE_BUILD_TYPE=Debug -DGAME_SANITIZE=ON -DGAME_BENCH=OFF -DGAME_WERROR=ON
(cd build-asan && ctest --output-on-failure -j"${JOBS:-$(nproc)}" --timeout 300)

echo "== fuzz targets"
scripts/build.sh build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGAME_FUZZ=ON -DGAME_WERROR=ON \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++
fuzz_seconds="${FUZZ_SECONDS:-5}"
for target in build-fuzz/fuzz/fuzz_*; do
  [ -x "$target" ] || continue
  name="${target##*/fuzz_}"
  corpus="build-fuzz/corpus/$name"
  # Crash inputs stay in the build tree, out of the sources.
  artifacts="build-fuzz/artifacts/$name"
  mkdir -p "$corpus" "$artifacts"
  seeds=()
  [ -d "fuzz/corpus/$name" ] && seeds=("fuzz/corpus/$name")
  echo "-- $name (${fuzz_seconds}s)"
  "$target" -max_total_time="$fuzz_seconds" -print_final_stats=0 -artifact_prefix="$artifacts/" \
    "$corpus" "${seeds[@]}" 2>&1 | tail -n 2
done

echo "== benchmarks (short pass)"
scripts/build.sh build-release -DCMAKE_BUILD_TYPE=Release -DGAME_TESTS=OFF -DGAME_WERROR=ON
# A figure over its target is only marked; a benchmark that errors out measured nothing and fails the run.
bench_errors=0
for bench in build-release/bench/bench_*; do
  [ -x "$bench" ] || continue
  echo "-- ${bench##*/}"
  "$bench" --benchmark_min_time="${BENCH_MIN_TIME:-0.05}" | tee build-release/bench-output.txt
  if grep -q "ERROR OCCURRED" build-release/bench-output.txt; then
    echo "-- ${bench##*/}: a benchmark stopped with an error"
    bench_errors=$((bench_errors + 1))
  fi
done
[ "$bench_errors" -eq 0 ] || exit 1
echo "== ARM passes (cross-built, run under qemu-user)"
scripts/cross.sh arm64
scripts/cross.sh armhf
echo "== all tests passed"
