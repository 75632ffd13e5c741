# Run by CPack on its staging tree, after the install and before the
# package is made (CPACK_PRE_BUILD_SCRIPTS), so that `cmake --install`
# keeps the usual bin/ while the package follows Debian's layout.
cmake_minimum_required(VERSION 3.25)
set(prefix ${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX})
set(program ${prefix}/${CPACK_TARNVALE_BINDIR}/tarnvale)
if(NOT EXISTS ${program})
  message(FATAL_ERROR "the staging tree lacks ${program}")
endif()

# Stripped as Debian's own packaging strips: plain strip keeps .comment,
# which only names the compiler.
execute_process(COMMAND ${CPACK_TARNVALE_STRIP} --remove-section=.comment --remove-section=.note
                        ${program} RESULT_VARIABLE rc)
if(rc)
  message(FATAL_ERROR "${CPACK_TARNVALE_STRIP} failed on ${program}: ${rc}")
endif()

# Debian keeps games in /usr/games.
if(CPACK_GENERATOR STREQUAL "DEB" AND NOT CPACK_TARNVALE_BINDIR STREQUAL "games")
  file(MAKE_DIRECTORY ${prefix}/games)
  # Whatever the umask, as Debian wants its directories.
  file(CHMOD ${prefix}/games DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE
       GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
  file(RENAME ${program} ${prefix}/games/tarnvale)
  file(GLOB left ${prefix}/${CPACK_TARNVALE_BINDIR}/*)
  if(NOT left)
    file(REMOVE_RECURSE ${prefix}/${CPACK_TARNVALE_BINDIR})
  endif()
endif()
