// SPDX-FileCopyrightText: 2026 The zintu authors
// SPDX-License-Identifier: MIT
// The one table of readers, shared by the timing program (bench_net_aton),
// the whole programs (bench_programs) and the counting program (count_calls,
// bench/counts.sh); which of them read a workload is its row's (workloads.cpp).
#ifndef ZINTU_BENCH_READERS_HPP
#define ZINTU_BENCH_READERS_HPP

#include <arpa/inet.h>
#include <zintu/net.h>

#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "baseline.hpp"
#include "byte_scan_floor.hpp"

namespace zintu::bench {

// What an address reader gives: 0 for a text that is no address, else the
// address in network order with bit 32 set. One value, so a timing loop sums
// it with no store to memory, and the whole programs still get every bit of
// the address.
using Answer = std::uint64_t;

inline Answer answer(bool is_address, const struct in_addr &a) {
  return is_address ? (Answer{1} << 32) | a.s_addr : 0;
}

inline std::uint32_t address_of(Answer a) {
  return static_cast<std::uint32_t>(a);
}

// Each reader is a type, so a loop calls it directly, as a user would:
// `name` is its name in the results, `entry` the function valgrind counts
// from, and read() gives a value that depends on the answer (an Answer, for
// the address readers). `reads_in_place` says whether it reads an address
// followed by white space and more, where it lies in a line (InPlace).

// The library through a zintu_net_aton: as users get it (zintu, through
// the exported routine), or as it was (baseline, baseline.hpp) when one is
// given. Both entries are named zintu_net_aton, so bench/counts.sh counts
// each in a run of its own, where the other is never called.
template <const char *name_, int (*net_aton)(const char *, struct in_addr *)> struct Library {
  static constexpr const char *name = name_;
  static constexpr const char *entry = "zintu_net_aton";
  static constexpr bool reads_in_place = true;
  static Answer read(const char *text) {
    struct in_addr a;
    return answer(net_aton(text, &a) != 0, a);
  }
};

inline constexpr char zintu_name[] = "zintu";
inline constexpr char baseline_name[] = "baseline";
using Zintu = Library<zintu_name, zintu_net_aton>;
using Baseline = Library<baseline_name, baseline_call>;

// The platform's strict dotted-decimal reader. It takes a whole text, up to
// its NUL, and nothing after the address.
struct InetPton {
  static constexpr const char *name = "inet_pton";
  static constexpr const char *entry = "inet_pton";
  static constexpr bool reads_in_place = false;
  static Answer read(const char *text) {
    struct in_addr a;
    return answer(inet_pton(AF_INET, text, &a) == 1, a);
  }
};

// Reads nothing: what the loop or the program around the calls costs alone.
struct Nothing {
  static constexpr const char *name = "nothing";
  static constexpr const char *entry = "";
  static constexpr bool reads_in_place = true;
  static Answer read(const char *) { return 0; }
};

// The floor of record: each text's end found by sixteen independent loads.
struct TightFloor {
  static constexpr const char *name = "tight_floor";
  static constexpr const char *entry = "*tight_floor*";
  static unsigned read(const char *text) { return tight_floor(text); }
};

// The older floor, a sum with one dependent step a byte: beside the tight
// one it shows what a chain through the bytes costs.
struct Floor {
  static constexpr const char *name = "floor";
  static constexpr const char *entry = "*byte_scan_floor*";
  static unsigned read(const char *text) { return byte_scan_floor(text); }
};

// The byte after an address where it lies in a line: the NUL, or white
// space in the C locale, which the benchmarks run in.
inline bool ends_address(char c) {
  return c == '\0' || c == ' ' || (c >= '\t' && c <= '\r');
}

// An address reader given an address where it lies in a line, followed by
// white space and more. zintu stops at the white space, so it reads the
// address there. inet_pton reads only a whole text, so it is given what a
// loader that uses it must make: a copy of the bytes before the white space,
// NUL-terminated; longer than any dotted-decimal address, it is refused
// without a call.
template <typename Reader> struct InPlace {
  static constexpr const char *name = Reader::name;
  static constexpr const char *entry = Reader::entry;
  static Answer read(const char *text) {
    if constexpr (Reader::reads_in_place) {
      return Reader::read(text);
    } else {
      char copy[sizeof "255.255.255.255"];
      std::size_t n = 0;
      for (; !ends_address(text[n]); ++n) {
        if (n + 1 == sizeof copy) {
          return 0;
        }
        copy[n] = text[n];
      }
      copy[n] = '\0';
      return Reader::read(copy);
    }
  }
};

// Calls visit(Reader{}) for each address reader, in the order of the
// results: zintu first, the baseline only once load_baseline() has found
// one, then inet_pton.
template <typename Visit> void for_each_address_reader(Visit &&visit) {
  visit(Zintu{});
  if (baseline_net_aton != nullptr) {
    visit(Baseline{});
  }
  visit(InetPton{});
}

// Who reads a workload besides the library (zintu, and the baseline when
// one is given), as flags.
enum ReadBy : unsigned {
  with_inet_pton = 1, // its texts are dotted decimal or refused, which inet_pton answers as zintu
  with_floors = 2,    // the floors scan each text
  with_nothing = 4,   // "nothing", last: what the program costs with no reader, to take away
  in_place = 8,       // addresses where they lie in a line, read through InPlace
};

// Calls visit(Reader{}) for each reader of a workload read by `who`, in the
// order of the results: the address readers (in place each through
// InPlace), the floors, then nothing. The floors are never in place, where
// they would read the rest of the line.
template <unsigned who, typename Visit> void for_each_reader(Visit &&visit) {
  for_each_address_reader([&](auto reader) {
    using Reader = decltype(reader);
    if constexpr (std::is_same_v<Reader, InetPton>) {
      if ((who & with_inet_pton) == 0) {
        return;
      }
    }
    if constexpr ((who & in_place) != 0) {
      visit(InPlace<Reader>{});
    } else {
      visit(reader);
    }
  });
  if constexpr ((who & with_floors) != 0 && (who & in_place) == 0) {
    visit(TightFloor{});
    visit(Floor{});
  }
  if constexpr ((who & with_nothing) != 0) {
    visit(Nothing{});
  }
}

} // namespace zintu::bench

#endif
