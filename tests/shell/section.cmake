# Tests of the section roots, adverts, content slots and slot tables.
add_executable(section_tests
  ${CMAKE_CURRENT_LIST_DIR}/section_content_slot_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/section_root_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/section_adverts_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/section_slot_tables_test.cpp
)
target_link_libraries(section_tests PRIVATE shell GTest::gtest_main)
piano_target_warnings(section_tests)
gtest_discover_tests(section_tests DISCOVERY_MODE PRE_TEST)

# The section roots with every folder's classes and the course's package files.
add_executable(section_course_tests
  ${CMAKE_CURRENT_LIST_DIR}/section_course_test.cpp
)
target_link_libraries(section_course_tests PRIVATE course GTest::gtest_main)
target_compile_definitions(section_course_tests PRIVATE PIANO_PACKAGES_DIR="${PIANO_SOURCE_PACKAGES_DIR}")
piano_target_warnings(section_course_tests)
gtest_discover_tests(section_course_tests DISCOVERY_MODE PRE_TEST)
