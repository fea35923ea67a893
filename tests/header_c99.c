/* SPDX-FileCopyrightText: 2026 The zintu authors */
/* SPDX-License-Identifier: MIT */
/* The public header stands alone in strict C99. */
#include <zintu/net.h>

int zintu_header_c99_check(const char *text) {
  return zintu_net_aton(text, (struct in_addr *)0);
}
