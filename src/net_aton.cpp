// SPDX-FileCopyrightText: 2026 The zintu authors
// SPDX-License-Identifier: MIT
// zintu_net_aton itself: the portable reader, on every platform.

#include "zintu/net.h"

#include "readers.hpp"

extern "C" int zintu_net_aton(const char *cp, struct in_addr *dst) {
  return zintu::detail::read_portable(cp, dst);
}
