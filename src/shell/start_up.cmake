# Sources of the start-up: launcher, main root, spanish menu and its panels.
target_sources(shell PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/start_up_classes.cpp
  ${CMAKE_CURRENT_LIST_DIR}/raise_on_click.cpp
  ${CMAKE_CURRENT_LIST_DIR}/launcher.cpp
  ${CMAKE_CURRENT_LIST_DIR}/main_root.cpp
  ${CMAKE_CURRENT_LIST_DIR}/spanish_menu.cpp
  ${CMAKE_CURRENT_LIST_DIR}/instructions_panel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/more_apps_panel.cpp
)
