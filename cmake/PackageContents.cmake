# SPDX-License-Identifier: GPL-3.0-or-later
# Reads packaging/contents.txt, the one list of the programs, the window's
# languages and its features, and makes from it what the packages say about
# themselves:
#   CORDIC_PROGRAMS                     the programs, in the list's order
#   CORDIC_PACKAGE_OF_<program>         cordic or cordic-tools
#   CORDIC_PROGRAM_DESCRIPTION_BODY     the window package's description
#   CORDIC_TOOLS_DESCRIPTION_BODY       the tools package's description
#   CORDIC_METAINFO_FEATURES            the AppStream <li> items, English and German
#   CORDIC_LANGUAGES_EN, CORDIC_LANGUAGES_DE
# scripts/check-package-texts checks the packages and the manual pages
# against the same list.

set(CORDIC_CONTENTS_FILE ${PROJECT_SOURCE_DIR}/packaging/contents.txt)
set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CORDIC_CONTENTS_FILE})
file(STRINGS ${CORDIC_CONTENTS_FILE} contents_lines ENCODING UTF-8 REGEX "^[a-z-]+ \\|")

# cordic_wrap(text first_prefix next_prefix result): the words of text in
# lines of at most 80 columns (Debian's limit), the first line starting with
# first_prefix, the others with next_prefix.
function(cordic_wrap text first_prefix next_prefix result)
    string(REGEX REPLACE "[ \n]+" ";" words "${text}")
    set(lines "")
    set(line "${first_prefix}")
    set(line_has_word FALSE)
    foreach(word IN LISTS words)
        string(LENGTH "${line} ${word}" width)
        # CPack puts a space before each line; one column stays free for a
        # closing ";" or ".".
        if(line_has_word AND width GREATER 78)
            string(APPEND lines "${line}\n")
            set(line "${next_prefix}${word}")
        elseif(line_has_word)
            string(APPEND line " ${word}")
        else()
            string(APPEND line "${word}")
        endif()
        set(line_has_word TRUE)
    endforeach()
    set(${result} "${lines}${line}" PARENT_SCOPE)
endfunction()

# The first letter upper case, for a sentence that stands alone.
function(cordic_capitalised text result)
    string(SUBSTRING "${text}" 0 1 first)
    string(SUBSTRING "${text}" 1 -1 rest)
    string(TOUPPER "${first}" first)
    set(${result} "${first}${rest}" PARENT_SCOPE)
endfunction()

set(CORDIC_PROGRAMS)
set(feature_bullets "")
set(tool_bullets "")
set(CORDIC_METAINFO_FEATURES "")
foreach(line IN LISTS contents_lines)
    string(REPLACE " | " ";" fields "${line}")
    list(GET fields 0 kind)
    if(kind STREQUAL "program")
        list(GET fields 1 name)
        list(GET fields 2 package)
        list(APPEND CORDIC_PROGRAMS ${name})
        set(CORDIC_PACKAGE_OF_${name} ${package})
        if(package STREQUAL "cordic-tools")
            list(GET fields 3 english)
            list(GET fields 4 german)
            cordic_wrap("${name} ${english}" "  * " "    " bullet)
            string(APPEND tool_bullets "${bullet};\n")
            string(APPEND CORDIC_METAINFO_FEATURES
                "      <li>${name} ${english}</li>\n      <li xml:lang=\"de\">${name} ${german}</li>\n")
        endif()
    elseif(kind STREQUAL "languages")
        list(GET fields 1 CORDIC_LANGUAGES_EN)
        list(GET fields 2 CORDIC_LANGUAGES_DE)
    elseif(kind STREQUAL "feature")
        list(GET fields 3 english)
        list(GET fields 4 german)
        cordic_wrap("${english}" "  * " "    " bullet)
        string(APPEND feature_bullets "${bullet};\n")
        cordic_capitalised("${english}" english)
        cordic_capitalised("${german}" german)
        string(APPEND CORDIC_METAINFO_FEATURES
            "      <li>${english}</li>\n      <li xml:lang=\"de\">${german}</li>\n")
    elseif(NOT kind STREQUAL "tool-option")
        message(FATAL_ERROR "packaging/contents.txt: unknown line: ${line}")
    endif()
endforeach()
# The last bullet ends with a full stop.
string(REGEX REPLACE ";\n$" ".\n" feature_bullets "${feature_bullets}")
string(REGEX REPLACE ";\n$" ".\n" tool_bullets "${tool_bullets}")
string(STRIP "${CORDIC_METAINFO_FEATURES}" CORDIC_METAINFO_FEATURES)
set(CORDIC_METAINFO_FEATURES "      ${CORDIC_METAINFO_FEATURES}")

set(about [=[
CORDIC computes the angle and the length of a vector with nothing but
halvings, additions and a small table of arctangents.]=])
set(digits [=[
The arithmetic is 80-bit extended precision with every stored value rounded
to a double, so that the digits are the same on every machine.]=])
cordic_wrap("${about} This package shows the algorithm at work in a window, in ${CORDIC_LANGUAGES_EN}: a point dragged in the unit circle is measured with 3 to 25 iterations, and"
            "" "" window_intro)
set(CORDIC_PROGRAM_DESCRIPTION_BODY
    "${window_intro}\n\n${feature_bullets}\n${digits}\n\nThe command-line tools are in the package cordic-tools.")
cordic_wrap("${about} This package holds the command-line tools, without a window and without Qt:"
            "" "" tools_intro)
set(CORDIC_TOOLS_DESCRIPTION_BODY "${tools_intro}\n\n${tool_bullets}\n${digits}")
