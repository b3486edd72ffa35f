# The window front-end (SDL2, SDL2_ttf, SDL2_image for screenshots).
find_package(PkgConfig REQUIRED)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2 SDL2_ttf SDL2_image)
add_library(window
  ${CMAKE_CURRENT_LIST_DIR}/tree_painter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/window_front_end.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sdl_mixer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/service_overlay.cpp
)
target_include_directories(window PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(window PUBLIC platform PkgConfig::SDL2)
piano_target_warnings(window)

# The course in a window: the window front-end on the course's services.
add_library(window_app ${CMAKE_CURRENT_LIST_DIR}/window_main.cpp)
target_include_directories(window_app PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(window_app PUBLIC window front_end)
piano_target_warnings(window_app)
