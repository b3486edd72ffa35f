# The window front-end (SDL2, SDL2_ttf, SDL2_image for screenshots, fontconfig for its faces).
find_package(PkgConfig REQUIRED)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2 SDL2_ttf SDL2_image fontconfig)
# Xlib, to ask the window's X server whether it offers direct rendering.
pkg_check_modules(X11 REQUIRED IMPORTED_TARGET x11)
# The icon drawn into the window, the desktop entry's own (course_icon.cmake).
file(READ ${PIANO_ICON} PIANO_ICON_SVG)
configure_file(${CMAKE_CURRENT_LIST_DIR}/window_icon_svg.hpp.in ${CMAKE_CURRENT_BINARY_DIR}/window_icon_svg.hpp @ONLY)

piano_add_library(window
  ${CMAKE_CURRENT_LIST_DIR}/window_icon.cpp
  ${CMAKE_CURRENT_LIST_DIR}/font_faces.cpp
  ${CMAKE_CURRENT_LIST_DIR}/drawn_item.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tree_painter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/kept_canvas.cpp
  ${CMAKE_CURRENT_LIST_DIR}/software_opengl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/window_front_end.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sdl_mixer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/service_overlay.cpp
  LINKS course platform synthesizer PkgConfig::SDL2
  PRIVATE_LINKS PkgConfig::X11
)
target_include_directories(window PRIVATE ${CMAKE_CURRENT_BINARY_DIR})

# The course in a window: the window front-end on the course's services.
piano_add_library(window_app ${CMAKE_CURRENT_LIST_DIR}/window_main.cpp LINKS window front_end)
