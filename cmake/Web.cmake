# The browser build (Emscripten): the libraries that tools/web/deps built from Debian's source
# packages stand in for the system's, under the names the desktop build finds them by.
set(REBOUND_WEB_PREFIX "" CACHE PATH "Where tools/web/deps installed the browser's libraries")
set(REBOUND_HOST_ASSETS "" CACHE PATH "The desktop build's generated assets (the pictures)")
if(NOT EXISTS "${REBOUND_WEB_PREFIX}/lib/libSDL2.a")
  message(FATAL_ERROR "REBOUND_WEB_PREFIX must name the folder that tools/web/deps prints")
endif()
if(NOT EXISTS "${REBOUND_HOST_ASSETS}/pictures")
  message(FATAL_ERROR "REBOUND_HOST_ASSETS must name a desktop build's assets folder (with pictures/)")
endif()

# -O2 rather than -O3: as small and as quick in the page, and the link's optimiser takes a third less
# time (each program's link is the longest step of the build).
set(CMAKE_C_FLAGS_RELEASE "-O2 -DNDEBUG")
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")

# The engine reports bad input through exceptions. WebAssembly's own exceptions cost nothing until
# one is thrown, where Emscripten's default (calls out to JavaScript around every call that may
# throw) makes the code larger and slower.
add_compile_options(-fwasm-exceptions)
add_link_options(-fwasm-exceptions)
# Its standard library has the coroutines under std::experimental only, which this compiler calls
# deprecated.
add_compile_options(-Wno-deprecated-experimental-coroutine)

# Code that runs at start-up, when a scene loads or when the user acts (scene files, the component
# registry, the toolkit's components, the game's rules, the programs' set-up) is built for size; the
# engine's per-frame layers (core, ui, render, animation, audio, physics, tweening) for speed.
set(REBOUND_WEB_COLD_LIBRARIES platform_scene platform_ads platform_app ui_foundation ui_lists ui_pages ui_dialogs
  ui_items ui_validation ui_text ui_toolkit game examples all_components)
function(rebound_web_build_cold)
  foreach(library IN LISTS REBOUND_WEB_COLD_LIBRARIES)
    if(TARGET ${library})
      target_compile_options(${library} PRIVATE -Os)
    endif()
  endforeach()
endfunction()
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL rebound_web_build_cold)

function(rebound_web_library name)
  add_library(${name} INTERFACE IMPORTED GLOBAL)
  set_target_properties(${name} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${REBOUND_WEB_PREFIX}/include"
    INTERFACE_LINK_LIBRARIES "${ARGN}")
endfunction()
set(lib ${REBOUND_WEB_PREFIX}/lib)
rebound_web_library(PkgConfig::SDL2 ${lib}/libSDL2.a -lGL)
target_include_directories(PkgConfig::SDL2 INTERFACE ${REBOUND_WEB_PREFIX}/include/SDL2)
rebound_web_library(PkgConfig::SDL2_IMAGE ${lib}/libSDL2_image.a PkgConfig::SDL2)
rebound_web_library(PkgConfig::RE2 ${lib}/libre2.a)
rebound_web_library(SQLite::SQLite3 ${lib}/libsqlite3.a)
rebound_web_library(nlohmann_json::nlohmann_json)
rebound_web_library(Threads::Threads)
set(GIF_INCLUDE_DIR ${REBOUND_WEB_PREFIX}/include)
set(GIF_LIBRARY ${lib}/libgif.a)

# The page's virtual file system holds every asset in one folder.
set(REBOUND_SOURCE_ASSETS_DIR /assets)
set(REBOUND_GENERATED_ASSETS_DIR /assets)

# rebound_web_page(PROGRAM [TYPING] ROOTS asset...): links PROGRAM for the page, with the assets
# that ROOTS name packed beside it (tools/web/package says how they are found; TYPING: the program
# has text fields, and its fonts keep what people type). The page's workers synthesise the sounds
# (rebound_page_sounds) while it downloads.
function(rebound_web_page program)
  cmake_parse_arguments(ARG "TYPING" "" "ROOTS" ${ARGN})
  set(page ${PROJECT_SOURCE_DIR}/tools/web/page)
  set(package ${PROJECT_BINARY_DIR}/package/${program})
  set(typing)
  if(ARG_TYPING)
    set(typing --typing)
  endif()
  # Always run, cheaply: it rewrites the stamp only when the package changed.
  add_custom_target(${program}_package
    COMMAND ${PROJECT_SOURCE_DIR}/tools/web/package ${typing} ${package} ${PROJECT_SOURCE_DIR}/assets
            ${REBOUND_HOST_ASSETS} ${ARG_ROOTS}
    BYPRODUCTS ${package}/stamp
    COMMENT "" VERBATIM)
  add_dependencies(${program} ${program}_package)
  target_link_options(${program} PRIVATE
    -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB -sENVIRONMENT=web -sMIN_WEBGL_VERSION=1
    # SDL's audio calls these from its JavaScript (a file, as their names start with '$').
    -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${page}/library-functions.json
    -sEXPORTED_RUNTIME_METHODS=[ccall]
    -lidbfs.js
    --pre-js=${page}/prerun.js
    --pre-js=${page}/keyboard.js
    "SHELL:--preload-file ${package}/assets@/assets"
    "SHELL:--preload-file ${package}/fonts@/usr/share/fonts/truetype/dejavu"
    $<$<CONFIG:Release>:-O2> $<$<CONFIG:Release>:--closure=0>)
  set_property(TARGET ${program} APPEND PROPERTY LINK_DEPENDS ${page}/prerun.js ${page}/keyboard.js
    ${package}/stamp)
endfunction()

# rebound_page_sounds(TARGET SOURCE): the synthesiser as a program for the page's workers, whose
# script is the worker's (tools/web/page/sound-worker.js, which calls its exported functions).
function(rebound_page_sounds target source)
  set(worker ${PROJECT_SOURCE_DIR}/tools/web/page/sound-worker.js)
  add_executable(${target} ${source})
  set_target_properties(${target} PROPERTIES OUTPUT_NAME sounds)
  target_link_options(${target} PRIVATE --no-entry -sENVIRONMENT=worker -sALLOW_MEMORY_GROWTH=1
    -sEXPORTED_FUNCTIONS=[_pageSoundCount,_pageSoundName,_writePageSound] -sEXPORTED_RUNTIME_METHODS=[FS,UTF8ToString]
    --pre-js=${worker} $<$<CONFIG:Release>:-O2>)
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${worker})
endfunction()
