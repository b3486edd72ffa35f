# The course's icon, written from data/piano-course.svg.in with the palette's colours
# (src/course/palette.hpp): each @name@ of the drawing becomes the colour `name` as
# #RRGGBB. The window draws it on its frame and the installation puts it beside the
# desktop entry.
set(PIANO_PALETTE ${PROJECT_SOURCE_DIR}/src/course/palette.hpp)
set(PIANO_ICON_TEMPLATE ${PROJECT_SOURCE_DIR}/data/piano-course.svg.in)
set(PIANO_ICON ${PROJECT_BINARY_DIR}/piano-course.svg)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PIANO_PALETTE} ${PIANO_ICON_TEMPLATE})

file(STRINGS ${PIANO_PALETTE} palette_lines REGEX "constexpr std::uint32_t [a-z_]+ = 0x[0-9A-Fa-f]+;")
foreach(line IN LISTS palette_lines)
  string(REGEX REPLACE ".*constexpr std::uint32_t ([a-z_]+) = 0x([0-9A-Fa-f][0-9A-Fa-f][0-9A-Fa-f][0-9A-Fa-f][0-9A-Fa-f][0-9A-Fa-f]).*"
         "\\1;\\2" colour "${line}")
  list(GET colour 0 name)
  list(GET colour 1 rgb)
  set(${name} "#${rgb}")
endforeach()

file(READ ${PIANO_ICON_TEMPLATE} icon_text)
string(REGEX MATCHALL "@[a-z_]+@" icon_colours "${icon_text}")
foreach(colour IN LISTS icon_colours)
  string(REPLACE "@" "" name "${colour}")
  if(NOT DEFINED ${name})
    message(FATAL_ERROR "${PIANO_ICON_TEMPLATE}: ${colour} is no colour of the palette (${PIANO_PALETTE})")
  endif()
endforeach()
configure_file(${PIANO_ICON_TEMPLATE} ${PIANO_ICON} @ONLY)
