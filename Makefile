# Two commands on a fresh Debian/Ubuntu machine: `make play` and `make test`.
BUILD ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=

.PHONY: deps build play test test-sanitize test-sanitize-clang fuzz soak bench check-libcxx \
	test-libcxx check-loudness format web-libs test-web-toolchain web serve-web test-web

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

# Clang with LLVM's libc++, the compiler and C++ library of Android's toolchain, so that a
# difference between the C++ libraries (a call one of them lacks) shows here and not on a phone.
LIBCXX_FLAGS = -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug \
	-DCMAKE_CXX_FLAGS_DEBUG=-O0 -DCMAKE_CXX_FLAGS=-stdlib=libc++ \
	-DCMAKE_EXE_LINKER_FLAGS=-stdlib=libc++ -DCMAKE_SHARED_LINKER_FLAGS=-stdlib=libc++

# Every source of the game and its programs, compiled and linked once that way.
check-libcxx: deps
	cmake -S . -B build-libcxx $(LIBCXX_FLAGS) -DBUILD_TESTING=OFF $(CMAKE_FLAGS)
	cmake --build build-libcxx -j $(JOBS)

# The tests as well, on a GoogleTest built from its sources for libc++, and run.
test-libcxx: deps
	cmake -S . -B build-libcxx-tests $(LIBCXX_FLAGS) -DCHAAT_GTEST_SOURCE=/usr/src/googletest \
		$(CMAKE_FLAGS)
	cmake --build build-libcxx-tests -j $(JOBS)
	ctest --test-dir build-libcxx-tests --output-on-failure -j $(JOBS)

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

# The game for the browser: the site to serve is build-web/game/site.
WEB_BUILD ?= build-web/game
web:
	JOBS=$(JOBS) CMAKE_FLAGS="$(CMAKE_FLAGS)" tools/web/build-game.sh $(WEB_BUILD)

# Serves the browser build on 127.0.0.1:8080 (PORT=N another port; LAN=1 this machine's network
# address, for a phone on the same network) and prints the address to open.
PORT ?= 8080
serve-web: web
	node tests/web/static-server.mjs $(WEB_BUILD)/site --port $(PORT) $(if $(LAN),--lan)

# The game's page played in headless Chromium; the desktop program's traces and pictures are
# what the page is compared with. One browser at a time: each runs the game for real.
WEB_TESTS = download game sound script shapes playthrough offline loading device resolution
test-web: web build
	tests/web/setup.sh
	for t in $(WEB_TESTS); do \
		WEB_SITE=$(WEB_BUILD)/site CHAAT_BINARY=$(BUILD)/chaat-corner \
			node --test tests/web/$$t.test.mjs || exit 1; \
	done
