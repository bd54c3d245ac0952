# Run by CTest as game.IncludeOrder: cmake -DROOT=<source folder> -P CheckIncludeOrder.cmake
#
# game/scenefx and game/puzzles are cut into purpose subfolders that read from the bottom up.
# A header or source in a subfolder includes its own subfolder and the floors below it, never a
# floor above, another folder of its own floor, or the registration files at the top. Tests
# (Name_test.cpp and the *TestSupport.h fixtures) are not held to it: they set scenes up from
# any floor. A new subfolder, or a component left at the top, fails until it is placed here.
cmake_minimum_required(VERSION 3.25)
if(NOT ROOT)
  message(FATAL_ERROR "CheckIncludeOrder.cmake needs -DROOT=<source folder>")
endif()

# Floors from the bottom up; folders joined by '|' share a floor. nodes/ sits above every
# component folder of scenefx, below the registration files.
set(scenefx_floors materials textures animation scene audio liquids screen posteffects quality
    itemparts levelprops motion beams lights observatory setpieces meshes views nodes)
set(puzzles_floors framework families "lightpanels|items" machines)

set(faults "")
foreach(top IN ITEMS scenefx puzzles)
  set(base "${ROOT}/game/${top}")
  set(folders "")
  set(floor 0)
  foreach(entry IN LISTS ${top}_floors)
    string(REPLACE "|" ";" same_floor "${entry}")
    foreach(folder IN LISTS same_floor)
      set(floor_of_${top}_${folder} ${floor})
      list(APPEND folders ${folder})
    endforeach()
    math(EXPR floor "${floor} + 1")
  endforeach()

  # The top holds only the registration files (and the folder's README).
  file(GLOB top_entries LIST_DIRECTORIES true RELATIVE "${base}" "${base}/*")
  foreach(entry IN LISTS top_entries)
    if(IS_DIRECTORY "${base}/${entry}")
      if(NOT entry IN_LIST folders)
        list(APPEND faults "game/${top}/${entry}/ is in no floor of cmake/CheckIncludeOrder.cmake")
      endif()
    elseif(entry MATCHES "\\.(h|cpp)$" AND NOT entry MATCHES "^Register")
      list(APPEND faults "game/${top}/${entry} is at the top, which holds only registration files")
    endif()
  endforeach()

  foreach(folder IN LISTS folders)
    file(GLOB_RECURSE files RELATIVE "${base}" "${base}/${folder}/*.h" "${base}/${folder}/*.cpp")
    foreach(file IN LISTS files)
      if(file MATCHES "(_test\\.cpp|TestSupport\\.h)$")
        continue()
      endif()
      file(STRINGS "${base}/${file}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"game/${top}/")
      foreach(line IN LISTS includes)
        string(REGEX REPLACE "^[^\"]*\"game/${top}/([^\"]*)\".*$" "\\1" target "${line}")
        if(NOT target MATCHES "/")
          list(APPEND faults "game/${top}/${file} includes the top-level game/${top}/${target}")
          continue()
        endif()
        string(REGEX REPLACE "/.*$" "" to "${target}")
        if(to STREQUAL folder)
          continue()
        endif()
        if(NOT DEFINED floor_of_${top}_${to})
          list(APPEND faults "game/${top}/${file} includes game/${top}/${target}, in no floor")
        elseif(NOT floor_of_${top}_${to} LESS floor_of_${top}_${folder})
          list(APPEND faults
               "game/${top}/${file} includes game/${top}/${target}: ${to}/ is not below ${folder}/")
        endif()
      endforeach()
    endforeach()
  endforeach()
endforeach()

if(faults)
  list(JOIN faults "\n  " text)
  message(FATAL_ERROR "Includes against the floors of game/scenefx and game/puzzles:\n  ${text}")
endif()
message(STATUS "game/scenefx and game/puzzles include only downwards")
