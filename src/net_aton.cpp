// SPDX-FileCopyrightText: 2026 The zintu authors
// SPDX-License-Identifier: MIT
// zintu_net_aton itself: where the library dispatches, the reader of the
// table that suits the processor, chosen once, when the library is loaded;
// elsewhere the portable reader.

#include "zintu/net.h"

#include "compiler.hpp"
#include "reader_table.hpp"

#if defined(ZINTU_DISPATCH)

extern "C" ZINTU_NO_INSTRUMENT zintu::detail::Reader zintu_choose_reader() {
  using namespace zintu::detail;
  return readers[choose(processor_features())].read;
}

extern "C" int zintu_net_aton(const char *cp, struct in_addr *dst)
    __attribute__((ifunc("zintu_choose_reader")));

#else

extern "C" int zintu_net_aton(const char *cp, struct in_addr *dst) {
  return zintu::detail::read_portable(cp, dst);
}

#endif
