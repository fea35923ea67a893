// SPDX-FileCopyrightText: 2026 The zintu authors
// SPDX-License-Identifier: MIT
// The readers inside the library, none of them exported. Which one
// zintu_net_aton is, is settled in net_aton.cpp.
#ifndef ZINTU_SRC_READERS_HPP
#define ZINTU_SRC_READERS_HPP

#include "zintu/net.h"

namespace zintu::detail {

using Reader = int (*)(const char *, struct in_addr *);

int read_portable(const char *cp, struct in_addr *dst);

} // namespace zintu::detail

#endif
