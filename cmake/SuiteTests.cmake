# Run by CTest before the tests (a test include file): lists the suites of a GoogleTest program
# and adds one CTest entry per suite, re-listing only when the program is newer than the list.
# Starting a sanitizer build of a big test program costs about as much as a suite's tests, so
# one process per test spent most of a run starting programs.
#
# Expects: SUITE_EXE, SUITE_PREFIX, SUITE_LIST (the generated file), SUITE_WORKDIR, SUITE_ENV,
# SUITE_CMAKE, and SUITE_LONG (Suite=SECONDS entries: suites with a time limit of their own).
if(NOT EXISTS "${SUITE_EXE}")
  add_test("${SUITE_PREFIX}NOT_BUILT" "${SUITE_EXE}")
  return()
endif()
if(NOT EXISTS "${SUITE_LIST}" OR "${SUITE_EXE}" IS_NEWER_THAN "${SUITE_LIST}")
  execute_process(COMMAND "${SUITE_EXE}" --gtest_list_tests
                  WORKING_DIRECTORY "${SUITE_WORKDIR}"
                  OUTPUT_VARIABLE listing RESULT_VARIABLE listed ERROR_VARIABLE listing_errors)
  if(NOT listed EQUAL 0)
    # A program that cannot list its tests shows up as one failing entry, and nothing is kept:
    # a kept list would stand for the program until its next build, and pass with no tests.
    file(REMOVE "${SUITE_LIST}")
    add_test("${SUITE_PREFIX}LISTING_FAILED" "${SUITE_CMAKE}" -E false)
    return()
  else()
    string(REPLACE "\n" ";" lines "${listing}")
    set(body "")
    foreach(line IN LISTS lines)
      # Suite lines start in column one and end in '.', perhaps followed by a type comment.
      if(line MATCHES "^([^ #][^ ]*)\\.( .*)?$")
        set(suite "${CMAKE_MATCH_1}")
        if(suite MATCHES "^DISABLED_")
          continue()
        endif()
        string(APPEND body
          "add_test([=[${SUITE_PREFIX}${suite}]=] [=[${SUITE_EXE}]=] [=[--gtest_filter=${suite}.*]=])\n"
          "set_tests_properties([=[${SUITE_PREFIX}${suite}]=] PROPERTIES WORKING_DIRECTORY [=[${SUITE_WORKDIR}]=] ENVIRONMENT [=[${SUITE_ENV}]=])\n")
      endif()
    endforeach()
    file(WRITE "${SUITE_LIST}" "${body}")
  endif()
endif()
include("${SUITE_LIST}")
file(READ "${SUITE_LIST}" listed_suites)
foreach(entry IN LISTS SUITE_LONG)
  if(entry MATCHES "^([^=]+)=([0-9]+)$")
    string(FIND "${listed_suites}" "[=[${SUITE_PREFIX}${CMAKE_MATCH_1}]=]" at)
    if(NOT at EQUAL -1)
      set_tests_properties("${SUITE_PREFIX}${CMAKE_MATCH_1}" PROPERTIES TIMEOUT "${CMAKE_MATCH_2}")
    endif()
  endif()
endforeach()
