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

# Exceptions are off by default in Emscripten; the engine reports bad input through them.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
# Its standard library has the coroutines under std::experimental only, which this compiler calls
# deprecated.
add_compile_options(-Wno-deprecated-experimental-coroutine)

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

# rebound_web_page(PROGRAM): links PROGRAM for the page, with the assets and fonts packed
# beside it; the page's workers synthesise the sounds (rebound_page_sounds) while it downloads.
function(rebound_web_page program)
  set(font_dir /usr/share/fonts/truetype/dejavu)
  target_link_options(${program} PRIVATE
    -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB -sENVIRONMENT=web -sMIN_WEBGL_VERSION=1
    # SDL's audio calls these from its JavaScript (a file, as their names start with '$').
    -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${PROJECT_SOURCE_DIR}/tools/web/page/library-functions.json
    -lidbfs.js
    --pre-js=${PROJECT_SOURCE_DIR}/tools/web/page/prerun.js
    "SHELL:--preload-file ${PROJECT_SOURCE_DIR}/assets@/assets"
    "SHELL:--preload-file ${REBOUND_HOST_ASSETS}/pictures@/assets/pictures"
    "SHELL:--preload-file ${font_dir}/DejaVuSans.ttf@${font_dir}/DejaVuSans.ttf"
    "SHELL:--preload-file ${font_dir}/DejaVuSans-Bold.ttf@${font_dir}/DejaVuSans-Bold.ttf"
    $<$<CONFIG:Release>:-O2> $<$<CONFIG:Release>:--closure=0>)
  set_property(TARGET ${program} APPEND PROPERTY LINK_DEPENDS ${PROJECT_SOURCE_DIR}/tools/web/page/prerun.js)
endfunction()

# rebound_page_sounds(TARGET SOURCE): the synthesiser as a program for the page's workers
# (tools/web/page/sound-worker.js), which call its exported functions.
function(rebound_page_sounds target source)
  add_executable(${target} ${source})
  set_target_properties(${target} PROPERTIES OUTPUT_NAME sounds)
  target_link_options(${target} PRIVATE --no-entry -sENVIRONMENT=worker -sALLOW_MEMORY_GROWTH=1
    -sEXPORTED_FUNCTIONS=[_pageSoundCount,_pageSoundName,_writePageSound] -sEXPORTED_RUNTIME_METHODS=[FS,UTF8ToString]
    $<$<CONFIG:Release>:-O2>)
endfunction()
