# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the man page of tellerwerk-cli from its help text (cmake -P).
# Variables: CLI (the tool), AWK, CONVERTER (helptoman.awk), VERSION, OUTPUT (the page to write).
execute_process(
  COMMAND "${CLI}" --help
  COMMAND "${AWK}" -v "version=${VERSION}" -f "${CONVERTER}"
  OUTPUT_FILE "${OUTPUT}.new"
  RESULTS_VARIABLE results)
foreach(result IN LISTS results)
  if(NOT result EQUAL 0)
    file(REMOVE "${OUTPUT}.new")
    message(FATAL_ERROR "Writing the man page failed: ${CLI} --help | awk gave ${results}")
  endif()
endforeach()
file(RENAME "${OUTPUT}.new" "${OUTPUT}")
