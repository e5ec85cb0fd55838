# SPDX-License-Identifier: GPL-3.0-or-later
# The core and export libraries over a chosen backend of the extended
# arithmetic. Defined here, before any folder is added, so that every folder
# (the benchmarks build a second pair over mpfr) can call them.

set(CORDIC_CORE_DIR ${PROJECT_SOURCE_DIR}/core)
set(CORDIC_EXPORT_DIR ${PROJECT_SOURCE_DIR}/export)

# cordic_add_core(name native|mpfr): the measurement and the number texts.
# Callers see core/include only; core/src holds the internals.
function(cordic_add_core name backend)
    set(src ${CORDIC_CORE_DIR}/src)
    add_library(${name} STATIC
        ${src}/messwerte.cpp
        ${src}/step_angles.cpp
        ${src}/angle_sums.cpp
        ${src}/cordic_winkel.cpp
        ${src}/cordic_schritte.cpp
        ${src}/schrittbild.cpp
        ${src}/einheitsvektor.cpp
        ${src}/einheitsmessung.cpp
        ${src}/fehleratlas.cpp
        ${src}/kurztext.cpp
        ${src}/festkomma_text.cpp
        ${src}/ganzzahl_text.cpp
        ${src}/festkomma_cordic.cpp
        ${src}/festkomma_genauigkeit.cpp
        ${src}/checked_divide.cpp
        ${src}/zeichenflaeche.cpp
        ${src}/error_message.cpp
        ${src}/zahl_lesen.cpp)
    if(backend STREQUAL "mpfr")
        cordic_require_mpfr()
        target_sources(${name} PRIVATE ${src}/extended_mpfr.cpp)
        target_compile_definitions(${name} PUBLIC CORDIC_EXTENDED_MPFR=1)
        target_link_libraries(${name} PUBLIC cordic::mpfr)
    else()
        target_compile_definitions(${name} PUBLIC CORDIC_EXTENDED_NATIVE=1)
    endif()
    target_include_directories(${name} PUBLIC ${CORDIC_CORE_DIR}/include PRIVATE ${src})
    target_link_libraries(${name} PRIVATE cordic_options)
    # Consumers compile the same floating-point rules into their own code.
    target_link_libraries(${name} INTERFACE cordic_fp cordic_sanitizers)
endfunction()

# cordic_add_export(name core): the table sweep and its writers over that core.
function(cordic_add_export name core)
    set(dir ${CORDIC_EXPORT_DIR})
    add_library(${name} STATIC
        ${dir}/in_out_error.cpp
        ${dir}/text_file_writer.cpp
        ${dir}/tafel.cpp
        ${dir}/csv_zeile.cpp
        ${dir}/schritt_csv.cpp
        ${dir}/fehlerbild_csv.cpp
        ${dir}/hdl_entwurf.cpp)
    target_include_directories(${name} PUBLIC ${dir})
    target_link_libraries(${name} PUBLIC ${core} PRIVATE cordic_options)
endfunction()
