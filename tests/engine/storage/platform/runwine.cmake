# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a Windows console program under Wine without a display (cmake -P), in a Wine prefix of the build's own
# that is made on the first run, and ends that prefix's Wine server afterwards.
# Variables: WINE, WINESERVER, PROGRAM, PREFIX.
set(environment WINEPREFIX=${PREFIX} WINEDEBUG=-all WINEDLLOVERRIDES=mscoree,mshtml=)
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY ${environment} ${WINE} ${PROGRAM}
  RESULT_VARIABLE result)
execute_process(COMMAND ${CMAKE_COMMAND} -E env ${environment} ${WINESERVER} -k OUTPUT_QUIET ERROR_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} under Wine ended with ${result}")
endif()
