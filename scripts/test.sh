#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the whole suite, the
# state, the rules, the game window and the program's ways out (test_process)
# again under AddressSanitizer and UndefinedBehaviorSanitizer (with the short
# random games against the rules and the window), and the fuzz targets over
# their seed corpus.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh
export QT_QPA_PLATFORM=offscreen
status=0
ctest --test-dir build --output-on-failure -j "$(nproc)" || status=1

export ASAN_OPTIONS=detect_leaks=0
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DJOKVA_SANITIZE=ON -DJOKVA_BENCH=OFF >/dev/null
cmake --build build-asan -j "$(nproc)" --target test_state test_simulation test_screen test_process
ctest --test-dir build-asan --output-on-failure -j "$(nproc)" -R '^(test_state|test_simulation|test_screen|test_process)$' || status=1

if [ -f fuzz/CMakeLists.txt ]; then
  CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=Debug -DJOKVA_FUZZ=ON -DJOKVA_BENCH=OFF >/dev/null
  cmake --build build-fuzz -j "$(nproc)" --target fuzz_targets
  ctest --test-dir build-fuzz --output-on-failure -L fuzz || status=1
fi
exit $status
