// SPDX-FileCopyrightText: 2026 The zintu authors
// SPDX-License-Identifier: MIT
// The public headers stand alone in strict C++, of every standard from C++11.
#include <zintu/net.h>
#include <zintu/version.h>

// cppcheck-suppress unusedFunction ; compiled, never called: building is the check
int zintu_header_check_cpp(const char *text) {
  return zintu_net_aton(text, nullptr);
}
