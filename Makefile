# Two commands on a fresh Debian/Ubuntu machine: `make play` and `make test`.
BUILD ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=

.PHONY: deps build play test test-sanitize test-sanitize-clang fuzz soak bench check-loudness format web-libs test-web-toolchain

deps:
	tools/install-deps.sh

build: deps
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS)
	cmake --build $(BUILD) -j $(JOBS)

play: build
	$(BUILD)/chaat-corner $(ARGS)

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

# The same tests under AddressSanitizer and UndefinedBehaviorSanitizer.
test-sanitize:
	$(MAKE) test BUILD=build-sanitize CMAKE_FLAGS="-DCHAAT_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug $(CMAKE_FLAGS)"

# The same again built by clang, whose sanitizers also check integer conversions; the build
# holds the fuzz targets too. The game's code is instrumented, the tests' own code (which only
# drives it) is not, and -O1 keeps building, testing and fuzzing quick; assertions stay on.
CLANG_FLAGS = -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DCHAAT_SANITIZE=ON \
	-DCHAAT_SANITIZE_TESTS=OFF -DCHAAT_FUZZ=ON -DCMAKE_BUILD_TYPE=Debug \
	-DCMAKE_C_FLAGS_DEBUG="-g -O1" -DCMAKE_CXX_FLAGS_DEBUG="-g -O1"
test-sanitize-clang:
	$(MAKE) test BUILD=build-sanitize-clang CMAKE_FLAGS='$(CLANG_FLAGS) $(CMAKE_FLAGS)'

# Each fuzz target of tests/fuzz for FUZZ_SECONDS on its corpus, FUZZ_JOBS at a time; what it
# finds stays in build-sanitize-clang/fuzz/.
FUZZ_SECONDS ?= 300
FUZZ_JOBS ?= 2
fuzz: deps
	cmake -S . -B build-sanitize-clang $(CLANG_FLAGS) $(CMAKE_FLAGS)
	cmake --build build-sanitize-clang -j $(JOBS) --target fuzz_targets
	FUZZ_JOBS=$(FUZZ_JOBS) tools/fuzz/run build-sanitize-clang $(FUZZ_SECONDS)

# The benchmarks, each repeated five times: mean, median, spread (see the README).
bench: build
	$(BUILD)/bench/chaat-bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true $(BENCH_ARGS)

# The sound pack against its loudness plan (tools/assets/pack/levels.py), after the meter's
# own tests.
check-loudness: deps
	python3 -m unittest discover -s tools/assets -p 'test_*.py'
	tools/assets/check-loudness

format:
	clang-format -i $$(git ls-files '*.cpp' '*.h')

# A long soak of random touches through every dish (SOAK_RUNS seeds from SOAK_SEED, SOAK_EVENTS
# touch and lifecycle events each), then each course played to its end.
SOAK_SEED ?= 1
SOAK_RUNS ?= 30
SOAK_EVENTS ?= 20000
soak: build
	$(BUILD)/chaat-corner --soak $(SOAK_SEED) --soak-runs $(SOAK_RUNS) --soak-events $(SOAK_EVENTS)

# SDL2 and its libraries for the browser, built once from Debian's source packages into a cache.
web-libs:
	JOBS=$(JOBS) tools/web/web-libs.sh

# A small SDL program built with those libraries, played in headless Chromium.
test-web-toolchain: web-libs
	tests/web/toolchain/build.sh build-web/toolchain
	tests/web/setup.sh
	SMOKE_DIR=build-web/toolchain node --test tests/web/static-server.test.mjs tests/web/toolchain/smoke.test.mjs
