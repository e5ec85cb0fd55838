# SPDX-License-Identifier: GPL-3.0-or-later
# cmake -DSITE=FOLDER -P groesse.cmake: the site must stay small enough to
# load in a second on a school's network: cordic.wasm under 400 KiB, the
# whole folder under 1.5 MiB. Fails the build otherwise.
set(wasm_limit 409600)
set(site_limit 1572864)
file(SIZE ${SITE}/cordic.wasm wasm_bytes)
file(GLOB_RECURSE files ${SITE}/*)
set(site_bytes 0)
foreach(f ${files})
    file(SIZE ${f} bytes)
    math(EXPR site_bytes "${site_bytes} + ${bytes}")
endforeach()
message(STATUS "cordic.wasm ${wasm_bytes} bytes (limit ${wasm_limit}), the site ${site_bytes} bytes (limit ${site_limit})")
if(NOT wasm_bytes LESS wasm_limit OR NOT site_bytes LESS site_limit)
    message(FATAL_ERROR "the site is too large: cordic.wasm must stay under ${wasm_limit} bytes, the site under ${site_limit}")
endif()
