# Tests of the section roots, adverts, content slots and slot tables.
piano_add_gtest(section_tests LIBRARIES shell SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/section_content_slot_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/section_root_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/section_adverts_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/section_slot_tables_test.cpp
)

# The reading and chart slots with the players of what they open.
piano_add_gtest(section_content_tests LIBRARIES shell reading notes SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/section_reading_slots_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/section_chart_slots_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/section_chart_screens_test.cpp
)

# The section roots with every folder's classes and the course's package files.
piano_add_gtest(section_course_tests LIBRARIES course_classes SOURCES ${CMAKE_CURRENT_LIST_DIR}/section_course_test.cpp
  ${PROJECT_SOURCE_DIR}/tests/support/page_cover_check.cpp)
