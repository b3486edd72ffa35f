# Sources of the section roots, adverts, content slots and slot tables.
target_sources(shell PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/section_classes.cpp
  ${CMAKE_CURRENT_LIST_DIR}/content_slot.cpp
  ${CMAKE_CURRENT_LIST_DIR}/lesson_slots.cpp
  ${CMAKE_CURRENT_LIST_DIR}/assignment_slots.cpp
  ${CMAKE_CURRENT_LIST_DIR}/reading_slots.cpp
  ${CMAKE_CURRENT_LIST_DIR}/chart_slots.cpp
  ${CMAKE_CURRENT_LIST_DIR}/section_adverts.cpp
  ${CMAKE_CURRENT_LIST_DIR}/section_root.cpp
  ${CMAKE_CURRENT_LIST_DIR}/section_root_pages.cpp
)
