# Sources of the note drills and drill launchers.
target_sources(notes PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/drill_classes.cpp
)
