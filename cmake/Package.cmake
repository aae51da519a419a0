# The engine and the toolkit as an installed CMake package, for games made with them:
#
#   find_package(DeziDUzadu REQUIRED)
#   target_link_libraries(app PRIVATE DeziDUzadu::toolkit)
#
# `cmake --install` puts the libraries, their public headers (under include/DeziDUzadu, included as
# "platform/...", "tween/...", "ui/..."), the toolkit's data (under share/DeziDUzadu) and this
# package's files in the prefix. A library's private headers, in its detail/ folder, stay behind:
# what a game can include is the API, and the inside can change without breaking it.
include(CMakePackageConfigHelpers)

add_library(toolkit INTERFACE)
target_link_libraries(toolkit INTERFACE
  ui_toolkit ui_text ui_validation ui_items ui_dialogs ui_pages ui_lists ui_foundation tween
  platform_app platform_ads platform_render platform_tweening platform_physics2d platform_audio
  platform_anim platform_ui platform_scene platform_core)
install(TARGETS toolkit EXPORT DeziDUzaduTargets)

foreach(folder platform tween ui)
  install(DIRECTORY ${PROJECT_SOURCE_DIR}/${folder}/ DESTINATION ${REBOUND_INSTALL_INCLUDEDIR}/${folder}
          FILES_MATCHING PATTERN "*.h" PATTERN detail EXCLUDE)
endforeach()

# What toolkit scenes name by asset path: the templates of dialogs, toasts and value widgets,
# their animations, the colour scheme, the pictures drawn at build time and the font.
set(REBOUND_INSTALL_DATADIR ${CMAKE_INSTALL_DATADIR}/DeziDUzadu)
install(DIRECTORY ${REBOUND_SOURCE_ASSETS_DIR}/animations ${REBOUND_SOURCE_ASSETS_DIR}/schemes
                  ${REBOUND_GENERATED_ASSETS_DIR}/pictures ${REBOUND_GENERATED_ASSETS_DIR}/fonts
        DESTINATION ${REBOUND_INSTALL_DATADIR})
install(DIRECTORY ${REBOUND_SOURCE_ASSETS_DIR}/scenes/templates DESTINATION ${REBOUND_INSTALL_DATADIR}/scenes)

set(package_dir ${CMAKE_INSTALL_LIBDIR}/cmake/DeziDUzadu)
install(EXPORT DeziDUzaduTargets NAMESPACE DeziDUzadu:: DESTINATION ${package_dir})
configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/DeziDUzaduConfig.cmake.in
                              ${PROJECT_BINARY_DIR}/DeziDUzaduConfig.cmake INSTALL_DESTINATION ${package_dir}
                              PATH_VARS REBOUND_INSTALL_DATADIR)
install(FILES ${PROJECT_BINARY_DIR}/DeziDUzaduConfig.cmake ${PROJECT_SOURCE_DIR}/cmake/AssetRoots.cpp.in
        DESTINATION ${package_dir})
