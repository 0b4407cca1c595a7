# SPDX-FileCopyrightText: 2026 The TORVA developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The layers include one another in one direction only:
# - the platform includes no header of the game, only its own (by the
#   "platform/" path, or by a bare name within its folder);
# - the pure rules of game/ and records/ do not include each other;
# - the pure rules (every *rules.* file, records/recordtexts.* and the story
#   script's rules), and every header of the tree they include in turn,
#   include no Qt Widgets header and, of the platform, only its widget-free
#   headers: the virtual key codes, the colour names and code page 932.
# Run as: cmake -DSOURCE_DIR=<tree> -DQT_WIDGETS_HEADERS=<QtWidgets include
# folder> -P layering.cmake
cmake_minimum_required(VERSION 3.25)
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

# The pure rules: each file and every header of the tree it reaches.
set(WidgetFreePlatform platform/virtualkeys.h platform/colors.h platform/cp932.h)
if(NOT IS_DIRECTORY "${QT_WIDGETS_HEADERS}" OR NOT EXISTS "${QT_WIDGETS_HEADERS}/QWidget")
    message(FATAL_ERROR "No Qt Widgets headers in \"${QT_WIDGETS_HEADERS}\"")
endif()
file(GLOB widget_headers RELATIVE ${QT_WIDGETS_HEADERS} ${QT_WIDGETS_HEADERS}/Q*)
list(APPEND widget_headers QtWidgets)
file(GLOB rule_files RELATIVE ${SOURCE_DIR}
    ${SOURCE_DIR}/game/*rules.*
    ${SOURCE_DIR}/story/*rules.*
    ${SOURCE_DIR}/records/*rules.*
    ${SOURCE_DIR}/dialogs/*rules.*
    ${SOURCE_DIR}/records/recordtexts.*
    ${SOURCE_DIR}/story/script.*)
list(LENGTH rule_files rule_count)
if(rule_count LESS 10)
    message(FATAL_ERROR "Only ${rule_count} pure rules files found: ${rule_files}")
endif()
foreach(rules IN LISTS rule_files)
    set(pending ${rules})
    set(seen "")
    while(pending)
        list(POP_FRONT pending file)
        list(APPEND seen ${file})
        set(via "")
        if(NOT file STREQUAL rules)
            set(via " (through ${file})")
        endif()
        file(STRINGS ${SOURCE_DIR}/${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]")
        foreach(line IN LISTS lines)
            string(REGEX REPLACE "^[^\"<]*[\"<]([^\">]*)[\">].*$" "\\1" header "${line}")
            string(REGEX REPLACE "^QtWidgets/" "" bare "${header}")
            if(line MATCHES "<" AND bare IN_LIST widget_headers)
                string(APPEND faults "  ${rules} includes the Qt Widgets header ${header}${via}\n")
            elseif(line MATCHES "\"")
                if(header MATCHES "^platform/" AND NOT header IN_LIST WidgetFreePlatform)
                    string(APPEND faults "  ${rules} includes ${header}${via}\n")
                elseif(EXISTS ${SOURCE_DIR}/${header} AND NOT header IN_LIST seen
                       AND NOT header IN_LIST pending)
                    list(APPEND pending ${header})
                endif()
            endif()
        endforeach()
    endwhile()
endforeach()

if(faults)
    message(FATAL_ERROR "Includes against the direction of the layers:\n${faults}")
endif()
message(STATUS "Every include goes in the direction of the layers")
