# Sources of the note-name charts.
target_sources(notes PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/chart_classes.cpp
  ${CMAKE_CURRENT_LIST_DIR}/chart_description.cpp
  ${CMAKE_CURRENT_LIST_DIR}/key_strip.cpp
  ${CMAKE_CURRENT_LIST_DIR}/note_chart_root.cpp
)
