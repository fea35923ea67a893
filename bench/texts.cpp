// SPDX-FileCopyrightText: 2026 The zintu authors
// SPDX-License-Identifier: MIT
#include "texts.hpp"

#include <random>

namespace zintu::bench {

Texts::Texts(const std::vector<std::string> &texts) {
  std::vector<std::size_t> offsets;
  for (const auto &t : texts) {
    offsets.push_back(arena_.size());
    arena_ += t;
    arena_ += '\0';
    bytes_ += t.size() + 1;
  }
  for (std::size_t offset : offsets) {
    pointers_.push_back(arena_.data() + offset);
  }
}

// mt19937's output is fixed by the standard; the distributions are not, so
// they are done by hand.
std::uint32_t random_u32() {
  static std::mt19937 g(20261222u);
  return static_cast<std::uint32_t>(g());
}

std::size_t below(std::size_t n) {
  return static_cast<std::size_t>((static_cast<std::uint64_t>(random_u32()) * n) >> 32);
}

std::string dotted(std::uint32_t a) {
  return std::to_string(a >> 24) + '.' + std::to_string((a >> 16) & 0xff) + '.' +
         std::to_string((a >> 8) & 0xff) + '.' + std::to_string(a & 0xff);
}

std::vector<std::string> random_dotted(std::size_t count) {
  std::vector<std::string> texts;
  for (std::size_t i = 0; i < count; ++i) {
    texts.push_back(dotted(random_u32()));
  }
  return texts;
}

} // namespace zintu::bench
