# Two commands for a newcomer: `make run` and `make test`. Everything else is
# for developers. The Makefile only wraps CMake and the install script.

BUILD       ?= build
JOBS        ?= $(shell nproc)
CMAKE_FLAGS ?=
FUZZ_SECONDS ?= 60

.PHONY: all deps build run test e2e bench sanitize fuzz package lint-package install clean

all: build

deps:
	@scripts/install-deps

$(BUILD)/CMakeCache.txt:
	cmake -S . -B $(BUILD) -DCORDIC_BUILD_BENCH=ON $(CMAKE_FLAGS)

build: deps $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS)

run: deps $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS) --target cordic
	@scripts/run-program $(BUILD)/ui/cordic

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

e2e: build
	cd $(BUILD) && ctest --output-on-failure -L e2e

bench: build
	$(BUILD)/bench/cordic_bench
	$(BUILD)/bench/cordic_window_bench

sanitize: deps
	cmake -S . -B build-sanitize -DCORDIC_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug $(CMAKE_FLAGS)
	cmake --build build-sanitize -j $(JOBS)
	cd build-sanitize && ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 \
	    ctest --output-on-failure -j $(JOBS) -LE e2e

fuzz:
	@scripts/install-deps --fuzz
	CXX=clang++ cmake -S . -B build-fuzz -DCORDIC_BUILD_FUZZ=ON -DCORDIC_BUILD_UI=OFF \
	    -DCORDIC_BUILD_TESTS=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build build-fuzz -j $(JOBS) --target zahlentext_fuzz
	mkdir -p build-fuzz/corpus
	build-fuzz/tests/fuzz/zahlentext_fuzz -max_total_time=$(FUZZ_SECONDS) -max_len=16 -print_final_stats=1 \
	    -artifact_prefix=build-fuzz/ \
	    build-fuzz/corpus tests/fuzz/corpus

package: build
	cd $(BUILD) && cpack -G DEB

# The package as a distribution's review sees it: lintian, appstreamcli,
# desktop-file-validate, the manual pages, the icons, the licence lines.
lint-package: package
	@scripts/install-deps --package
	scripts/lint-package $(BUILD)

install: build
	cmake --install $(BUILD)

clean:
	rm -rf $(BUILD) build-sanitize build-fuzz
