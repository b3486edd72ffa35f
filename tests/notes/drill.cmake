# Tests of the note drills and drill launchers.
add_executable(notes_drill_tests
  ${CMAKE_CURRENT_LIST_DIR}/next_note_draw_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/note_clip_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/note_drill_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/drill_launcher_test.cpp
)
target_link_libraries(notes_drill_tests PRIVATE notes GTest::gtest_main)
piano_target_warnings(notes_drill_tests)
gtest_discover_tests(notes_drill_tests DISCOVERY_MODE PRE_TEST)
