# SPDX-License-Identifier: GPL-3.0-or-later
# WebAssembly (wasm32-wasi) with Debian's clang 19, lld, wasi-libc and libc++
# for wasm32 (scripts/install-deps --web): the core on the soft arithmetic,
# for the web page and for node's WASI.
set(CMAKE_SYSTEM_NAME Generic)
set(CMAKE_SYSTEM_PROCESSOR wasm32)
set(CMAKE_CXX_COMPILER clang++-19)
set(CMAKE_CXX_COMPILER_TARGET wasm32-wasi)
# The wasm32 C++ runtime has no exceptions; the text writer's signal
# handling compiles to wasi-libc's emulation.
set(CMAKE_CXX_FLAGS_INIT "-fno-exceptions")
set(CMAKE_EXECUTABLE_SUFFIX .wasm)
set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)
# Programs built here run under node's WASI (web/tests/run-wasi.mjs).
set(CMAKE_CROSSCOMPILING_EMULATOR node ${CMAKE_CURRENT_LIST_DIR}/../web/tests/run-wasi.mjs)
set(CORDIC_WEB ON CACHE BOOL "Build the web page's WebAssembly" FORCE)
set(CORDIC_EXTENDED soft CACHE STRING "Extended arithmetic" FORCE)
