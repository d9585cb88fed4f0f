cmake_minimum_required(VERSION 3.25)
# Installs the build into a fresh prefix and checks the program, its desktop
# entry and its icons.
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD}" --prefix "${PREFIX}"
  RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${result}")
endif()
foreach(path IN ITEMS bin/setup share/applications/setup.desktop
    share/icons/hicolor/32x32/apps/setup.png share/icons/hicolor/16x16/apps/setup.png)
  if(NOT EXISTS "${PREFIX}/${path}")
    message(FATAL_ERROR "not installed: ${path}")
  endif()
endforeach()
file(STRINGS "${PREFIX}/share/applications/setup.desktop" entry ENCODING UTF-8)
foreach(line IN ITEMS "[Desktop Entry]" "Type=Application" "Name=Setup"
    "Comment=Instalator rozszerzeń Ostrena Kelmar 97" "Exec=setup" "Icon=setup")
  if(NOT line IN_LIST entry)
    message(FATAL_ERROR "setup.desktop lacks the line: ${line}")
  endif()
endforeach()
# The desktop entry as this system's validator sees it: no error, no warning.
find_program(DESKTOP_FILE_VALIDATE desktop-file-validate)
if(NOT DESKTOP_FILE_VALIDATE)
  message(FATAL_ERROR "desktop-file-validate is not installed (scripts/install-deps.sh installs it)")
endif()
execute_process(COMMAND "${DESKTOP_FILE_VALIDATE}" "${PREFIX}/share/applications/setup.desktop"
  RESULT_VARIABLE result OUTPUT_VARIABLE report ERROR_VARIABLE report)
if(NOT result EQUAL 0 OR NOT report STREQUAL "")
  message(FATAL_ERROR "setup.desktop does not validate:\n${report}")
endif()
