# Shared build rules for every folder of the suite.

# Runs a test's command on a fresh machine prefix of its own: COMMAND ${SUITE_FRESH_PREFIX} ...
set(SUITE_FRESH_PREFIX ${CMAKE_CURRENT_LIST_DIR}/fresh-prefix)

add_library(suite_warnings INTERFACE)
# g++ 12 reports -Wrestrict on std::string copies it has inlined at -O2 and above, where no
# overlap can happen (GCC bugs 105329 and 105651); so that warning is off. clang's -Wconversion
# also means -Wsign-conversion, which g++'s does not in C++: off, so that both compilers warn
# of the same things.
target_compile_options(suite_warnings INTERFACE -Wall -Wextra -Wshadow -Wconversion
  -Woverloaded-virtual $<$<BOOL:${SUITE_WERROR}>:-Werror>
  $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict> $<$<CXX_COMPILER_ID:Clang>:-Wno-sign-conversion>)

# suite_library(<name> <STATIC|SHARED|INTERFACE> SOURCES ... [INCLUDE dir...] [LIBS ...])
# A library of the suite with the project's warnings and its public include folders.
function(suite_library name kind)
  cmake_parse_arguments(ARG "" "" "SOURCES;INCLUDE;LIBS" ${ARGN})
  add_library(${name} ${kind} ${ARG_SOURCES})
  if(kind STREQUAL "INTERFACE")
    target_include_directories(${name} INTERFACE ${ARG_INCLUDE})
    target_link_libraries(${name} INTERFACE ${ARG_LIBS})
  else()
    target_include_directories(${name} PUBLIC ${ARG_INCLUDE})
    target_link_libraries(${name} PUBLIC ${ARG_LIBS})
    target_link_libraries(${name} PRIVATE suite_warnings)
  endif()
endfunction()

# suite_plugin(<name> <file name> SOURCES ... [LIBS ...])
# A host plug-in: a shared library with the host's file name (for example ostrabel.cpg) that
# exports nothing but its entry point.
function(suite_plugin name file_name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_library(${name} MODULE ${ARG_SOURCES})
  set_target_properties(${name} PROPERTIES
    PREFIX "" OUTPUT_NAME "${file_name}" SUFFIX ""
    CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON
    LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/plugins)
  target_link_libraries(${name} PRIVATE suite_warnings ${ARG_LIBS})
endfunction()

# suite_tests(<label> SOURCES ... [LIBS ...])
# The one GoogleTest binary of a folder, registered with CTest under the folder's label and
# the label of the top folder it lies in (vellumor/unzip: unzip and vellumor). CTest names
# parameterised cases as GoogleTest does (by their name generator or index), never by the
# bytes of their parameter.
function(suite_tests label)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  set(target ${label}_tests)
  add_executable(${target} ${ARG_SOURCES})
  target_link_libraries(${target} PRIVATE suite_warnings GTest::gtest GTest::gmock suite_testing
                        ${ARG_LIBS})
  if(NOT ARG_LIBS MATCHES "GTest::gtest_main")
    target_link_libraries(${target} PRIVATE GTest::gtest_main)
  endif()
  # Listing the tests of a sanitizer build on a busy machine can take more than the default
  # five seconds.
  gtest_discover_tests(${target}
    DISCOVERY_MODE PRE_TEST
    NO_PRETTY_VALUES
    DISCOVERY_TIMEOUT 120
    PROPERTIES LABELS ${label}
    TEST_PREFIX "${label}.")
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  string(REGEX REPLACE "/.*" "" top ${folder})
  if(NOT top STREQUAL label)
    set_property(DIRECTORY APPEND PROPERTY LABELS ${top})
  endif()
endfunction()
