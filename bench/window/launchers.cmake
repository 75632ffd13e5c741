# Both launchers are built alike so that the comparison is fair. The
# program's launcher is its own main() with the probe linked in. A cross
# build makes only these, which the Linux harness starts under Wine.
add_executable(tarnvale_launch ${PROJECT_SOURCE_DIR}/src/app/main.cpp
  ${CMAKE_CURRENT_LIST_DIR}/frame_probe.cpp ${CMAKE_CURRENT_LIST_DIR}/tarnvale_watch.cpp)
target_link_libraries(tarnvale_launch PRIVATE tarnvale_window)
add_executable(bare_launch ${CMAKE_CURRENT_LIST_DIR}/bare_launch.cpp
  ${CMAKE_CURRENT_LIST_DIR}/frame_probe.cpp)
target_link_libraries(bare_launch PRIVATE Qt6::Widgets)
