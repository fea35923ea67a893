// SPDX-FileCopyrightText: 2026 The zintu authors
// SPDX-License-Identifier: MIT
// The comparison with the reference reader, apart from the reader itself
// (reference_reader.c), which is C and so also runs on bare-metal boards.
#include "reference_reader.hpp"

#include <zintu/net.h>

#include <cstring>
#include <sstream>

namespace zintu::test {

std::string disagreement(const char *laid, const ReferenceVerdict &want) {
  std::ostringstream out;
  unsigned char area[6];
  std::memset(area, 0x5a, sizeof area);
  // At an odd address, to be sure nothing assumes alignment.
  auto *dst = reinterpret_cast<struct in_addr *>(area + 1);
  const int got = zintu_net_aton(laid, dst);
  if (got != want.result) {
    out << "result " << got << ", expected " << want.result << "; ";
  }
  const int quiet = zintu_net_aton(laid, nullptr);
  if (quiet != want.result) {
    out << "result with a null destination " << quiet << "; ";
  }
  if (area[0] != 0x5a || area[5] != 0x5a) {
    out << "bytes beside the destination changed; ";
  }
  if (want.result == 1 && std::memcmp(area + 1, want.bytes, 4) != 0) {
    out << "stored " << unsigned(area[1]) << '.' << unsigned(area[2]) << '.' << unsigned(area[3])
        << '.' << unsigned(area[4]) << ", expected " << unsigned(want.bytes[0]) << '.'
        << unsigned(want.bytes[1]) << '.' << unsigned(want.bytes[2]) << '.'
        << unsigned(want.bytes[3]) << "; ";
  }
  if (want.result == 0 &&
      (area[1] != 0x5a || area[2] != 0x5a || area[3] != 0x5a || area[4] != 0x5a)) {
    out << "a refused text changed the destination; ";
  }
  return out.str();
}

} // namespace zintu::test
