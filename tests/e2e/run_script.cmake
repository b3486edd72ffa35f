# Runs one headless script and checks what it printed.
#   cmake -DPROGRAM=... -DSCRIPT=x.script -DE2E_DIR=... -P run_script.cmake
# With -DUPDATE=ON it writes what the run printed as the expected output instead (x.stderr
# only when the run wrote to standard error or the file is there already).
# Directives in the script's comment lines:
#   # options: ARGS...   more command-line arguments (${E2E_DIR} stands for this folder)
#   # status: N          the exit status expected (default 0)
#   # input: stdin       feed the script on standard input instead of --script
# x.expected holds the standard output expected; x.stderr, when present, the standard
# error (with this folder written as ${E2E_DIR}).
file(STRINGS ${SCRIPT} lines)
set(options "")
set(status 0)
set(stdin OFF)
foreach(line IN LISTS lines)
  if(line MATCHES "^# options: (.*)$")
    string(REPLACE "\${E2E_DIR}" "${E2E_DIR}" args "${CMAKE_MATCH_1}")
    separate_arguments(args UNIX_COMMAND "${args}")
    list(APPEND options ${args})
  elseif(line MATCHES "^# status: ([0-9]+)$")
    set(status ${CMAKE_MATCH_1})
  elseif(line MATCHES "^# input: stdin$")
    set(stdin ON)
  endif()
endforeach()

get_filename_component(base ${SCRIPT} NAME_WE)
get_filename_component(dir ${SCRIPT} DIRECTORY)
if(stdin)
  execute_process(COMMAND ${PROGRAM} --headless --seed 1 ${options}
    INPUT_FILE ${SCRIPT} OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
else()
  execute_process(COMMAND ${PROGRAM} --headless --seed 1 --script ${SCRIPT} ${options}
    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
endif()

string(REPLACE "${E2E_DIR}" "\${E2E_DIR}" err_seen "${err}")
if(UPDATE)
  file(WRITE ${dir}/${base}.expected "${out}")
  if(EXISTS ${dir}/${base}.stderr OR NOT err STREQUAL "")
    file(WRITE ${dir}/${base}.stderr "${err_seen}")
  endif()
  return()
endif()

set(failed OFF)
file(READ ${dir}/${base}.expected expected)
if(NOT out STREQUAL expected)
  message("standard output differs.\n--- expected\n${expected}--- got\n${out}---")
  set(failed ON)
endif()
if(EXISTS ${dir}/${base}.stderr)
  file(READ ${dir}/${base}.stderr expected_err)
  if(NOT err_seen STREQUAL expected_err)
    message("standard error differs.\n--- expected\n${expected_err}--- got\n${err_seen}---")
    set(failed ON)
  endif()
elseif(NOT err STREQUAL "")
  message("unexpected standard error:\n${err}")
  set(failed ON)
endif()
if(NOT rc STREQUAL "${status}")
  message("exit status ${rc}, expected ${status}")
  set(failed ON)
endif()
if(failed)
  message(FATAL_ERROR "${base} failed")
endif()
