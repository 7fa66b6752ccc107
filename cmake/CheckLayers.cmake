cmake_minimum_required(VERSION 3.25)
# Fails when a source file includes a header of a room above its own. ROOT is the project
# folder: the rooms are the folders of ROOT/src, and the tests, benchmarks and fuzz targets
# (ROOT/tests, ROOT/bench, ROOT/fuzz) are read too. Both "..." and <...> includes are read;
# an include names a room when its first folders are one (<gtest/gtest.h> or <QtCore/QString>
# do not). A src file's room is the longest folder of the table that holds it; a file
# directly in src is a program entry. tests/layers holds trees with faults on purpose and is
# not read.
#
# The rooms, lowest first, and what each may include besides itself:
set(rooms session/wire session/settings ui/assets util game view computer replay lobby session online match
          harness bot ui/support ui/sound ui/window ui/dialogs ui/lobby ui/replay ui/autoplay ui/program ui)
set(allow_util "")
set(allow_game util)
set(allow_session/wire util game)
set(allow_session/settings util game)
set(allow_view util game)
set(allow_computer util game view)
set(allow_replay util game session/wire)
set(allow_lobby util game)
# The XMPP account and the lobby room (Qt Core and libstrophe).
set(allow_online util game lobby)
set(allow_ui/assets util game view)
set(allow_session util game session/wire session/settings)
set(allow_match util game session/wire session/settings session view computer)
set(allow_harness util game session/wire view computer)
# The installed bot plays fair: it neither includes nor links the cheating copy.
set(allow_bot util game session/wire session/settings session view computer lobby online)
# The windows' rooms: what every window shares, the sound, the main window, the dialogs, the
# replay viewer, the autoplay driver, and the program's wiring over all of them. `ui` alone
# is the windows as one room, for what names no room of them.
set(allow_ui/support util game view ui/assets)
set(allow_ui/sound ${allow_ui/support} ui/support)
set(allow_ui/window ${allow_ui/sound} session/wire session/settings session ui/sound)
set(allow_ui/dialogs ${allow_ui/support} session/wire session/settings session ui/support)
# The lobby's windows: the open games, the chat, the account and the invitation.
set(allow_ui/lobby ${allow_ui/support} ui/support lobby online)
set(allow_ui/replay ${allow_ui/window} replay ui/window)
set(allow_ui/autoplay ${allow_ui/window} computer ui/window)
set(allow_ui/program util game session/wire session/settings session view computer match replay
                     ui/assets ui/support ui/sound ui/window ui/dialogs ui/replay ui/autoplay
                     lobby online ui/lobby)
set(allow_ui ${allow_ui/program} ui/program)
set(allow_entry ${allow_ui} ui)

# The tests' folders, and the rooms each tests: it may include those rooms and what they may
# include, and the tests' own helpers (a file of ROOT/tests, found from the including file's
# folder or from ROOT/tests). A folder is named after the last folder of its room. The
# harness, two copies in memory, is test support. tests/game plays spells and the referee's
# checks through the other copy's dispatcher, and holds the rule tables to the computer's
# figures; the loopback tests play with headless bots.
set(test_rooms tests/bot/cheatbot tests/session/measure tests/util tests/game tests/view
               tests/computer tests/wire tests/lobby tests/settings tests/harness tests/assets tests/replay
               tests/session tests/match tests/bot tests/ui tests/e2e bench fuzz)
set(tests_util util)
set(tests_game computer session/wire)
set(tests_view view)
set(tests_computer computer)
set(tests_wire session/wire harness)
set(tests_settings session/settings)
set(tests_lobby lobby)
set(tests_harness harness)
set(tests_assets ui/assets)
set(tests_replay replay bot)
set(tests_session session bot)
set(tests_match match harness)
set(tests_bot bot)
set(tests_bot/cheatbot bot harness) # the cheating bot of the tests
set(tests_session/measure bot)
set(tests_ui ui harness)
set(tests_e2e ui)
set(tests_bench ui harness) # the rules through the harness, and the window's start-up
set(tests_fuzz session/wire replay view)
foreach(t ${test_rooms})
    string(REGEX REPLACE "^tests/" "" name "${t}")
    set(allow_${t} "")
    foreach(room ${tests_${name}})
        list(APPEND allow_${t} ${room} ${allow_${room}})
    endforeach()
endforeach()

# The room of `path`, from the table `table`, or "" when none holds it.
function(longest_of path table out)
    foreach(room ${${table}})
        string(LENGTH "${room}/" n)
        string(SUBSTRING "${path}" 0 ${n} head)
        if(head STREQUAL "${room}/")
            set(${out} ${room} PARENT_SCOPE)
            return()
        endif()
    endforeach()
    set(${out} "" PARENT_SCOPE)
endfunction()

# The room of a file, from its path in ROOT.
function(room_of_file file out)
    if(file MATCHES "^src/[^/]+$")
        set(${out} entry PARENT_SCOPE)
    elseif(file MATCHES "^src/(.*)")
        longest_of("${CMAKE_MATCH_1}" rooms room)
        set(${out} "${room}" PARENT_SCOPE)
    else()
        longest_of("${file}" test_rooms room)
        set(${out} "${room}" PARENT_SCOPE)
    endif()
endfunction()

set(files "")
foreach(tree src tests bench fuzz)
    if(IS_DIRECTORY ${ROOT}/${tree})
        file(GLOB_RECURSE found RELATIVE ${ROOT} ${ROOT}/${tree}/*.h ${ROOT}/${tree}/*.cpp)
        list(APPEND files ${found})
    endif()
endforeach()
list(FILTER files EXCLUDE REGEX "^tests/layers/")

set(offenders "")
foreach(f ${files})
    room_of_file(${f} from)
    if(NOT from)
        list(APPEND offenders "${f} is in no room of cmake/CheckLayers.cmake")
        continue()
    endif()
    get_filename_component(folder ${ROOT}/${f} DIRECTORY)
    file(STRINGS ${ROOT}/${f} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"][^>\"]+/[^>\"]+[>\"]")
    foreach(line ${lines})
        string(REGEX REPLACE "^[^<\"]*[<\"]([^>\"]+)[>\"].*" "\\1" included "${line}")
        if(NOT f MATCHES "^src/" AND (EXISTS ${folder}/${included}
                                      OR EXISTS ${ROOT}/tests/${included}))
            continue() # a helper of the tests
        endif()
        longest_of(${included} rooms to)
        if(NOT to OR to STREQUAL from OR to IN_LIST allow_${from})
            continue()
        endif()
        list(APPEND offenders "${f} includes ${included} (${from} -> ${to})")
    endforeach()
endforeach()
if(offenders)
    string(REPLACE ";" "\n  " text "${offenders}")
    message(FATAL_ERROR "An include points upwards:\n  ${text}")
endif()
if(STAMP)
    file(TOUCH ${STAMP})
endif()
