# Sources of the note drills and drill launchers.
target_sources(notes PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/drill_classes.cpp
  ${CMAKE_CURRENT_LIST_DIR}/drill_keyboard.cpp
  ${CMAKE_CURRENT_LIST_DIR}/drill_launcher.cpp
  ${CMAKE_CURRENT_LIST_DIR}/drill_layout.cpp
  ${CMAKE_CURRENT_LIST_DIR}/drill_look.cpp
  ${CMAKE_CURRENT_LIST_DIR}/drill_table.cpp
  ${CMAKE_CURRENT_LIST_DIR}/error_clip.cpp
  ${CMAKE_CURRENT_LIST_DIR}/key_light.cpp
  ${CMAKE_CURRENT_LIST_DIR}/keyboard_clip.cpp
  ${CMAKE_CURRENT_LIST_DIR}/next_note_draw.cpp
  ${CMAKE_CURRENT_LIST_DIR}/note_clip.cpp
  ${CMAKE_CURRENT_LIST_DIR}/note_drill.cpp
  ${CMAKE_CURRENT_LIST_DIR}/note_names.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pressable_key.cpp
)
