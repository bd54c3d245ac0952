# Each folder is a library of the .cpp files in it (tests excluded) and, when it has any
# Name_test.cpp files, one test program of them. Globbing keeps CMake edits out of everyday work.
include(GoogleTest)

# cindral_library(NAME DIRS dir... DEPS target...)
# DIRS are folders relative to the calling CMakeLists (default: the folder itself), searched
# recursively when RECURSE is given.
function(cindral_library name)
  cmake_parse_arguments(ARG "RECURSE" "" "DIRS;DEPS;TEST_DEPS" ${ARGN})
  if(NOT ARG_DIRS)
    set(ARG_DIRS ".")
  endif()
  set(sources)
  set(tests)
  foreach(dir IN LISTS ARG_DIRS)
    if(ARG_RECURSE)
      file(GLOB_RECURSE found CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp")
    else()
      file(GLOB found CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp")
    endif()
    foreach(f IN LISTS found)
      if(f MATCHES "_test\\.cpp$")
        list(APPEND tests "${f}")
      else()
        list(APPEND sources "${f}")
      endif()
    endforeach()
  endforeach()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}")
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  if(CINDRAL_TESTS AND tests)
    add_executable(${name}_tests ${tests})
    target_link_libraries(${name}_tests PRIVATE ${name} engine_testing ${ARG_TEST_DEPS}
                          GTest::gtest GTest::gtest_main GTest::gmock)
    gtest_discover_tests(${name}_tests DISCOVERY_MODE PRE_TEST TEST_PREFIX "${name}."
                         PROPERTIES ENVIRONMENT "CINDRAL_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
  endif()
endfunction()
