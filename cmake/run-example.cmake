# SPDX-FileCopyrightText: 2026 The zintu authors
# SPDX-License-Identifier: MIT
# Runs the example program on TEXTS. Refused texts are part of the show, so
# only a usage error or a crash fails the step. EMULATOR, when set, runs a
# cross-built program.
execute_process(COMMAND ${EMULATOR} ${PROGRAM} ${TEXTS} RESULT_VARIABLE status)
if(NOT status MATCHES "^[01]$")
  message(FATAL_ERROR "zintu-aton ended with status ${status}")
endif()
