# Tests of the start-up: launcher, main root, spanish menu and its panels.
add_executable(start_up_tests
  ${CMAKE_CURRENT_LIST_DIR}/start_up_raise_on_click_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/start_up_main_root_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/start_up_panels_test.cpp
)
target_link_libraries(start_up_tests PRIVATE shell GTest::gtest_main)
piano_target_warnings(start_up_tests)
gtest_discover_tests(start_up_tests DISCOVERY_MODE PRE_TEST)
