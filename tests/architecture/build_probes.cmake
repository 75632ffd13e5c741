# Builds each probe target and passes only when every one fails to compile
# because its header cannot be found.
foreach(probe IN LISTS PROBES)
  string(REPLACE "=" ";" fields "${probe}")
  list(GET fields 0 target)
  list(GET fields 1 header)
  execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD_DIR} --target ${target}
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(status EQUAL 0)
    message(FATAL_ERROR "${target} compiled: its layer can see ${header}")
  endif()
  string(REGEX REPLACE "([.+])" "\\\\\\1" pattern "${header}")
  if(NOT out MATCHES "${pattern}: No such file or directory")
    message(FATAL_ERROR "${target} failed for another reason than ${header}:\n${out}")
  endif()
  message(STATUS "${target}: refused (${header} not found)")
endforeach()
