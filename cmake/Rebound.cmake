# Our libraries are static unless REBOUND_SHARED is on: components are registered by one explicit
# call per library, so a static link keeps every component a program registers.
option(REBOUND_SHARED "Build the libraries as shared objects" OFF)

include(GNUInstallDirs)
set(REBOUND_INSTALL_INCLUDEDIR ${CMAKE_INSTALL_INCLUDEDIR}/DeziDUzadu)

# rebound_library(NAME SOURCES ... DEPS ...): the library of one folder.
function(rebound_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  # The layer check (tools/layers/check-layers) orders the folders by these links.
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  string(REPLACE ";" " " deps "${ARG_DEPS}")
  set_property(GLOBAL APPEND PROPERTY REBOUND_LIBRARY_LINKS "${name} ${folder} ${deps}")
  if(NOT ARG_SOURCES)  # headers only, so far
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
    return()
  endif()
  if(REBOUND_SHARED)
    add_library(${name} SHARED ${ARG_SOURCES})
  else()
    add_library(${name} STATIC ${ARG_SOURCES})
  endif()
  target_include_directories(${name} PUBLIC $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}>
                                            $<INSTALL_INTERFACE:${REBOUND_INSTALL_INCLUDEDIR}>)
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  target_compile_features(${name} PUBLIC cxx_std_20)  # the headers need it of every includer too
  # The engine's and the toolkit's libraries make the installed package (cmake/Package.cmake).
  if(name MATCHES "^(platform_.*|tween|ui_.*)$")
    # An installed library names no folder of the machine that built it: the file names of its
    # debug information are relative to the source tree, or to the build tree for generated ones.
    target_compile_options(${name} PRIVATE -ffile-prefix-map=${PROJECT_SOURCE_DIR}/=
                                           -ffile-prefix-map=${PROJECT_BINARY_DIR}=.)
    install(TARGETS ${name} EXPORT DeziDUzaduTargets ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
            LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR})
  endif()
endfunction()

# rebound_test(NAME [COMPONENTS] SOURCES ... DEPS ...): one GoogleTest program, registered with ctest.
# COMPONENTS: the program reads scenes; its entry first calls the registerTestComponents that its
# TestComponents.cpp defines. (WHOLE is accepted as a synonym of DEPS.)
function(rebound_test name)
  cmake_parse_arguments(ARG "COMPONENTS" "" "SOURCES;DEPS;WHOLE" ${ARGN})
  if(NOT ARG_SOURCES)
    return()  # a folder whose tests are still to be written
  endif()
  add_executable(${name} ${ARG_SOURCES})
  if(ARG_COMPONENTS)
    set(entry test_components_main)
  else()
    set(entry GTest::gtest_main)
  endif()
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} ${ARG_WHOLE} GTest::gtest ${entry})
  include(GoogleTest)
  gtest_discover_tests(${name} WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} DISCOVERY_TIMEOUT 60)
endfunction()

# rebound_bench(NAME SOURCES ... DEPS ...): one Google Benchmark program.
function(rebound_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;WHOLE" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} ${ARG_WHOLE} benchmark::benchmark)
endfunction()

# rebound_program(NAME SOURCES ... DEPS ...): an executable of apps/.
function(rebound_program name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS})
endfunction()
