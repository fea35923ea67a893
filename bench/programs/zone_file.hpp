// SPDX-FileCopyrightText: 2026 The zintu authors
// SPDX-License-Identifier: MIT
// A zone-file-like loader: lines "name ttl IN A a.b.c.d", every address
// appended to a std::vector.
#ifndef ZINTU_BENCH_PROGRAMS_ZONE_FILE_HPP
#define ZINTU_BENCH_PROGRAMS_ZONE_FILE_HPP

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "../readers.hpp"
#include "calls.hpp"

namespace zintu::bench {

// Copied (in_place false), the address is copied out of the line into a
// small buffer of its own, as a loader that keeps the file intact and calls
// a reader of whole texts must. In place, it is read where it lies: zintu
// stops at the newline (inet_pton is given a copy, readers.hpp's InPlace).
template <bool in_place> class ZoneLoader {
public:
  explicit ZoneLoader(std::size_t lines) {
    static const char *const ttls[] = {"300", "3600", "86400"};
    for (std::size_t i = 0; i < lines; ++i) {
      file_ += "host" + std::to_string(below(1000000)) + ".zone.example. " + ttls[below(3)] +
               " IN A " + dotted(random_u32()) + '\n';
    }
  }
  template <typename R> std::uint64_t run() {
    std::vector<std::uint32_t> addresses;
    const char *p = file_.data();
    const char *const end = p + file_.size();
    while (p < end) {
      const char *q = p;
      for (int field = 0; field < 4; ++field) {
        while (*q != ' ') {
          ++q;
        }
        while (*q == ' ') {
          ++q;
        }
      }
      Answer a = 0;
      if constexpr (in_place) {
        a = InPlace<R>::read(q);
      }
      const char *line_end = q;
      while (*line_end != '\n') {
        ++line_end;
      }
      if constexpr (!in_place) {
        char address[16];
        const auto length = static_cast<std::size_t>(line_end - q);
        if (length < sizeof address) {
          std::memcpy(address, q, length);
          address[length] = '\0';
          a = R::read(address);
        }
      }
      if (a != 0) {
        addresses.push_back(address_of(a));
      }
      p = line_end + 1;
    }
    std::uint64_t sum = addresses.size();
    for (std::uint32_t address : addresses) {
      sum = mix(sum, address);
    }
    return sum;
  }

private:
  std::string file_;
};

} // namespace zintu::bench

#endif
