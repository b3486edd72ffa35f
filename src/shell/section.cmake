# Sources of the section roots, adverts, content slots and slot tables.
target_sources(shell PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/section_classes.cpp
  ${CMAKE_CURRENT_LIST_DIR}/content_slot.cpp
  ${CMAKE_CURRENT_LIST_DIR}/style_index.cpp
)
