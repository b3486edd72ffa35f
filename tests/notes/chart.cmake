# Tests of the note-name charts.
piano_add_gtest(notes_chart_tests LIBRARIES notes SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/note_chart_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/key_strip_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/chart_description_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/chart_package_test.cpp
)
