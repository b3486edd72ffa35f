# Tests of the note drills and drill launchers.
piano_add_gtest(notes_drill_tests LIBRARIES notes SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/next_note_draw_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/note_clip_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/note_drill_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/drill_launcher_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/drill_keyboard_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/key_surface_test.cpp
)
