# SPDX-FileCopyrightText: 2026 The zintu authors
# SPDX-License-Identifier: MIT
# The consumer programs, built the same way whichever way zintu was reached.
add_executable(consumer_c ${CMAKE_CURRENT_LIST_DIR}/consumer.c)
target_link_libraries(consumer_c PRIVATE zintu::zintu)
set_target_properties(consumer_c PROPERTIES C_STANDARD 99 C_EXTENSIONS OFF)

add_executable(consumer_cpp ${CMAKE_CURRENT_LIST_DIR}/consumer.cpp)
target_link_libraries(consumer_cpp PRIVATE zintu::zintu)
set_target_properties(consumer_cpp PROPERTIES CXX_STANDARD 11 CXX_EXTENSIONS OFF)

foreach(program consumer_c consumer_cpp)
  target_compile_options(${program} PRIVATE -Wall -Wextra -pedantic -Werror)
endforeach()

enable_testing()
add_test(NAME consumer_c COMMAND consumer_c)
add_test(NAME consumer_cpp COMMAND consumer_cpp)
