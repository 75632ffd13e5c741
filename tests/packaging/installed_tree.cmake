# check_installed_tree(<root> <bindir>): the files an installation puts under
# <root> (a prefix such as /usr), exactly, with the program in <bindir>, the
# icons at their stated sizes, a desktop entry that names the installed
# program and icon, and the documents as Debian wants them.
set(app_id org.example.tarnvale)
set(icon_sizes 16 24 32 48 64 128 256)
set(data_dir ${CMAKE_CURRENT_LIST_DIR}/../../data)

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

# A gzip file as `gzip -9n` makes it, holding exactly the source's bytes:
# no name and no time in the header (flags 0, mtime 0), the best-compression
# mark, and the Unix mark.
function(check_gzipped file source)
  file(READ ${file} header LIMIT 10 HEX)
  if(NOT header STREQUAL "1f8b0800000000000203")
    fail("${file} is not compressed with gzip -9n: header ${header}")
  endif()
  execute_process(COMMAND gzip -dc ${file} OUTPUT_VARIABLE text RESULT_VARIABLE rc)
  file(READ ${source} want)
  if(rc OR NOT text STREQUAL want)
    fail("${file} does not unpack to ${source}")
  endif()
endfunction()

function(check_installed_tree root bindir)
  set(program ${bindir}/tarnvale)
  set(doc share/doc/tarnvale)
  set(want ${program} share/applications/${app_id}.desktop share/metainfo/${app_id}.metainfo.xml
    share/icons/hicolor/scalable/apps/${app_id}.svg share/man/man6/tarnvale.6.gz
    ${doc}/copyright ${doc}/changelog.gz)
  foreach(size IN LISTS icon_sizes)
    list(APPEND want share/icons/hicolor/${size}x${size}/apps/${app_id}.png)
  endforeach()
  list(SORT want)
  file(GLOB_RECURSE have LIST_DIRECTORIES false RELATIVE ${root} ${root}/*)
  list(SORT have)
  if(NOT have STREQUAL want)
    fail("installed files differ\n  want: ${want}\n  have: ${have}")
  endif()

  execute_process(COMMAND test -x ${root}/${program} RESULT_VARIABLE not_executable)
  if(not_executable)
    fail("${root}/${program} is not executable")
  endif()
  foreach(size IN LISTS icon_sizes)
    png_size(${root}/share/icons/hicolor/${size}x${size}/apps/${app_id}.png got)
    if(NOT got STREQUAL "${size}x${size}")
      fail("the ${size} px icon is ${got}")
    endif()
  endforeach()

  file(STRINGS ${root}/share/applications/${app_id}.desktop entry)
  # %u: a tarnvale: link clicked elsewhere, or an exported game opened from
  # the file manager, starts the program on it.
  foreach(line IN ITEMS "Exec=tarnvale %u" "Icon=${app_id}" "Categories=Game;BoardGame;"
               "MimeType=application/x-chess-pgn;x-scheme-handler/tarnvale;")
    if(NOT line IN_LIST entry)
      fail("the desktop entry lacks ${line}")
    endif()
  endforeach()
  file(READ ${root}/share/metainfo/${app_id}.metainfo.xml metainfo)
  if(NOT metainfo MATCHES "<launchable type=\"desktop-id\">${app_id}.desktop</launchable>"
     OR NOT metainfo MATCHES "<screenshot type=\"default\">"
     OR NOT metainfo MATCHES "<mediatype>application/x-chess-pgn</mediatype>")
    fail("the metainfo does not name the desktop entry or the PGN type, or lacks a screenshot")
  endif()

  check_gzipped(${root}/share/man/man6/tarnvale.6.gz ${data_dir}/tarnvale.6)
  check_gzipped(${root}/${doc}/changelog.gz ${data_dir}/changelog)
  file(READ ${root}/${doc}/copyright copyright)
  file(READ ${data_dir}/copyright want_copyright)
  if(NOT copyright STREQUAL want_copyright)
    fail("the installed copyright file is not data/copyright")
  endif()
endfunction()
