# Sources of the start-up: launcher, main root, spanish menu and its panels.
target_sources(shell PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/start_up_classes.cpp
  ${CMAKE_CURRENT_LIST_DIR}/raise_on_click.cpp
)
