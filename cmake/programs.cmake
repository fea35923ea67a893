# SPDX-FileCopyrightText: 2026 The zintu authors
# SPDX-License-Identifier: MIT
# zintu_add_program(NAME [LIBRARY TARGET] SOURCE...): a program of this
# project's own (a test, the fuzzer, a benchmark, the example) that links
# zintu, or TARGET in its place, with the project's warnings and, on Windows,
# a copy of the zintu DLL beside it after each build, since Windows finds a
# program's DLLs there.
function(zintu_add_program name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "LIBRARY" "")
  if(NOT arg_LIBRARY)
    set(arg_LIBRARY zintu::zintu)
  endif()
  add_executable(${name} ${arg_UNPARSED_ARGUMENTS})
  target_link_libraries(${name} PRIVATE ${arg_LIBRARY})
  zintu_warnings(${name})
  # zintu_type: the library's target type, read where the target is made.
  if(WIN32 AND zintu_type STREQUAL "SHARED_LIBRARY")
    add_custom_command(
      TARGET ${name}
      POST_BUILD
      COMMAND ${CMAKE_COMMAND} -E copy_if_different $<TARGET_RUNTIME_DLLS:${name}>
              $<TARGET_FILE_DIR:${name}>
      COMMAND_EXPAND_LISTS)
  endif()
endfunction()
