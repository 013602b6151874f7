# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command and writes what it prints into a file, which is only complete once the command succeeded
# (cmake -P). Variables: COMMAND (a list), OUTPUT.
execute_process(COMMAND ${COMMAND} OUTPUT_FILE "${OUTPUT}.new" RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  file(REMOVE "${OUTPUT}.new")
  message(FATAL_ERROR "Writing ${OUTPUT} failed: ${COMMAND} gave ${result}")
endif()
file(RENAME "${OUTPUT}.new" "${OUTPUT}")
