/* SPDX-FileCopyrightText: 2026 The zintu authors */
/* SPDX-License-Identifier: MIT */
/* The parent project's own library, which uses zintu. */
#include <zintu/net.h>

int parent_is_address(const char *text);

int parent_is_address(const char *text) {
  return zintu_net_aton(text, (struct in_addr *)0);
}
