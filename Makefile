# Two commands on a fresh Debian/Ubuntu machine: `make play` and `make test`.
BUILD ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=

.PHONY: deps build play test test-sanitize bench check-loudness format web-libs test-web-toolchain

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

# SDL2 and its libraries for the browser, built once from Debian's source packages into a cache.
web-libs:
	JOBS=$(JOBS) tools/web/web-libs.sh

# A small SDL program built with those libraries, played in headless Chromium.
test-web-toolchain: web-libs
	tests/web/toolchain/build.sh build-web/toolchain
	tests/web/setup.sh
	SMOKE_DIR=build-web/toolchain node --test tests/web/static-server.test.mjs tests/web/toolchain/smoke.test.mjs
