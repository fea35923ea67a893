// SPDX-FileCopyrightText: 2026 The zintu authors
// SPDX-License-Identifier: MIT
// A blocklist loader: one address a line, 10 % with a comment after it and
// 5 % no address, every address inserted into an open-addressing set.
#ifndef ZINTU_BENCH_PROGRAMS_BLOCKLIST_HPP
#define ZINTU_BENCH_PROGRAMS_BLOCKLIST_HPP

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "../readers.hpp"
#include "calls.hpp"

namespace zintu::bench {

// A set of addresses, open addressing with linear probing: 0 is the empty
// slot, so the address 0 is kept beside it.
class AddressSet {
public:
  explicit AddressSet(std::size_t capacity_log2)
      : slots_(std::size_t{1} << capacity_log2), shift_(32 - capacity_log2) {}
  void insert(std::uint32_t a) {
    if (a == 0) {
      has_zero_ = true;
      return;
    }
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = (a * 0x9e3779b1u) >> shift_;; i = (i + 1) & mask) {
      if (slots_[i] == a) {
        return;
      }
      if (slots_[i] == 0) {
        slots_[i] = a;
        ++size_;
        return;
      }
    }
  }
  std::uint64_t digest() const {
    std::uint64_t sum = size_ + has_zero_;
    for (std::uint32_t a : slots_) {
      sum += a * 0x9e3779b97f4a7c15ull; // in any order
    }
    return sum;
  }

private:
  std::vector<std::uint32_t> slots_;
  std::size_t shift_;
  std::size_t size_ = 0;
  bool has_zero_ = false;
};

// Cut (in_place false), the address is cut out of the line in place by a
// NUL: the first pass leaves the NULs in the file, and every later pass
// finds them where it would write them, so all timed passes read the same
// bytes. In place, it is read where it lies: zintu stops at the white space
// or newline after it (inet_pton is given a copy, readers.hpp's InPlace),
// and the file is never written.
template <bool in_place> class BlocklistLoader {
public:
  explicit BlocklistLoader(std::size_t lines) : capacity_log2_(1) {
    static const char *const comments[] = {" # spam source", "\t# scanner, 2026-11",
                                           " #abuse report"};
    for (std::size_t i = 0; i < lines; ++i) {
      const std::size_t kind = below(100);
      if (kind < 5) {
        file_ += invalid();
      } else {
        file_ += dotted(random_u32());
        if (kind < 15) {
          file_ += comments[below(3)];
        }
      }
      file_ += '\n';
    }
    file_ += '\0';
    while ((std::size_t{1} << capacity_log2_) < 2 * lines) {
      ++capacity_log2_;
    }
  }
  template <typename R> std::uint64_t run() {
    AddressSet set(capacity_log2_);
    char *p = &file_[0];
    char *const end = p + file_.size() - 1;
    while (p < end) {
      char *q = p;
      Answer a = 0;
      if constexpr (in_place) {
        a = InPlace<R>::read(p);
      } else {
        while (*q != ' ' && *q != '\t' && *q != '#' && *q != '\n' && *q != '\0') {
          ++q;
        }
        const bool line_ends = *q == '\n' || *q == '\0';
        *q = '\0';
        if (q != p) {
          a = R::read(p);
        }
        q += line_ends ? 0 : 1;
      }
      if (a != 0) {
        set.insert(address_of(a));
      }
      while (*q != '\n' && *q != '\0') {
        ++q;
      }
      p = q + 1;
    }
    return set.digest();
  }

private:
  // Texts that neither the lenient nor the strict readers take.
  static std::string invalid() {
    switch (below(5)) {
    case 0:
      return std::to_string(256 + below(700)) + "." + dotted(random_u32() >> 8);
    case 1:
      return dotted(random_u32()) + "." + std::to_string(below(256));
    case 2:
      return "host-" + std::to_string(below(100000)) + ".example";
    case 3:
      return std::to_string(below(256)) + ".." + std::to_string(below(256)) + "." +
             std::to_string(below(256));
    default:
      return dotted(random_u32()) + "x";
    }
  }

  std::string file_;
  std::size_t capacity_log2_;
};

} // namespace zintu::bench

#endif
