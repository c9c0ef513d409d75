# Two commands on a fresh Debian/Ubuntu machine: `make play` and `make test`.
BUILD ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=

.PHONY: deps build play test test-sanitize test-tsan fuzz soak settings-kills bench check-libcxx \
	test-libcxx check-loudness check-speech format check-format web-libs test-web-toolchain web \
	serve-web test-web

deps:
	tools/install-deps.sh

build: deps
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS)
	cmake --build $(BUILD) -j $(JOBS)

play: build
	$(BUILD)/chaat-corner $(ARGS)

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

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

# The tests under AddressSanitizer and UndefinedBehaviorSanitizer, built by clang, whose checks
# also cover integer conversions that cut a value short; the build holds the fuzz targets too.
# The game's code is instrumented, the tests' own code (which only drives it) is not, and -O1
# keeps building, testing and fuzzing quick; assertions stay on.
CLANG_FLAGS = -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug \
	-DCMAKE_C_FLAGS_DEBUG="-g -O1" -DCMAKE_CXX_FLAGS_DEBUG="-g -O1"
SANITIZE_FLAGS = $(CLANG_FLAGS) -DCHAAT_SANITIZE=ON -DCHAAT_SANITIZE_TESTS=OFF -DCHAAT_FUZZ=ON
test-sanitize:
	$(MAKE) test BUILD=build-sanitize CMAKE_FLAGS='$(SANITIZE_FLAGS) $(CMAKE_FLAGS)'

# The tests labelled "threads" (the decoding pool, the play-throughs with every picture decoded,
# the sound mixer's thread) under ThreadSanitizer, built by clang with the tests' own code. Run
# with the address space laid out without randomisation: the sanitizer's fixed memory map does
# not fit around that of newer kernels.
test-tsan: deps
	cmake -S . -B build-tsan $(CLANG_FLAGS) -DCHAAT_TSAN=ON $(CMAKE_FLAGS)
	cmake --build build-tsan -j $(JOBS) --target threaded_tests
	setarch $$(uname -m) -R ctest --test-dir build-tsan --output-on-failure -j $(JOBS) -L threads

# Each fuzz target of tests/fuzz for FUZZ_SECONDS on its corpus, FUZZ_JOBS at a time; what it
# finds stays in build-sanitize/fuzz/.
FUZZ_SECONDS ?= 300
FUZZ_JOBS ?= 2
fuzz: deps
	cmake -S . -B build-sanitize $(SANITIZE_FLAGS) $(CMAKE_FLAGS)
	cmake --build build-sanitize -j $(JOBS) --target fuzz_targets
	FUZZ_JOBS=$(FUZZ_JOBS) tools/fuzz/run build-sanitize $(FUZZ_SECONDS)

# The benchmarks, each repeated five times: mean, median, spread (see the README).
bench: build
	$(BUILD)/bench/chaat-bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true $(BENCH_ARGS)

# The sound pack against its loudness plan (tools/assets/pack/levels.py), after the meter's
# own tests.
check-loudness: deps
	python3 -m unittest discover -s tools/assets -p 'test_*.py'
	tools/assets/check-loudness

# Every spoken word of the pack through a speech recogniser (tools/assets/README.md); it needs
# pocketsphinx and its English model, which CI does not install.
check-speech:
	tools/assets/check-speech

# The tracked C and C++ sources, formatted by the repository's .clang-format; check-format
# changes nothing and fails naming what is not.
FORMATTED = git ls-files '*.cpp' '*.h' '*.c'
format:
	clang-format -i $$($(FORMATTED))

check-format: deps
	clang-format --dry-run -Werror $$($(FORMATTED))

# A long soak of random touches through every dish (SOAK_RUNS seeds from SOAK_SEED, SOAK_EVENTS
# touch and lifecycle events each), then each course played to its end.
SOAK_SEED ?= 1
SOAK_RUNS ?= 30
SOAK_EVENTS ?= 20000
soak: build
	$(BUILD)/chaat-corner --soak $(SOAK_SEED) --soak-runs $(SOAK_RUNS) --soak-events $(SOAK_EVENTS)

# The game killed SETTINGS_KILLS times while it writes its setting over and over: every kill
# must leave the settings file whole and nothing beside it but a temporary the next write clears.
SETTINGS_KILLS ?= 1000
settings-kills: build
	CHAAT_SETTINGS_KILLS=$(SETTINGS_KILLS) $(BUILD)/tests/player_tests --gtest_filter='SettingsKills.*'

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
