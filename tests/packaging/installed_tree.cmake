# check_installed_tree(<root>): the files an installation puts under <root>
# (a prefix such as /usr), exactly, with the icons at their stated sizes and
# a desktop entry that names the installed program and icon.
set(app_id org.example.tarnvale)
set(icon_sizes 16 24 32 48 64 128 256)

function(fail)
  string(JOIN "" text ${ARGN})
  message(FATAL_ERROR "${text}")
endfunction()

# Width and height from a PNG's header chunk.
function(png_size file out)
  file(READ ${file} header OFFSET 16 LIMIT 8 HEX)
  string(SUBSTRING ${header} 0 8 w)
  string(SUBSTRING ${header} 8 8 h)
  math(EXPR w "0x${w}")
  math(EXPR h "0x${h}")
  set(${out} "${w}x${h}" PARENT_SCOPE)
endfunction()

function(check_installed_tree root)
  set(want bin/tarnvale share/applications/${app_id}.desktop share/metainfo/${app_id}.metainfo.xml
    share/icons/hicolor/scalable/apps/${app_id}.svg)
  foreach(size IN LISTS icon_sizes)
    list(APPEND want share/icons/hicolor/${size}x${size}/apps/${app_id}.png)
  endforeach()
  list(SORT want)
  file(GLOB_RECURSE have LIST_DIRECTORIES false RELATIVE ${root} ${root}/*)
  list(SORT have)
  if(NOT have STREQUAL want)
    fail("installed files differ\n  want: ${want}\n  have: ${have}")
  endif()

  execute_process(COMMAND test -x ${root}/bin/tarnvale RESULT_VARIABLE not_executable)
  if(not_executable)
    fail("${root}/bin/tarnvale is not executable")
  endif()
  foreach(size IN LISTS icon_sizes)
    png_size(${root}/share/icons/hicolor/${size}x${size}/apps/${app_id}.png got)
    if(NOT got STREQUAL "${size}x${size}")
      fail("the ${size} px icon is ${got}")
    endif()
  endforeach()

  file(STRINGS ${root}/share/applications/${app_id}.desktop entry)
  foreach(line IN ITEMS "Exec=tarnvale" "Icon=${app_id}" "Categories=Game;BoardGame;")
    if(NOT line IN_LIST entry)
      fail("the desktop entry lacks ${line}")
    endif()
  endforeach()
  file(READ ${root}/share/metainfo/${app_id}.metainfo.xml metainfo)
  if(NOT metainfo MATCHES "<launchable type=\"desktop-id\">${app_id}.desktop</launchable>"
     OR NOT metainfo MATCHES "<screenshot type=\"default\">")
    fail("the metainfo does not name the desktop entry or lacks a screenshot")
  endif()
endfunction()
