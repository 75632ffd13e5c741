# The Windows program as one folder that runs from wherever it is put: the
# program, the Qt libraries and plugins it loads (the network game's plain
# TCP needs none of Network's), the MinGW runtime, and
# Qt's own translations for the languages the program speaks (its own are
# inside it). tools/windows.sh makes the zip and the installer from it.
find_package(Qt6 REQUIRED COMPONENTS Network)
install(TARGETS tarnvale RUNTIME DESTINATION .)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/qt.conf DESTINATION .)
install(FILES $<TARGET_FILE:Qt6::Core> $<TARGET_FILE:Qt6::Gui> $<TARGET_FILE:Qt6::Widgets>
  $<TARGET_FILE:Qt6::Network> DESTINATION .)
install(FILES $<TARGET_FILE:Qt6::QWindowsIntegrationPlugin> DESTINATION plugins/platforms)
install(FILES $<TARGET_FILE:Qt6::QWindowsVistaStylePlugin> DESTINATION plugins/styles)
foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
    OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT IS_ABSOLUTE "${path}" OR NOT EXISTS "${path}")
    message(FATAL_ERROR "No ${dll} beside ${CMAKE_CXX_COMPILER}")
  endif()
  install(FILES ${path} DESTINATION .)
endforeach()
foreach(ts IN LISTS TARNVALE_TS_FILES)
  string(REGEX REPLACE ".*/tarnvale_(.*)\\.ts$" "\\1" language ${ts})
  set(qm ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_TRANSLATIONS}/qtbase_${language}.qm)
  if(NOT EXISTS ${qm})
    message(FATAL_ERROR "No ${qm}: Qt for Windows is built by tools/windows.sh")
  endif()
  install(FILES ${qm} DESTINATION translations)
endforeach()
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION . RENAME LICENSE.txt)

# The full texts of the licences of all that ships beside the program, and
# where Qt's source comes from: tools/windows.sh names the Debian source
# package it built Qt from and what it changed in it.
if(NOT TARNVALE_QT_SOURCE_VERSION OR NOT TARNVALE_QT_CHANGES)
  message(FATAL_ERROR "TARNVALE_QT_SOURCE_VERSION and TARNVALE_QT_CHANGES: set by tools/windows.sh")
endif()
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(licenses ${PROJECT_BINARY_DIR}/licenses)
execute_process(COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/licenses.py ${licenses}
  ${TARNVALE_QT_SOURCE_VERSION} ${TARNVALE_QT_CHANGES} COMMAND_ERROR_IS_FATAL ANY)
install(DIRECTORY ${licenses}/ DESTINATION licenses)
