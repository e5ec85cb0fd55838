# SPDX-License-Identifier: GPL-3.0-or-later
# Two commands for a newcomer: `make run` and `make test`. Everything else is
# for developers. The Makefile only wraps CMake and the install script.

BUILD       ?= build
JOBS        ?= $(shell nproc)
CMAKE_FLAGS ?=
FUZZ_SECONDS ?= 60

.PHONY: all deps build run test test-portable test-soft test-aarch64 test-hdl web serve-web test-web bench-web e2e bench sanitize fuzz package lint-package install clean

all: build

deps:
	@scripts/install-deps

# The benchmarks are configured but built only by `make bench`: `make test`
# builds what its tests run. CI passes -DCORDIC_WARNINGS_AS_ERRORS=ON in
# CMAKE_FLAGS.
$(BUILD)/CMakeCache.txt:
	cmake -S . -B $(BUILD) -DCORDIC_BUILD_BENCH=ON $(CMAKE_FLAGS)

build: deps $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS)

run: deps $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS) --target cordic
	@scripts/run-program $(BUILD)/ui/cordic

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# The core and export tests with the mpfr arithmetic, as on hosts without an
# x87 long double; here beside the native one, which its results must equal.
test-portable:
	@scripts/install-deps --core
	cmake -S . -B build-portable -DCORDIC_EXTENDED=mpfr -DCORDIC_BUILD_UI=OFF $(CMAKE_FLAGS)
	cmake --build build-portable -j $(JOBS)
	cd build-portable && ctest --output-on-failure -j $(JOBS)

# The core and export tests on the soft arithmetic (integers only, the one
# the web page runs), beside the native one, which its results must equal.
test-soft:
	@scripts/install-deps --core
	cmake -S . -B build-soft -DCORDIC_EXTENDED=soft -DCORDIC_BUILD_UI=OFF $(CMAKE_FLAGS)
	cmake --build build-soft -j $(JOBS)
	cd build-soft && ctest --output-on-failure -j $(JOBS)

# Cross-built for aarch64 (mpfr arithmetic), tested under qemu-user, and the
# aarch64 cordic-tafel's file compared byte for byte with an x86-64 one.
test-aarch64:
	@scripts/install-deps --aarch64
	cmake -S . -B build-aarch64 -DCMAKE_TOOLCHAIN_FILE=cmake/aarch64-linux-gnu.cmake \
	    -DCORDIC_BUILD_UI=OFF -DCORDIC_BUILD_BENCH=OFF $(CMAKE_FLAGS)
	cmake --build build-aarch64 -j $(JOBS)
	# The error atlases' tests measure thousands of unit vectors or rotations
	# each and take minutes apiece under the emulator; their arithmetic is the
	# routines and the unit vector that the other tests check, so they are left
	# to the native runs.
	cd build-aarch64 && ctest --output-on-failure -j $(JOBS) -E '^(Fehleratlas\.|Drehatlas\.|Accuracy/WholeDegreeLargestError|FehlerbildCsv\.)'
	# The x86-64 table from the main build where there is one (as in CI,
	# after make test), else from a build of the tool alone.
	if [ -f $(BUILD)/CMakeCache.txt ]; then host=$(BUILD); else host=build-aarch64/host; \
	    cmake -S . -B $$host -DCORDIC_BUILD_UI=OFF -DCORDIC_BUILD_TESTS=OFF; fi; \
	cmake --build $$host -j $(JOBS) --target cordic-tafel && \
	$$host/cli/cordic-tafel build-aarch64/tafel-x86-64.txt
	file build-aarch64/cli/cordic-tafel | grep -q 'ARM aarch64'
	qemu-aarch64 build-aarch64/cli/cordic-tafel build-aarch64/tafel-aarch64.txt
	cmp build-aarch64/tafel-aarch64.txt build-aarch64/tafel-x86-64.txt
	@echo "aarch64: the table file is byte for byte the x86-64 one"

# The generated Verilog and VHDL of a table of designs (tests/hdl/designs.txt),
# simulated in Icarus Verilog, Verilator and GHDL against the model's test
# vectors and synthesised by yosys; reports in $(BUILD)/hdl.
test-hdl: deps $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS) --target cordic-hdl
	@scripts/install-deps --hdl
	tests/hdl/run-hdl-tests $(BUILD)/cli/cordic-hdl $(BUILD)/hdl

# The web page: the core as WebAssembly on the soft arithmetic (clang 19 for
# wasm32-wasi), with the page's files, in build-web/site; any static server
# serves it.
WEB_PORT ?= 8027
web:
	@scripts/install-deps --web
	# The toolchain is CMake's to take on the first run only (later it warns).
	if [ -f build-web/CMakeCache.txt ]; then cmake -S . -B build-web $(CMAKE_FLAGS); else \
	    cmake -S . -B build-web -DCMAKE_TOOLCHAIN_FILE=cmake/wasm32-wasi.cmake -DCMAKE_BUILD_TYPE=Release $(CMAKE_FLAGS); fi
	cmake --build build-web -j $(JOBS)
	@echo "The site is in build-web/site ($$(du -sh build-web/site | cut -f1)); make serve-web serves it"

serve-web: web
	@echo "Serving the page at http://localhost:$(WEB_PORT)/ (Ctrl+C ends)"
	cd build-web/site && python3 -m http.server --bind 127.0.0.1 $(WEB_PORT)

# The WebAssembly under node's WASI (the table file and the backend
# comparison, byte for byte against the native build's) and the page in
# headless Chromium; screenshots in build-web/screenshots. Not part of
# make test.
test-web: web
	@scripts/install-deps --web-test
	if [ ! -f $(BUILD)/CMakeCache.txt ]; then cmake -S . -B $(BUILD) -DCORDIC_BUILD_UI=OFF $(CMAKE_FLAGS); fi
	cmake --build $(BUILD) -j $(JOBS) --target cordic-tafel cordic-schritte cordic-hdl native_backend_results
	web/tests/run-web-tests build-web $(BUILD)

# CordicWinkel at n = 16: WebAssembly under node beside the native build.
bench-web: web
	cmake -S . -B $(BUILD) -DCORDIC_BUILD_BENCH=ON $(CMAKE_FLAGS)
	cmake --build $(BUILD) -j $(JOBS) --target winkel_bench winkel_bench_soft
	cmake --build build-web -j $(JOBS) --target winkel_bench_wasi
	web/tests/bench-wasm build-web $(BUILD)

e2e: build
	cd $(BUILD) && ctest --output-on-failure -L e2e

bench: build
	cmake --build $(BUILD) -j $(JOBS) --target cordic_benchmarks
	$(BUILD)/bench/cordic_bench
	if [ -x $(BUILD)/bench/cordic_bench_mpfr ]; then \
	    $(BUILD)/bench/cordic_bench_mpfr --benchmark_filter='CordicWinkel|Atan2Hypot|CordicDrehung|SinCos|FestkommaText|Snprintf|TafelSchreiben|WriteSameBytes'; fi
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

# Two packages, cordic (the window) and cordic-tools (the command-line
# programs, no Qt), with every time inside them the last commit's.
package: build
	cd $(BUILD) && cpack -G DEB

# The packages as a distribution's review sees them: lintian, appstreamcli,
# desktop-file-validate, the manual pages, hardening-check, the icons, the
# licence lines; and a second build of them in another folder, which must
# give the same bytes.
lint-package: package
	@scripts/install-deps --package
	scripts/lint-package $(BUILD)

install: build
	cmake --install $(BUILD)

clean:
	rm -rf $(BUILD) build-sanitize build-fuzz build-portable build-soft build-aarch64 build-web
