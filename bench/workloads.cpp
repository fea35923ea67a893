// SPDX-FileCopyrightText: 2026 The zintu authors
// SPDX-License-Identifier: MIT
#include "workloads.hpp"

#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "programs/blocklist.hpp"
#include "programs/callers.hpp"
#include "programs/evicted.hpp"
#include "programs/zone_file.hpp"
#include "readers.hpp"

namespace zintu::bench {

// The micro workloads' texts, built the same way on every run from the one
// random source (texts.hpp): 5000 a workload, or one long text.

namespace {
constexpr std::size_t workload_size = 5000;
} // namespace

const Texts &decimal() {
  static const Texts w(random_dotted(workload_size));
  return w;
}

namespace {

// forms must not be empty, as its size is the divisor. With 30 forms, 5000 texts hold the first 20
// forms 167 times and the others 166.
std::vector<std::string> cycled(const std::vector<std::string> &forms) {
  std::vector<std::string> texts;
  for (std::size_t i = 0; i < workload_size; ++i) {
    texts.push_back(forms[i % forms.size()]);
  }
  return texts;
}

// The same addresses as decimal(), each where it lies in a line: followed by
// a newline, a space or a tab, drawn at random for each, then more of the
// line.
const Texts &decimal_in_place() {
  static const Texts w = [] {
    // What follows an address in a blocklist, a hosts file or a
    // configuration file; no reader reads past the white space before it.
    static const char *const ends[] = {"\n", " ", "\t"};
    static const char *const rests[] = {"# spam source", "host.example.", "port 53"};
    std::vector<std::string> texts;
    for (const char *address : decimal().texts()) {
      texts.push_back(std::string(address) + ends[below(3)] + rests[below(3)]);
    }
    return Texts(texts);
  }();
  return w;
}

// The hexadecimal, octal and short forms, cycled.
const Texts &non_decimal() {
  static const Texts w(cycled({
      "0x7f.1",
      "0177.0.0.1",
      "127.1",
      "3232235777",
      "0xc0a80101",
      "0300.0xa8.1.1",
      "0xC0.0XA8.0x1.1",
      "0x7f000001",
      "017700000001",
      "10.1",
      "10.0.1",
      "192.168.257",
      "0x0a.0x0.0x1",
      "012.0.0.01",
      "0xff.0xff.0xff.0xff",
      "0377.0377.0377.0377",
      "037777777777",
      "0xffffffff",
      "4294967295",
      "0",
      "0x0",
      "00",
      "1.0xffffff",
      "1.2.0xffff",
      "172.16.0x1f",
      "0xAC.020.1",
      "0x.0x.0x.1",
      "1.2.3.4 tail",
      "127.0.0.1\t",
      "0X1F",
  }));
  return w;
}

// Texts that are no address, cycled.
const Texts &refused() {
  static const Texts w(cycled({
      "localhost",
      "example.com",
      "www.example.org",
      "256.1.1.1",
      "1.2.3.4.5",
      "1.2.3.4/24",
      "::1",
      "fe80::1",
      "1.2.3.256",
      "300.300.300.300",
      "1.2.3.",
      ".1.2.3",
      "1..2.3",
      "",
      " 1.2.3.4",
      "-1",
      "08.1.1.1",
      "0x",
      "1.2.3.4,",
      "4294967296",
      "0x100000000",
      "1.16777216",
      "127.0.0.1:80",
      "10.0.0.1a",
      "abc",
      "192.168.1.1.",
      "0xg",
      "1.2.3.09",
      "999.999.999.999",
      "host-1",
  }));
  return w;
}

// One valid text of `bytes` bytes before its NUL: a single octal part of zeros.
const Texts &long_text(std::size_t bytes) {
  static std::map<std::size_t, std::unique_ptr<Texts>> made;
  auto &w = made[bytes];
  if (!w) {
    w = std::make_unique<Texts>(std::vector<std::string>{std::string(bytes, '0')});
  }
  return *w;
}

// ---- One pass over texts, the micro workloads' run ---------------------

// The orders a workload's texts are read in, one a pass, in turn.
//
// A reader timed on the same texts in the same order pass after pass has the
// branch predictor learn the sequence, which no caller's texts allow. So the
// texts of a micro workload come in order_count orders, each a copy of the
// texts laid out in its own order: a pass still reads memory front to back,
// as the fixed order does, and only the sequence of texts changes. The
// copies are built once, before anything is timed, so shuffling costs the
// timing nothing (pausing the timer around a shuffle each pass would cost
// more than the pass's reads on the short texts, and the shuffle would evict
// them). No two consecutive passes share an order; sixteen orders of 5000
// texts are far more branches than any predictor holds.
constexpr std::size_t order_count = 16;

using Orders = std::vector<std::unique_ptr<Texts>>;

Orders shuffled_orders(const Texts &w) {
  std::vector<std::string> texts(w.texts().begin(), w.texts().end());
  Orders orders;
  for (std::size_t k = 0; k < order_count; ++k) {
    for (std::size_t i = texts.size() - 1; i > 0; --i) {
      std::swap(texts[i], texts[below(i + 1)]);
    }
    orders.push_back(std::make_unique<Texts>(texts));
  }
  return orders;
}

// The texts in the one order they were made in.
Orders fixed_order(const Texts &w) {
  Orders orders;
  orders.push_back(
      std::make_unique<Texts>(std::vector<std::string>(w.texts().begin(), w.texts().end())));
  return orders;
}

// A pass over the texts, a new order each pass when shuffled.
class TextLoop {
public:
  TextLoop(const Texts &w, bool shuffled)
      : orders_(shuffled && w.size() > 1 ? shuffled_orders(w) : fixed_order(w)) {}
  template <typename R> std::uint64_t run() {
    std::uint64_t sink = 0;
    for (const char *t : orders_[next_]->texts()) {
      sink += R::read(t);
    }
    next_ = next_ + 1 == orders_.size() ? 0 : next_ + 1;
    return sink;
  }
  const Texts &texts() const { return *orders_[0]; }

private:
  Orders orders_;
  std::size_t next_ = 0;
};

// ---- The rows -------------------------------------------------------------

template <unsigned who> std::vector<TextReader> readers_of() {
  std::vector<TextReader> list;
  for_each_reader<who>([&](auto reader) {
    using R = decltype(reader);
    list.push_back({R::name, R::entry, [](const char *t) -> std::uint64_t { return R::read(t); },
                    std::is_same_v<decltype(R::read("")), Answer> && !std::is_same_v<R, Nothing>});
  });
  return list;
}

template <unsigned who, typename W> std::vector<Built::Run> runs_of() {
  std::vector<Built::Run> list;
  for_each_reader<who>([&](auto reader) {
    using R = decltype(reader);
    list.push_back({R::name, [](void *w) { return static_cast<W *>(w)->template run<R>(); }});
  });
  return list;
}

// Texts read one a call, a pass a run: shuffled or in the order made.
enum Order : bool { fixed = false, shuffled = true };
// Whether bench/counts.sh counts it.
enum Counts : bool { uncounted = false, counted = true };

template <unsigned who>
Workload micro(const char *name, const Texts &(*make)(), int verdict, Order order, Counts counts,
               const char *beside = nullptr) {
  return {name,
          Timed::micro,
          beside,
          counts == counted,
          make,
          verdict,
          readers_of<who>,
          [make, order](bool) {
            auto w = std::make_shared<TextLoop>(make(), order);
            const Texts &t = w->texts();
            return Built{w, runs_of<who, TextLoop>(), t.size(), t.size(), t.bytes()};
          }};
}

// A program, W(make(small)): a whole one, timed by bench_programs, or one
// timed a run at a time by bench_net_aton, which says how many calls of how
// many texts a run makes.
template <unsigned who, typename W, Timed timed = Timed::program, typename Make>
Workload program(const char *name, Make make) {
  return {name, timed, nullptr, false, nullptr, 0, readers_of<who>, [make](bool small) {
            auto w = std::make_shared<W>(make(small));
            Built built{w, runs_of<who, W>()};
            if constexpr (timed == Timed::micro) {
              built.calls = w->calls();
              built.texts = w->texts();
            }
            return built;
          }};
}

const Texts &long_16KiB() {
  return long_text(16 * 1024);
}
const Texts &long_1MiB() {
  return long_text(1024 * 1024);
}

} // namespace

// The workloads. A micro one is texts read one a call, a pass at a time; a
// whole program (Timed::program) is a header of bench/programs/, a kind a
// file, built full-size or small (bench_programs --smoke).
const std::vector<Workload> &workloads() {
  constexpr unsigned strict = with_inet_pton | with_floors;
  static const std::vector<Workload> table = [] {
    std::vector<Workload> list{
        micro<strict>("decimal", decimal, 1, shuffled, counted),
        // The decimal texts in one fixed order: what a learnt order is worth.
        micro<strict>("decimal_learnt_order", decimal, 1, fixed, uncounted, "decimal"),
        micro<with_inet_pton | in_place>("decimal_in_place", decimal_in_place, 1, shuffled, counted,
                                         "decimal"),
        micro<with_floors>("non_decimal", non_decimal, 1, shuffled, counted),
        micro<strict>("refused", refused, 0, shuffled, counted),
        micro<with_floors>("long_16KiB", long_16KiB, 1, fixed, uncounted),
        micro<with_floors>("long_1MiB", long_1MiB, 1, fixed, uncounted, "long_16KiB"),

        program<with_inet_pton, ZoneLoader<false>>(
            "zone_file", [](bool small) { return ZoneLoader<false>(small ? 2000 : 300000); }),
        program<with_inet_pton, ZoneLoader<true>>(
            "zone_file_in_place",
            [](bool small) { return ZoneLoader<true>(small ? 2000 : 300000); }),
        program<with_inet_pton, BlocklistLoader<false>>(
            "blocklist", [](bool small) { return BlocklistLoader<false>(small ? 5000 : 1000000); }),
        program<with_inet_pton, BlocklistLoader<true>>(
            "blocklist_in_place",
            [](bool small) { return BlocklistLoader<true>(small ? 5000 : 1000000); }),
        program<with_inet_pton, L1Caller>(
            "l1_caller_16KiB",
            [](bool small) { return L1Caller(16 * 1024, small ? 500 : 200000); }),
        program<with_inet_pton, L1Caller>(
            "l1_caller_32KiB",
            [](bool small) { return L1Caller(32 * 1024, small ? 500 : 200000); }),
        program<with_inet_pton, L1Caller>(
            "l1_caller_48KiB",
            [](bool small) { return L1Caller(48 * 1024, small ? 500 : 200000); }),
        program<with_inet_pton, RequestHandler>(
            "request_handler", [](bool small) { return RequestHandler(small ? 100 : 20000); }),
        program<with_inet_pton, BackToBack>(
            "back_to_back", [](bool small) { return BackToBack(small ? 1000 : 500000); }),
        program<with_inet_pton, Latency>("latency",
                                         [](bool small) { return Latency(small ? 1000 : 500000); }),
        program<with_inet_pton | with_nothing, Evicted>(
            "l1_evicted", [](bool small) { return Evicted(l1d_bytes(), small ? 200 : 50000); }),
        program<with_inet_pton | with_nothing, Evicted>(
            "l2_evicted", [](bool small) { return Evicted(l2_bytes(), small ? 20 : 3000); }),
    };
#if defined(ZINTU_BENCH_COLD)
    // A cold call a run, and 3000 as a whole program. The floors' code is
    // in none of the flushed lines, so they are left out.
    list.push_back(program<with_inet_pton | with_nothing, Cold, Timed::micro>(
        "cold", [](bool) { return Cold(1); }));
    list.push_back(program<with_inet_pton | with_nothing, Cold>(
        "cold", [](bool small) { return Cold(small ? 20 : 3000); }));
#endif
    return list;
  }();
  return table;
}

} // namespace zintu::bench
