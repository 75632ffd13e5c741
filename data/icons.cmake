# Renders the application icon from tarnvale.svg into PNGs at build time and
# puts them into tarnvale_ui's resources, so the program needs no SVG plugin.
# Included from the directory that defines tarnvale_ui.
set(TARNVALE_ICON_SIZES 16 24 32 48 64 128 256)
set(TARNVALE_ICON_DIR ${PROJECT_BINARY_DIR}/icons)
set(icon_svg ${PROJECT_SOURCE_DIR}/data/tarnvale.svg)

find_program(RSVG_CONVERT rsvg-convert)
find_program(MAGICK_CONVERT NAMES magick convert)
if(NOT RSVG_CONVERT AND NOT MAGICK_CONVERT)
  message(FATAL_ERROR "Rendering the icon needs rsvg-convert (librsvg2-bin); run tools/setup.sh")
endif()

set(icon_qrc ${TARNVALE_ICON_DIR}/app_icon.qrc)
set(qrc_text "<RCC><qresource prefix=\"/icons\">\n")
set(icon_pngs)
foreach(size IN LISTS TARNVALE_ICON_SIZES)
  set(png ${TARNVALE_ICON_DIR}/tarnvale-${size}.png)
  if(RSVG_CONVERT)
    set(render ${RSVG_CONVERT} -w ${size} -h ${size} -o ${png} ${icon_svg})
  else()
    set(render ${MAGICK_CONVERT} -background none ${icon_svg} -resize ${size}x${size} ${png})
  endif()
  add_custom_command(OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${TARNVALE_ICON_DIR}
    COMMAND ${render}
    DEPENDS ${icon_svg}
    COMMENT "Rendering the ${size} px icon" VERBATIM)
  string(APPEND qrc_text "  <file>tarnvale-${size}.png</file>\n")
  list(APPEND icon_pngs ${png})
endforeach()
string(APPEND qrc_text "</qresource></RCC>\n")
file(CONFIGURE OUTPUT ${icon_qrc} CONTENT "${qrc_text}")

# A plain generated source: AppIcon() names its initialiser, so the linker
# keeps it although the library is static.
qt_add_resources(icon_sources ${icon_qrc})
target_sources(tarnvale_ui PRIVATE ${icon_sources} ${icon_pngs})
