# cmake -DBUILD_DIR=... -DPREFIX=... -DSCRIPT=... -P install_test.cmake
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
  RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${err}")
endif()

include(GNUInstallDirs)
set(program ${PREFIX}/${CMAKE_INSTALL_BINDIR}/piano-course)
set(packages ${PREFIX}/${CMAKE_INSTALL_DATADIR}/piano-course/packages)
foreach(file ${program} ${packages}/2.json ${packages}/lecciones/rock1.json ${packages}/notas/notas_esp.json
        ${PREFIX}/${CMAKE_INSTALL_DATADIR}/applications/piano-course.desktop
        ${PREFIX}/${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps/piano-course.svg)
  if(NOT EXISTS ${file})
    message(FATAL_ERROR "not installed: ${file}")
  endif()
endforeach()
file(STRINGS ${PREFIX}/${CMAKE_INSTALL_DATADIR}/applications/piano-course.desktop entry)
foreach(line "Exec=piano-course" "Icon=piano-course" "Type=Application")
  list(FIND entry "${line}" at)
  if(at LESS 0)
    message(FATAL_ERROR "the desktop entry has no line ${line}")
  endif()
endforeach()

# The installed program, with no --packages, opens a lesson from the packages it installed.
execute_process(COMMAND ${program} --headless --seed 1 --script ${SCRIPT}
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT out MATCHES "\nyes\n$")
  message(FATAL_ERROR "the installed program did not open the lesson (status ${rc}):\n${out}\n${err}")
endif()
# And they are the installed ones: broken there, the lesson is refused from there.
file(WRITE ${packages}/lecciones/rock1.json "{}")
execute_process(COMMAND ${program} --headless --seed 1 --script ${SCRIPT}
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT err MATCHES "cannot load package \"lecciones/rock1\" from ${packages}/lecciones/rock1.json")
  message(FATAL_ERROR "the installed program did not read its installed packages:\n${err}")
endif()
file(REMOVE_RECURSE ${PREFIX})
