# SPDX-License-Identifier: GPL-3.0-or-later
# Refreshes the desktop's caches of applications, file types and icons after an install straight into a prefix, with
# each tool that is there. An install into a staging folder (DESTDIR, as packaging does) leaves that to the package
# manager's triggers. Variable: TW_DATA_DIR (the data folder, absolute or below the install prefix).
if(NOT "$ENV{DESTDIR}" STREQUAL "")
  return()
endif()
cmake_path(ABSOLUTE_PATH TW_DATA_DIR BASE_DIRECTORY "${CMAKE_INSTALL_PREFIX}" OUTPUT_VARIABLE data_dir)

# Runs the program `name` with the arguments that follow, if it is installed; a failure only warns.
function(refresh name)
  find_program(tool "${name}")
  if(tool)
    list(JOIN ARGN " " arguments)
    message(STATUS "Refreshing: ${name} ${arguments}")
    execute_process(COMMAND "${tool}" ${ARGN} RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
      message(WARNING "${name} ended with ${result}; the desktop may show the program only after the next login")
    endif()
  endif()
  unset(tool CACHE)
endfunction()

refresh(update-desktop-database "${data_dir}/applications")
refresh(update-mime-database "${data_dir}/mime")
# An icon cache only where the theme itself is (its index.theme, as under /usr/share): a cache in a folder of a user's
# own, such as ~/.local/share/icons/hicolor, would hide the icons other programs put there later.
if(EXISTS "${data_dir}/icons/hicolor/index.theme")
  refresh(gtk-update-icon-cache --quiet --force "${data_dir}/icons/hicolor")
endif()
