# Renders the application icon from tarnvale.svg into PNGs at build time for
# the icon theme, and turns the window's sizes into ready pixels compiled
# into tarnvale_platform, so the program decodes no image for it at start.
# Included from the directory that defines tarnvale_platform.
set(TARNVALE_ICON_SIZES 16 24 32 48 64 128 256)
set(TARNVALE_WINDOW_ICON_SIZES 16 24 32 48 64)
set(TARNVALE_ICON_DIR ${PROJECT_BINARY_DIR}/icons)
set(icon_svg ${PROJECT_SOURCE_DIR}/data/tarnvale.svg)

find_program(RSVG_CONVERT rsvg-convert)
find_program(MAGICK_CONVERT NAMES magick convert)
if(NOT RSVG_CONVERT AND NOT MAGICK_CONVERT)
  message(FATAL_ERROR "Rendering the icon needs rsvg-convert (librsvg2-bin); run tools/setup.sh")
endif()

set(icon_pngs)
set(window_icon_args)
set(window_icon_pngs)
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
  list(APPEND icon_pngs ${png})
  if(size IN_LIST TARNVALE_WINDOW_ICON_SIZES)
    list(APPEND window_icon_args ${size}=${png})
    list(APPEND window_icon_pngs ${png})
  endif()
endforeach()
# Every size is rendered with the program, for the install.
add_custom_target(tarnvale_icons ALL DEPENDS ${icon_pngs})

if(CMAKE_CROSSCOMPILING)
  # A program run by the build is built for the build machine.
  include(ExternalProject)
  ExternalProject_Add(icon_pixels
    SOURCE_DIR ${PROJECT_SOURCE_DIR}/data/host
    BINARY_DIR ${PROJECT_BINARY_DIR}/host
    CMAKE_ARGS -DCMAKE_BUILD_TYPE=Release
    INSTALL_COMMAND ""
    BUILD_BYPRODUCTS ${PROJECT_BINARY_DIR}/host/icon_pixels
    BUILD_ALWAYS ON)
  set(icon_pixels_program ${PROJECT_BINARY_DIR}/host/icon_pixels)
else()
  add_executable(icon_pixels ${PROJECT_SOURCE_DIR}/data/icon_pixels.cpp)
  target_link_libraries(icon_pixels PRIVATE Qt6::Gui)
  set(icon_pixels_program $<TARGET_FILE:icon_pixels>)
endif()
set(icon_pixels_cpp ${TARNVALE_ICON_DIR}/app_icon_pixels.cpp)
# A build step, not the program: leak reports from a sanitized build of
# it would only stop the build.
add_custom_command(OUTPUT ${icon_pixels_cpp}
  COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0 QT_QPA_PLATFORM=offscreen
          ${icon_pixels_program} ${icon_pixels_cpp} ${window_icon_args}
  DEPENDS icon_pixels ${window_icon_pngs}
  COMMENT "Turning the window icon into pixels" VERBATIM)
target_sources(tarnvale_platform PRIVATE ${icon_pixels_cpp})

if(WIN32)
  # Every size in one .ico, for the program's resource.
  if(NOT MAGICK_CONVERT)
    message(FATAL_ERROR "The Windows icon needs ImageMagick's convert; run tools/setup.sh")
  endif()
  add_custom_command(OUTPUT ${TARNVALE_ICON_DIR}/tarnvale.ico
    COMMAND ${MAGICK_CONVERT} ${icon_pngs} ${TARNVALE_ICON_DIR}/tarnvale.ico
    DEPENDS ${icon_pngs}
    COMMENT "Gathering the icon's sizes into tarnvale.ico" VERBATIM)
  add_custom_target(tarnvale_ico DEPENDS ${TARNVALE_ICON_DIR}/tarnvale.ico)
endif()
