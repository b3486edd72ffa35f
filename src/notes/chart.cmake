# Sources of the note-name charts and chart slots.
target_sources(notes PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/chart_classes.cpp
)
