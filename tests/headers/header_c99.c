/* SPDX-FileCopyrightText: 2026 The zintu authors */
/* SPDX-License-Identifier: MIT */
/* The public headers stand alone in strict C99. */
#include <zintu/net.h>
#include <zintu/version.h>

/* cppcheck-suppress unusedFunction ; compiled, never called: building is the check */
int zintu_header_c99_check(const char *text) {
  return zintu_net_aton(text, (struct in_addr *)0);
}
