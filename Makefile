# Two commands on a fresh Debian/Ubuntu machine: `make play` and `make test`.
BUILD ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=

.PHONY: deps build play test test-sanitize check-loudness format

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

# The sound pack against its loudness plan (tools/assets/pack/levels.py), after the meter's
# own tests.
check-loudness: deps
	python3 -m unittest discover -s tools/assets -p 'test_*.py'
	tools/assets/check-loudness

format:
	clang-format -i $$(git ls-files '*.cpp' '*.h')
