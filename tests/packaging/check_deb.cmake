# cmake -DCPACK=<cpack> -DBUILD_DIR=<build> -DWORK_DIR=<scratch> -P check_deb.cmake
cmake_minimum_required(VERSION 3.25)
# Builds the Debian package, checks its dependencies and files, and starts
# the unpacked program on the offscreen platform.
include(${CMAKE_CURRENT_LIST_DIR}/installed_tree.cmake)
file(REMOVE_RECURSE ${WORK_DIR})
execute_process(COMMAND ${CPACK} -G DEB --config ${BUILD_DIR}/CPackConfig.cmake -B ${WORK_DIR}
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(rc)
  fail("cpack failed: ${out}")
endif()
file(GLOB debs ${WORK_DIR}/tarnvale_*.deb)
list(LENGTH debs count)
if(NOT count EQUAL 1)
  fail("expected one package, found: ${debs}")
endif()

execute_process(COMMAND dpkg-deb --field ${debs} Depends OUTPUT_VARIABLE depends
  RESULT_VARIABLE rc)
# Found by dpkg-shlibdeps from the program's own links, with versions.
foreach(package libqt6widgets6 libqt6gui6 libqt6core6 libc6)
  if(rc OR NOT depends MATCHES "(^|, )${package} \\(>= [0-9]")
    fail("Depends lacks ${package} with a version: ${depends}")
  endif()
endforeach()
# Nothing but what the program links to.
string(REGEX REPLACE " \\([^)]*\\)" "" names "${depends}")
string(STRIP "${names}" names)
string(REPLACE ", " ";" names "${names}")
foreach(package IN LISTS names)
  if(NOT package MATCHES "^lib")
    fail("Depends names ${package}, which is no library: ${depends}")
  endif()
endforeach()

set(root ${WORK_DIR}/unpacked)
execute_process(COMMAND dpkg-deb -x ${debs} ${root} RESULT_VARIABLE rc)
if(rc)
  fail("dpkg-deb -x failed: ${rc}")
endif()
check_installed_tree(${root}/usr)

execute_process(COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/first_frame.sh ${root}/usr/bin/tarnvale
  RESULT_VARIABLE rc OUTPUT_VARIABLE log ERROR_VARIABLE log)
if(rc)
  fail("the unpacked program did not start up: ${log}")
endif()
