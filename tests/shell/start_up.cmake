# Tests of the start-up: launcher, main root, spanish menu and its panels.
piano_add_gtest(start_up_tests LIBRARIES shell SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/start_up_raise_on_click_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/start_up_main_root_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/start_up_language_bar_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/start_up_panels_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/start_up_launcher_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/start_up_simulated_services_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/start_up_spanish_screen_test.cpp
)
