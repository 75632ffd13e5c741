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

# dpkg and lintian take the changelog's newest entry for the package's.
execute_process(COMMAND dpkg-deb --field ${debs} Version OUTPUT_VARIABLE version
  OUTPUT_STRIP_TRAILING_WHITESPACE)
file(STRINGS ${data_dir}/changelog newest LIMIT_COUNT 1)
if(NOT newest MATCHES "^tarnvale \\(${version}\\) ")
  fail("the package is version ${version}, the changelog's newest entry: ${newest}")
endif()

set(root ${WORK_DIR}/unpacked)
execute_process(COMMAND dpkg-deb -x ${debs} ${root} RESULT_VARIABLE rc)
if(rc)
  fail("dpkg-deb -x failed: ${rc}")
endif()
# Debian's place for games; `cmake --install` keeps bin/.
check_installed_tree(${root}/usr games)

# Stripped, and of the sections plain strip keeps, .comment is gone too.
execute_process(COMMAND readelf -SW ${root}/usr/games/tarnvale OUTPUT_VARIABLE sections
  RESULT_VARIABLE rc)
if(rc OR NOT sections MATCHES "\\.text")
  fail("readelf cannot list the sections of the packaged program: ${sections}")
endif()
foreach(section comment symtab debug_info)
  if(sections MATCHES " \\.${section} ")
    fail("the packaged program keeps its .${section} section")
  endif()
endforeach()

# Started as the desktop entry starts it: its Exec command, looked up on
# Debian's default PATH within the unpacked tree.
file(STRINGS ${root}/usr/share/applications/${app_id}.desktop exec REGEX "^Exec=")
string(REGEX REPLACE "^Exec=([^ ]*).*" "\\1" command "${exec}")
if(IS_ABSOLUTE "${command}")
  set(program ${root}${command})
else()
  set(program)
  foreach(dir usr/local/bin usr/bin bin usr/local/games usr/games)
    if(NOT program AND EXISTS ${root}/${dir}/${command})
      set(program ${root}/${dir}/${command})
    endif()
  endforeach()
endif()
if(NOT program STREQUAL "${root}/usr/games/tarnvale")
  fail("the desktop entry's ${exec} does not start the packaged program: ${program}")
endif()
execute_process(COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/first_frame.sh ${program}
  RESULT_VARIABLE rc OUTPUT_VARIABLE log ERROR_VARIABLE log)
if(rc)
  fail("the unpacked program did not start up: ${log}")
endif()
