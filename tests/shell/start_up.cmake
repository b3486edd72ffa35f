# Tests of the start-up: launcher, main root, spanish menu and its panels.
add_executable(start_up_tests
  ${CMAKE_CURRENT_LIST_DIR}/start_up_raise_on_click_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/start_up_main_root_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/start_up_panels_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/start_up_launcher_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/start_up_simulated_services_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/start_up_spanish_screen_test.cpp
)
target_compile_definitions(start_up_tests PRIVATE START_UP_PACKAGES_DIR="${PIANO_SOURCE_PACKAGES_DIR}")
target_link_libraries(start_up_tests PRIVATE shell GTest::gtest_main)
piano_target_warnings(start_up_tests)
gtest_discover_tests(start_up_tests DISCOVERY_MODE PRE_TEST)
