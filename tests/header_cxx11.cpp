// SPDX-FileCopyrightText: 2026 The zintu authors
// SPDX-License-Identifier: MIT
// The public header stands alone in strict C++11.
#include <zintu/net.h>

int zintu_header_cxx11_check(const char *text) {
  return zintu_net_aton(text, nullptr);
}
