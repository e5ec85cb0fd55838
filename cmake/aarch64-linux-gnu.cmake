# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-building for 64-bit ARM Linux on a Debian x86-64 host: Debian's cross
# compiler, the arm64 libraries of Debian's multiarch (libmpfr-dev:arm64,
# libgtest-dev:arm64 under /usr/lib/aarch64-linux-gnu), and qemu-user to run
# the tests and the tools (scripts/install-deps --aarch64 brings them all).
#   cmake -S . -B build-aarch64 -DCMAKE_TOOLCHAIN_FILE=cmake/aarch64-linux-gnu.cmake
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)

# The arm64 programs run under the emulator with the arm64 loader and
# libraries that multiarch installed on this host.
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64)

# pkg-config (MPFR) must see the arm64 .pc files only.
set(ENV{PKG_CONFIG_LIBDIR} /usr/lib/aarch64-linux-gnu/pkgconfig:/usr/share/pkgconfig)
set(ENV{PKG_CONFIG_PATH} "")
