# SPDX-FileCopyrightText: 2026 The zintu authors
# SPDX-License-Identifier: MIT
# zintu_copy_runtime_dlls(TARGET): Windows finds a program's DLLs beside it,
# so a program built here that links the zintu DLL gets a copy after each
# build. Elsewhere, and with the static library, it does nothing.
function(zintu_copy_runtime_dlls target)
  get_target_property(type zintu TYPE)
  if(WIN32 AND type STREQUAL "SHARED_LIBRARY")
    add_custom_command(
      TARGET ${target}
      POST_BUILD
      COMMAND ${CMAKE_COMMAND} -E copy_if_different $<TARGET_RUNTIME_DLLS:${target}>
              $<TARGET_FILE_DIR:${target}>
      COMMAND_EXPAND_LISTS)
  endif()
endfunction()
