# Our libraries are always linked whole: components register themselves in static
# initialisers that nothing else references, and a partial link would drop them.
function(rebound_link target visibility)
  get_property(ours GLOBAL PROPERTY REBOUND_LIBRARIES)
  foreach(dep IN LISTS ARGN)
    if(dep IN_LIST ours)
      target_link_libraries(${target} ${visibility} "$<LINK_LIBRARY:WHOLE_ARCHIVE,${dep}>")
    else()
      target_link_libraries(${target} ${visibility} ${dep})
    endif()
  endforeach()
endfunction()

# rebound_library(NAME SOURCES ... DEPS ...): the static library of one folder.
function(rebound_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  rebound_link(${name} PUBLIC ${ARG_DEPS})
  set_property(GLOBAL APPEND PROPERTY REBOUND_LIBRARIES ${name})
endfunction()

# rebound_test(NAME SOURCES ... DEPS ...): one GoogleTest program, registered with ctest.
function(rebound_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;WHOLE" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  rebound_link(${name} PRIVATE ${ARG_DEPS} ${ARG_WHOLE})
  target_link_libraries(${name} PRIVATE GTest::gtest GTest::gtest_main)
  include(GoogleTest)
  gtest_discover_tests(${name} WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} DISCOVERY_TIMEOUT 60)
endfunction()

# rebound_bench(NAME SOURCES ... DEPS ...): one Google Benchmark program.
function(rebound_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;WHOLE" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  rebound_link(${name} PRIVATE ${ARG_DEPS} ${ARG_WHOLE})
  target_link_libraries(${name} PRIVATE benchmark::benchmark)
endfunction()

# rebound_program(NAME SOURCES ... DEPS ...): an executable of apps/.
function(rebound_program name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  rebound_link(${name} PRIVATE ${ARG_DEPS})
endfunction()
