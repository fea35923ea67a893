// SPDX-FileCopyrightText: 2026 The zintu authors
// SPDX-License-Identifier: MIT
// Where every benchmark's texts come from: one random source with a fixed
// seed, so runs and machines compare, and one store of NUL-terminated texts.
#ifndef ZINTU_BENCH_TEXTS_HPP
#define ZINTU_BENCH_TEXTS_HPP

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace zintu::bench {

// Many NUL-terminated texts, laid out one after the other in the order
// given, which is the order they are read in.
class Texts {
public:
  explicit Texts(const std::vector<std::string> &texts);
  const std::vector<const char *> &texts() const { return pointers_; }
  std::size_t size() const { return pointers_.size(); }
  const char *operator[](std::size_t i) const { return pointers_[i]; }
  std::size_t bytes() const { return bytes_; } // read per pass, NULs included

private:
  std::string arena_;
  std::vector<const char *> pointers_;
  std::size_t bytes_ = 0;
};

// The next number of the one random source (mt19937, seeded 20261222). A
// program draws in the same order on every run, so it gets the same texts.
std::uint32_t random_u32();
// A number below n from the same source.
std::size_t below(std::size_t n);
// The address in numbers-and-dots notation, most significant part first.
std::string dotted(std::uint32_t address);
// `count` random dotted-decimal addresses.
std::vector<std::string> random_dotted(std::size_t count);

} // namespace zintu::bench

#endif
