# cmake -DBUILD_DIR=<build> -DPREFIX=<empty folder> -P check_install.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/installed_tree.cmake)
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
  RESULT_VARIABLE rc OUTPUT_QUIET)
if(rc)
  fail("cmake --install failed: ${rc}")
endif()
check_installed_tree(${PREFIX} bin)
