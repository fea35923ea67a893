/* SPDX-FileCopyrightText: 2026 The zintu authors */
/* SPDX-License-Identifier: MIT */
/*
 * The firmware's own assertion facility, in place of the C library's: it
 * keeps where the check failed for a debugger and returns, so the library
 * must end the program itself. Both builds of firmware.c link it and keep
 * it (-Wl,--undefined), as a firmware that uses it for its own checks does.
 */
struct firmware_failure {
  const char *file;
  int line;
  const char *function;
  const char *expression;
};

volatile struct firmware_failure firmware_failure;

void __assert_func(const char *file, int line, const char *function, const char *expression) {
  firmware_failure.file = file;
  firmware_failure.line = line;
  firmware_failure.function = function;
  firmware_failure.expression = expression;
}
