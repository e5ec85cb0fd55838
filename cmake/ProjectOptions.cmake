# SPDX-License-Identifier: GPL-3.0-or-later
# Warnings and floating-point options as INTERFACE targets; every target of
# the project links them privately.
include(CheckCXXCompilerFlag)

add_library(cordic_warnings INTERFACE)
target_compile_options(cordic_warnings INTERFACE -Wall -Wextra -Wpedantic -Wshadow)
if(CORDIC_WARNINGS_AS_ERRORS)
    target_compile_options(cordic_warnings INTERFACE -Werror)
endif()

# The arithmetic must round exactly where the code says it does: no fused
# multiply-add, no fast-math reassociation, no excess precision on doubles.
add_library(cordic_fp INTERFACE)
target_compile_options(cordic_fp INTERFACE -ffp-contract=off -fno-fast-math)
# Nothing here reads errno after a math function; without that duty the
# compiler may use the processor's own rounding to an integer (llrint) in
# place of a library call. Results do not change.
target_compile_options(cordic_fp INTERFACE -fno-math-errno)
check_cxx_compiler_flag(-fexcess-precision=standard CORDIC_HAS_EXCESS_PRECISION_STANDARD)
if(CORDIC_HAS_EXCESS_PRECISION_STANDARD)
    target_compile_options(cordic_fp INTERFACE -fexcess-precision=standard)
endif()
# (g++ 12 does not take -fexcess-precision=standard for C++; on x86-64 doubles
# are evaluated in SSE registers anyway, which the native backend of
# core/include/cordic/extended.h asserts.)

add_library(cordic_sanitizers INTERFACE)
if(CORDIC_SANITIZE)
    target_compile_options(cordic_sanitizers INTERFACE
        -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
    target_link_options(cordic_sanitizers INTERFACE -fsanitize=address,undefined)
endif()

# Paths inside the programs (debug information, __FILE__) relative to the
# source folder, and the build folder always called build, so that a build in
# another folder gives the same bytes (the last map that fits a path wins).
add_library(cordic_reproducible INTERFACE)
target_compile_options(cordic_reproducible INTERFACE
    -ffile-prefix-map=${PROJECT_SOURCE_DIR}=. -ffile-prefix-map=${PROJECT_BINARY_DIR}=build)

add_library(cordic_options INTERFACE)
target_link_libraries(cordic_options INTERFACE cordic_warnings cordic_fp cordic_sanitizers cordic_reproducible)

# Hardening as Debian builds its packages (dpkg-buildflags): checked buffer
# functions where the optimiser can see sizes, a canary before the return
# address of every function with an array or an address-taken local, landing
# marks for indirect jumps and calls (x86-64 CET, arm64 BTI with signed return
# addresses), and relocations read-only after start. Each processor takes only
# its own control-flow flag; the check keeps the other out. Not under the
# sanitizers or the fuzzer, which bring their own checks.
add_library(cordic_hardening INTERFACE)
if(NOT CORDIC_SANITIZE AND NOT CORDIC_BUILD_FUZZ AND NOT CORDIC_WEB)
    target_compile_definitions(cordic_hardening INTERFACE $<$<NOT:$<CONFIG:Debug>>:_FORTIFY_SOURCE=2>)
    target_compile_options(cordic_hardening INTERFACE -fstack-protector-strong)
    check_cxx_compiler_flag(-fcf-protection CORDIC_HAS_CF_PROTECTION)
    check_cxx_compiler_flag(-mbranch-protection=standard CORDIC_HAS_BRANCH_PROTECTION)
    if(CORDIC_HAS_CF_PROTECTION)
        target_compile_options(cordic_hardening INTERFACE -fcf-protection)
    elseif(CORDIC_HAS_BRANCH_PROTECTION)
        target_compile_options(cordic_hardening INTERFACE -mbranch-protection=standard)
    endif()
    target_link_options(cordic_hardening INTERFACE LINKER:-z,relro LINKER:-z,now)
endif()
target_link_libraries(cordic_options INTERFACE cordic_hardening)
