/* SPDX-FileCopyrightText: 2026 The zintu authors */
/* SPDX-License-Identifier: MIT */
/* The public headers stand alone in strict C, of every standard from C99. */
#include <zintu/net.h>
#include <zintu/version.h>

/* cppcheck-suppress unusedFunction ; compiled, never called: building is the check */
int zintu_header_check_c(const char *text) {
  return zintu_net_aton(text, (struct in_addr *)0);
}
