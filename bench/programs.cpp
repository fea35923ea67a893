// SPDX-FileCopyrightText: 2026 The zintu authors
// SPDX-License-Identifier: MIT
// Whole programs that read addresses the way users' programs do, each run
// with zintu and its peer in one process: the time of the whole program with
// the peer over its time with zintu, in the same round. When
// ZINTU_BENCH_BASELINE names a build of the library as it was
// (baseline.hpp), it is run too, and every reader's time is also given
// over the baseline's: zintu's over the baseline's judges a change.
//
//   bench_programs [--rounds N] [--only WORKLOAD]   timed (bench/programs.sh)
//   bench_programs --smoke    each workload once, small and untimed: the
//                             readers, the baseline too, must give the same
//                             results
//   bench_programs --list     the workloads this build has
//
// Each round runs each reader once, in a new random order, so a slow spell
// falls on any of them; a warm-up round is run first and dropped. Where a
// workload evicts caches between calls, "nothing" is the eviction alone,
// taken from every time before the ratio.
#include <arpa/inet.h>
#include <unistd.h>
#include <zintu/net.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "baseline.hpp"

#if defined(__x86_64__) && defined(__GNUC__)
#include "flush.hpp"
#define ZINTU_PROGRAMS_X86_64 1
#endif

namespace {

// ---- The readers --------------------------------------------------------

// Each reads a NUL-terminated text and stores the address in network order.
struct Shipped {
  static constexpr const char *name = "zintu";
  static bool read(const char *text, std::uint32_t *out) {
    struct in_addr a;
    if (zintu_net_aton(text, &a) == 0) {
      return false;
    }
    *out = a.s_addr;
    return true;
  }
};

// The library as it was, when one is given.
struct Baseline {
  static constexpr const char *name = "baseline";
  static bool read(const char *text, std::uint32_t *out) {
    struct in_addr a;
    if (zintu::bench::baseline_call(text, &a) == 0) {
      return false;
    }
    *out = a.s_addr;
    return true;
  }
};

struct Pton {
  static constexpr const char *name = "inet_pton";
  static bool read(const char *text, std::uint32_t *out) {
    struct in_addr a;
    if (inet_pton(AF_INET, text, &a) != 1) {
      return false;
    }
    *out = a.s_addr;
    return true;
  }
};

// Reads nothing: the program around the calls alone.
struct Nothing {
  static constexpr const char *name = "nothing";
  static bool read(const char *, std::uint32_t *) { return false; }
};

// ---- What every workload shares -----------------------------------------

std::mt19937 &generator() {
  static std::mt19937 g(20261224u);
  return g;
}

std::uint32_t random_u32() {
  return static_cast<std::uint32_t>(generator()());
}

// Below n, without a distribution, whose output the standard leaves open.
std::size_t below(std::size_t n) {
  return static_cast<std::size_t>((static_cast<std::uint64_t>(random_u32()) * n) >> 32);
}

std::string dotted(std::uint32_t a) {
  return std::to_string(a >> 24) + '.' + std::to_string((a >> 16) & 0xff) + '.' +
         std::to_string((a >> 8) & 0xff) + '.' + std::to_string(a & 0xff);
}

// Random dotted-decimal texts, each NUL-terminated, in one arena.
class Texts {
public:
  explicit Texts(std::size_t count) {
    std::vector<std::size_t> offsets;
    for (std::size_t i = 0; i < count; ++i) {
      offsets.push_back(arena_.size());
      arena_ += dotted(random_u32());
      arena_ += '\0';
    }
    for (std::size_t offset : offsets) {
      pointers_.push_back(arena_.data() + offset);
    }
  }
  std::size_t size() const { return pointers_.size(); }
  const char *operator[](std::size_t i) const { return pointers_[i]; }

private:
  std::string arena_;
  std::vector<const char *> pointers_;
};

std::uint64_t mix(std::uint64_t sum, std::uint64_t v) {
  return (sum ^ v) * 0x100000001b3ull;
}

// Keeps a value the compiler would otherwise drop.
template <typename T> void keep(const T &v) {
  asm volatile("" : : "r,m"(v) : "memory");
}

struct Options {
  bool smoke = false;
  int rounds = 11;
};

// How big a workload is: its full size, or a small one under --smoke.
std::size_t sized(const Options &o, std::size_t full, std::size_t smoke) {
  return o.smoke ? smoke : full;
}

using Run = std::uint64_t (*)(void *);

struct ReaderRun {
  const char *name;
  Run run;
};

// The readers of one workload W, each a call of W::run<Reader>(): zintu
// first, then the baseline when there is one.
template <typename W> std::vector<ReaderRun> readers_of(bool with_nothing) {
  std::vector<ReaderRun> list{
      {Shipped::name, [](void *w) { return static_cast<W *>(w)->template run<Shipped>(); }},
  };
  if (zintu::bench::baseline_net_aton != nullptr) {
    list.push_back(
        {Baseline::name, [](void *w) { return static_cast<W *>(w)->template run<Baseline>(); }});
  }
  list.push_back({Pton::name, [](void *w) { return static_cast<W *>(w)->template run<Pton>(); }});
  if (with_nothing) {
    list.push_back(
        {Nothing::name, [](void *w) { return static_cast<W *>(w)->template run<Nothing>(); }});
  }
  return list;
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  const std::size_t n = v.size();
  return n % 2 == 1 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

double quantile(std::vector<double> v, double q) {
  std::sort(v.begin(), v.end());
  const double at = q * static_cast<double>(v.size() - 1);
  const auto lo = static_cast<std::size_t>(at);
  const std::size_t hi = std::min(lo + 1, v.size() - 1);
  return v[lo] + (v[hi] - v[lo]) * (at - static_cast<double>(lo));
}

// Runs one workload: under --smoke once with each reader, checking that
// they agree with zintu; else the rounds, printing each reader's median
// ratio to zintu, and to the baseline when there is one. Every workload's
// texts are ones the strict inet_pton and zintu answer alike (dotted
// decimal, or refused by both), so their results must be the same.
bool measure(const char *workload, void *w, const std::vector<ReaderRun> &readers,
             const Options &o) {
  const std::size_t n = readers.size();
  const std::size_t zintu = 0; // readers_of's order
  const bool with_nothing = std::strcmp(readers.back().name, Nothing::name) == 0;
  const std::size_t real = with_nothing ? n - 1 : n;
  // What each time is given over: zintu's, and the baseline's.
  std::vector<std::size_t> against{zintu};
  if (n > 1 && std::strcmp(readers[1].name, Baseline::name) == 0) {
    against.push_back(1);
  }
  // The warm-up round, and the results checked.
  std::vector<std::uint64_t> results(n);
  for (std::size_t r = 0; r < n; ++r) {
    results[r] = readers[r].run(w);
  }
  for (std::size_t r = 0; r < real; ++r) {
    if (results[r] != results[zintu]) {
      std::fprintf(stderr, "bench_programs: %s: %s disagrees with %s\n", workload, readers[r].name,
                   readers[zintu].name);
      return false;
    }
  }
  if (o.smoke) {
    std::printf("%s: %zu readers agree\n", workload, real);
    return true;
  }
  std::mt19937 order_generator(std::random_device{}());
  std::vector<std::size_t> order(n);
  // ratios[a][r]: reader r's time over reader against[a]'s, one a round.
  std::vector<std::vector<std::vector<double>>> ratios(against.size(),
                                                       std::vector<std::vector<double>>(n));
  for (int round = 0; round < o.rounds; ++round) {
    for (std::size_t i = 0; i < n; ++i) {
      order[i] = i;
    }
    std::shuffle(order.begin(), order.end(), order_generator);
    std::vector<double> seconds(n);
    for (std::size_t r : order) {
      const auto start = std::chrono::steady_clock::now();
      keep(readers[r].run(w));
      seconds[r] = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    const double base = with_nothing ? seconds[n - 1] : 0.0;
    for (std::size_t a = 0; a < against.size(); ++a) {
      const double by = seconds[against[a]];
      for (std::size_t r = 0; r < n; ++r) {
        ratios[a][r].push_back(with_nothing && r == n - 1 ? seconds[r] / by
                                                          : (seconds[r] - base) / (by - base));
      }
    }
  }
  for (std::size_t a = 0; a < against.size(); ++a) {
    for (std::size_t r = 0; r < n; ++r) {
      // The baseline over zintu is zintu over the baseline upside down.
      if (r != against[a] && !(a == 0 && against.size() > 1 && r == against[1])) {
        std::printf("%s\t%s\t%s\t%.3f\t%.3f\t%.3f\n", workload, readers[r].name,
                    readers[against[a]].name, median(ratios[a][r]), quantile(ratios[a][r], 0.25),
                    quantile(ratios[a][r], 0.75));
      }
    }
  }
  std::fflush(stdout);
  return true;
}

// ---- A zone-file-like loader ----------------------------------------------

// "name ttl IN A a.b.c.d" lines; the address is copied out of the line into
// a small buffer of its own, as a loader that keeps the file intact does.
class ZoneLoader {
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
      const char *line_end = q;
      while (*line_end != '\n') {
        ++line_end;
      }
      char address[16];
      const auto length = static_cast<std::size_t>(line_end - q);
      std::uint32_t a;
      if (length < sizeof address) {
        std::memcpy(address, q, length);
        address[length] = '\0';
        if (R::read(address, &a)) {
          addresses.push_back(a);
        }
      }
      p = line_end + 1;
    }
    std::uint64_t sum = addresses.size();
    for (std::uint32_t a : addresses) {
      sum = mix(sum, a);
    }
    return sum;
  }

private:
  std::string file_;
};

// ---- A blocklist loader ---------------------------------------------------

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

// One address a line, 10 % with a comment after it and 5 % no address; the
// address is cut out of the line in place by a NUL. The first pass leaves
// the NULs in the file, and every later pass finds them where it would
// write them, so all timed passes read the same bytes.
class BlocklistLoader {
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
      while (*q != ' ' && *q != '\t' && *q != '#' && *q != '\n' && *q != '\0') {
        ++q;
      }
      const bool line_ends = *q == '\n' || *q == '\0';
      *q = '\0';
      std::uint32_t a;
      if (q != p && R::read(p, &a)) {
        set.insert(a);
      }
      if (!line_ends) {
        ++q;
        while (*q != '\n' && *q != '\0') {
          ++q;
        }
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

// ---- Callers with work of their own between the calls ---------------------

// The texts a caller reads, in a random order of calls.
struct Calls {
  Calls(std::size_t count, std::size_t calls) : texts(count) {
    for (std::size_t i = 0; i < calls; ++i) {
      order.push_back(static_cast<std::uint32_t>(below(count)));
    }
  }
  Texts texts;
  std::vector<std::uint32_t> order;
};

// A caller with a table of its own, 16 to 48 KiB, walked between the calls:
// each read's place comes from the value the last read found, so a line the
// reader pushed out of L1 costs the caller its whole wait for L2, as it
// does a program that chases its own pointers. Independent reads would hide
// those waits under each other and show no cost.
class L1Caller {
public:
  L1Caller(std::size_t table_bytes, std::size_t calls)
      : calls_(5000, calls), table_(table_bytes / sizeof(std::uint64_t)) {
    for (auto &v : table_) {
      v = random_u32();
    }
  }
  template <typename R> std::uint64_t run() {
    std::uint64_t sum = 0;
    std::uint64_t v = 0;
    const std::uint64_t n = table_.size();
    for (std::uint32_t i : calls_.order) {
      for (int k = 0; k < reads_between; ++k) {
        v = table_[static_cast<std::size_t>(((v & 0xffffffffu) * n) >> 32)] + v;
      }
      std::uint32_t a = 0;
      sum = mix(sum, R::read(calls_.texts[i], &a) ? a : 1);
    }
    return sum + v;
  }

private:
  static constexpr int reads_between = 32;
  Calls calls_;
  std::vector<std::uint64_t> table_;
};

// The request handler's other work: a chain of many distinct functions,
// kept out of line, each a few reads of 256 KiB of data, about 32 KiB of
// code in all, so the reader's code and data meet a full L1 on every call.
constexpr std::size_t handler_data_words = 256 * 1024 / sizeof(std::uint64_t);
constexpr std::size_t handler_steps = 512;

template <std::size_t N>
__attribute__((noinline)) std::uint64_t handler_step(std::uint64_t x, const std::uint64_t *data,
                                                     std::uint64_t seed) {
  constexpr std::uint64_t k = 0x9e3779b97f4a7c15ull * (2 * N + 1);
  const std::uint64_t at = (seed + N * 0x9e3779b1u) & (handler_data_words - 1);
  x ^= data[at] + k;
  x = (x << (N % 29 + 3)) | (x >> (61 - N % 29));
  x += (x >> 17) ^ (N * 0x1234567u);
  return x;
}

// The whole chain, direct calls one after the other, the same for each reader;
// in blocks of 64, as compilers limit how long a fold expression may be.
constexpr std::size_t handler_block = 64;

template <std::size_t B, std::size_t... I>
std::uint64_t handle_block(std::uint64_t x, const std::uint64_t *data, std::uint64_t seed,
                           std::index_sequence<I...>) {
  ((x = handler_step<B * handler_block + I>(x, data, seed)), ...);
  return x;
}

template <std::size_t... B>
std::uint64_t handle_blocks(std::uint64_t x, const std::uint64_t *data, std::uint64_t seed,
                            std::index_sequence<B...>) {
  ((x = handle_block<B>(x, data, seed, std::make_index_sequence<handler_block>{})), ...);
  return x;
}

__attribute__((noinline)) std::uint64_t handle(std::uint64_t x, const std::uint64_t *data,
                                               std::uint64_t seed) {
  return handle_blocks(x, data, seed, std::make_index_sequence<handler_steps / handler_block>{});
}

class RequestHandler {
public:
  explicit RequestHandler(std::size_t requests)
      : calls_(5000, requests), data_(handler_data_words) {
    for (auto &v : data_) {
      v = random_u32();
    }
  }
  template <typename R> std::uint64_t run() {
    std::uint64_t sum = 0;
    for (std::uint32_t i : calls_.order) {
      std::uint32_t a = 0;
      const std::uint64_t seed = R::read(calls_.texts[i], &a) ? a : 1;
      sum = mix(sum, handle(seed, data_.data(), seed));
    }
    return sum;
  }

private:
  Calls calls_;
  std::vector<std::uint64_t> data_;
};

// One call at a time: the text of each call is chosen by the last call's
// result, so no call can start before the last has ended.
class Latency {
public:
  explicit Latency(std::size_t calls) : texts_(5000), calls_(calls) {}
  template <typename R> std::uint64_t run() {
    std::uint64_t sum = 0;
    std::uint32_t a = 0;
    for (std::size_t i = 0; i < calls_; ++i) {
      const std::size_t next = ((a ^ i) * 0x9e3779b1u >> 7) % texts_.size();
      if (!R::read(texts_[next], &a)) {
        a = 1;
      }
      sum = mix(sum, a);
    }
    return sum;
  }

private:
  Texts texts_;
  std::size_t calls_;
};

// Calls back to back, each text picked at random, nothing between them but
// folding in the result: reading is nearly the whole program.
class BackToBack {
public:
  explicit BackToBack(std::size_t calls) : calls_(5000, calls) {}
  template <typename R> std::uint64_t run() {
    std::uint64_t sum = 0;
    for (std::uint32_t i : calls_.order) {
      std::uint32_t a = 0;
      sum = mix(sum, R::read(calls_.texts[i], &a) ? a : 1);
    }
    return sum;
  }

private:
  Calls calls_;
};

// ---- Caches evicted between calls -----------------------------------------

// Every line of a buffer the size of one cache level read between calls.
// Each call's text waits on the walk before it, and each walk on the call
// before it (through `zero_`, which is 0 but not to the compiler), so the
// call cannot run hidden under the walk's loads.
class Evicted {
public:
  Evicted(std::size_t bytes, std::size_t calls) : calls_(5000, calls), buffer_(bytes, 1) {}
  template <typename R> std::uint64_t run() {
    std::uint64_t sum = 0;
    std::uint32_t a = 0;
    for (std::uint32_t i : calls_.order) {
      for (std::size_t at = a & zero_; at < buffer_.size(); at += 64) {
        sum += static_cast<unsigned char>(buffer_[at]);
      }
      const char *text = calls_.texts[i] + (sum & zero_);
      sum = mix(sum, R::read(text, &a) ? a : 1);
    }
    return sum;
  }

private:
  Calls calls_;
  std::vector<char> buffer_;
  volatile std::size_t zero_storage_ = 0;
  const std::size_t zero_ = zero_storage_;
};

// The C library's word for a cache's size where it has one.
#if defined(_SC_LEVEL1_DCACHE_SIZE) && defined(_SC_LEVEL2_CACHE_SIZE)
#define ZINTU_CACHE_BYTES(level, otherwise) cache_bytes(_SC_##level, otherwise)
std::size_t cache_bytes(int name, std::size_t otherwise) {
  const long bytes = sysconf(name);
  return bytes > 0 ? static_cast<std::size_t>(bytes) : otherwise;
}
#else
#define ZINTU_CACHE_BYTES(level, otherwise) (otherwise)
#endif

#if defined(ZINTU_PROGRAMS_X86_64)
// Every line of the zintu library and of the baseline as loaded (code and
// tables), and the few KiB around inet_pton in the C library, flushed
// before each call.
class Cold {
public:
  explicit Cold(std::size_t calls) : calls_(5000, calls), spans_(zintu::bench::cold_spans()) {}
  template <typename R> std::uint64_t run() {
    std::uint64_t sum = 0;
    for (std::uint32_t i : calls_.order) {
      zintu::bench::flush(spans_);
      _mm_clflush(calls_.texts[i]);
      _mm_mfence();
      _mm_lfence(); // nothing of the call starts before the flush is done
      std::uint32_t a = 0;
      sum = mix(sum, R::read(calls_.texts[i], &a) ? a : 1);
    }
    return sum;
  }

private:
  Calls calls_;
  std::vector<zintu::bench::Span> spans_;
};
#endif

// ---- The workloads --------------------------------------------------------

struct Workload {
  const char *name;
  std::function<bool(const Options &)> go;
};

template <typename W, typename Make>
Workload workload(const char *name, bool with_nothing, Make make) {
  return {name, [name, with_nothing, make](const Options &o) {
            W w = make(o);
            return measure(name, &w, readers_of<W>(with_nothing), o);
          }};
}

std::vector<Workload> workloads() {
  std::vector<Workload> list{
      workload<ZoneLoader>("zone_file", false,
                           [](const Options &o) { return ZoneLoader(sized(o, 300000, 2000)); }),
      workload<BlocklistLoader>(
          "blocklist", false,
          [](const Options &o) { return BlocklistLoader(sized(o, 1000000, 5000)); }),
      workload<L1Caller>(
          "l1_caller_16KiB", false,
          [](const Options &o) { return L1Caller(16 * 1024, sized(o, 200000, 500)); }),
      workload<L1Caller>(
          "l1_caller_32KiB", false,
          [](const Options &o) { return L1Caller(32 * 1024, sized(o, 200000, 500)); }),
      workload<L1Caller>(
          "l1_caller_48KiB", false,
          [](const Options &o) { return L1Caller(48 * 1024, sized(o, 200000, 500)); }),
      workload<RequestHandler>(
          "request_handler", false,
          [](const Options &o) { return RequestHandler(sized(o, 20000, 100)); }),
      workload<BackToBack>("back_to_back", false,
                           [](const Options &o) { return BackToBack(sized(o, 500000, 1000)); }),
      workload<Latency>("latency", false,
                        [](const Options &o) { return Latency(sized(o, 500000, 1000)); }),
      workload<Evicted>("l1_evicted", true,
                        [](const Options &o) {
                          return Evicted(ZINTU_CACHE_BYTES(LEVEL1_DCACHE_SIZE, 32 * 1024),
                                         sized(o, 50000, 200));
                        }),
      workload<Evicted>("l2_evicted", true,
                        [](const Options &o) {
                          return Evicted(ZINTU_CACHE_BYTES(LEVEL2_CACHE_SIZE, 512 * 1024),
                                         sized(o, 3000, 20));
                        }),
  };
#if defined(ZINTU_PROGRAMS_X86_64)
  list.push_back(
      workload<Cold>("cold", true, [](const Options &o) { return Cold(sized(o, 3000, 20)); }));
#endif
  return list;
}

int usage() {
  std::fprintf(stderr, "usage: bench_programs [--smoke] [--rounds N] [--only WORKLOAD] | --list\n");
  return 2;
}

} // namespace

int main(int argc, char **argv) {
  zintu::bench::load_baseline("bench_programs");
  Options o;
  const char *only = nullptr;
  bool list = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--smoke") {
      o.smoke = true;
    } else if (arg == "--list") {
      list = true;
    } else if (arg == "--rounds" && i + 1 < argc) {
      o.rounds = std::atoi(argv[++i]);
      if (o.rounds < 1) {
        return usage();
      }
    } else if (arg == "--only" && i + 1 < argc) {
      only = argv[++i];
    } else {
      return usage();
    }
  }
  if (!list && !o.smoke) {
    std::printf("# ratio of the whole program's time with the reader to its time with the "
                "one against: median, first and third quartiles of %d rounds\n",
                o.rounds);
    std::printf("# workload\treader\tagainst\tmedian\tq1\tq3\n");
  }
  bool ok = true;
  bool found = only == nullptr;
  for (const Workload &w : workloads()) {
    if (only != nullptr && std::strcmp(only, w.name) != 0) {
      continue;
    }
    found = true;
    if (list) {
      std::printf("%s\n", w.name);
      continue;
    }
    ok = w.go(o) && ok;
  }
  if (!found) {
    std::fprintf(stderr, "bench_programs: no workload %s\n", only);
    return 2;
  }
  return ok ? 0 : 1;
}
