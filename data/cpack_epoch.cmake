# Read by CPack before it packs (CPACK_PROJECT_CONFIG_FILE): the time the
# build was configured with, unless cpack's caller gives one of its own.
if(CPACK_TARNVALE_SOURCE_DATE_EPOCH AND NOT DEFINED ENV{SOURCE_DATE_EPOCH})
  set(ENV{SOURCE_DATE_EPOCH} "${CPACK_TARNVALE_SOURCE_DATE_EPOCH}")
endif()
