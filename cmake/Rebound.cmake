# rebound_library(NAME SOURCES ... DEPS ...)
# A static library of one folder. Libraries that register components in static
# initialisers are linked whole (see rebound_link_whole) so no registration is dropped.
function(rebound_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
endfunction()

# rebound_link_whole(TARGET LIBS ...): link static libraries entirely, keeping their registrars.
function(rebound_link_whole target)
  foreach(lib IN LISTS ARGN)
    target_link_libraries(${target} PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${lib}>")
  endforeach()
endfunction()

# rebound_test(NAME SOURCES ... DEPS ...): one GoogleTest program, registered with ctest.
function(rebound_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;WHOLE" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gtest_main)
  if(ARG_WHOLE)
    rebound_link_whole(${name} ${ARG_WHOLE})
  endif()
  include(GoogleTest)
  gtest_discover_tests(${name} WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    PROPERTIES ENVIRONMENT "REBOUND_ASSETS=${PROJECT_SOURCE_DIR}/assets" DISCOVERY_TIMEOUT 60)
endfunction()

# rebound_bench(NAME SOURCES ... DEPS ...): one Google Benchmark program.
function(rebound_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;WHOLE" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} benchmark::benchmark)
  if(ARG_WHOLE)
    rebound_link_whole(${name} ${ARG_WHOLE})
  endif()
  set_property(GLOBAL APPEND PROPERTY REBOUND_BENCHMARKS ${name})
endfunction()
