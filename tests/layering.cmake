# SPDX-FileCopyrightText: 2026 The TORVA developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The layers include one another in one direction only:
# - the platform includes no header of the game, only its own (by the
#   "platform/" path, or by a bare name within its folder);
# - the pure rules of game/ and records/ do not include each other.
# Run as: cmake -DSOURCE_DIR=<tree> -P layering.cmake
set(faults "")

# Notes every quoted include of the files matching `pattern` that matches
# `forbidden` but not `allowed`.
function(check_includes pattern forbidden allowed)
    file(GLOB_RECURSE files RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/${pattern})
    if(NOT files)
        message(FATAL_ERROR "No file matches ${pattern}")
    endif()
    foreach(file IN LISTS files)
        file(STRINGS ${SOURCE_DIR}/${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
        foreach(line IN LISTS lines)
            string(REGEX REPLACE "^[^\"]*\"([^\"]*)\".*$" "\\1" header "${line}")
            if(header MATCHES "${forbidden}" AND NOT header MATCHES "${allowed}")
                string(APPEND faults "  ${file} includes ${header}\n")
            endif()
        endforeach()
    endforeach()
    set(faults "${faults}" PARENT_SCOPE)
endfunction()

check_includes("platform/*.[ch]*" "/" "^platform/")
check_includes("game/*rules.[ch]*" "^records/" "^$")
check_includes("records/recordtexts.[ch]*" "^game/" "^$")

if(faults)
    message(FATAL_ERROR "Includes against the direction of the layers:\n${faults}")
endif()
message(STATUS "Every include goes in the direction of the layers")
