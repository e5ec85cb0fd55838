# SPDX-License-Identifier: GPL-3.0-or-later
# Run by cpack after it has made the packages (CPACK_POST_BUILD_SCRIPTS).
# CPack gives each member of a .deb (debian-binary, control.tar.gz,
# data.tar.gz; an ar archive) the mode its file got on disk, which follows
# the umask of whoever packs: 0644 under umask 0022, 0664 under 0002. Here
# every member's mode becomes 0644, so that the packages are the same bytes
# whatever the umask. (The files inside data.tar have fixed modes already.)
foreach(deb IN LISTS CPACK_PACKAGE_FILES)
    if(NOT deb MATCHES "\\.deb$")
        continue()
    endif()
    file(SIZE "${deb}" size)
    set(offset 8)  # after "!<arch>\n"
    while(offset LESS size)
        # A member's header: name 16, time 12, owner 6, group 6, mode 8 (octal,
        # padded with spaces), size 10, "`\n"; its data follow, padded to an
        # even length.
        file(READ "${deb}" header OFFSET ${offset} LIMIT 60)
        string(SUBSTRING "${header}" 58 2 magic)
        if(NOT magic STREQUAL "`\n")
            message(FATAL_ERROR "${deb}: no ar member header at byte ${offset}")
        endif()
        string(SUBSTRING "${header}" 48 10 member_size)
        string(STRIP "${member_size}" member_size)
        math(EXPR mode_offset "${offset} + 40")
        execute_process(
            COMMAND sh -c "printf '100644  ' | dd of=\"$1\" bs=1 seek=$2 conv=notrunc status=none"
                    sh "${deb}" ${mode_offset}
            RESULT_VARIABLE status)
        if(NOT status EQUAL 0)
            message(FATAL_ERROR "${deb}: could not set the mode of the member at byte ${offset}")
        endif()
        math(EXPR offset "${offset} + 60 + ${member_size} + ${member_size} % 2")
    endwhile()
endforeach()
