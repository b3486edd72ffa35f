# Tests of the note-name charts and chart slots.
add_executable(notes_chart_tests
  ${CMAKE_CURRENT_LIST_DIR}/note_chart_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/key_strip_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/chart_description_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/chart_package_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/chart_slot_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/chart_screen_test.cpp
)
target_link_libraries(notes_chart_tests PRIVATE notes GTest::gtest_main)
target_compile_definitions(notes_chart_tests PRIVATE PIANO_PACKAGES_DIR="${PIANO_SOURCE_PACKAGES_DIR}")
piano_target_warnings(notes_chart_tests)
gtest_discover_tests(notes_chart_tests DISCOVERY_MODE PRE_TEST)
