# The Windows program: a GUI-subsystem executable (no console window opens
# with it) carrying the icon, the application manifest and the version
# information as resources.
# Included from the directory that defines the tarnvale target.
set_target_properties(tarnvale PROPERTIES WIN32_EXECUTABLE ON)
set(TARNVALE_ICO ${PROJECT_BINARY_DIR}/icons/tarnvale.ico)
set(TARNVALE_MANIFEST ${CMAKE_CURRENT_BINARY_DIR}/tarnvale.manifest)
configure_file(${CMAKE_CURRENT_LIST_DIR}/tarnvale.manifest.in ${TARNVALE_MANIFEST} @ONLY)
set(rc ${CMAKE_CURRENT_BINARY_DIR}/tarnvale.rc)
configure_file(${CMAKE_CURRENT_LIST_DIR}/tarnvale.rc.in ${rc} @ONLY)
target_sources(tarnvale PRIVATE ${rc})
set_source_files_properties(${rc} PROPERTIES OBJECT_DEPENDS "${TARNVALE_ICO};${TARNVALE_MANIFEST}")
add_dependencies(tarnvale tarnvale_ico)

# What MinGW's linker offers against exploits: address space layout
# randomisation at a high entropy, and data execution prevention. (The stack
# protector is set with the hardening flags.)
target_link_options(tarnvale PRIVATE -Wl,--dynamicbase -Wl,--high-entropy-va -Wl,--nxcompat)
