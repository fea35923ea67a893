// SPDX-FileCopyrightText: 2026 The zintu authors
// SPDX-License-Identifier: MIT
#include "reference_reader.hpp"

#include <cctype>
#include <cstdint>

namespace zintu::test {
namespace {

// Finds the terminator, then judges the dotted parts from left to right and returns at the first
// refusal, with the index of the byte that decides it. Each part before a dot fills one byte from
// the top of the address, and the last part fills all that remains. A second function runs a
// reader against such a verdict and gathers the differences as text.
bool is_terminator(unsigned char c) {
  return c == '\0' || (c < 0x80 && std::isspace(c));
}

// 0..15 for the bytes that can be digits in some base, -1 for all others.
int digit_value(unsigned char c) {
  if (c >= '0' && c <= '9') {
    return c - '0';
  }
  if (c >= 'a' && c <= 'f') {
    return c - 'a' + 10;
  }
  if (c >= 'A' && c <= 'F') {
    return c - 'A' + 10;
  }
  return -1;
}

struct Part {
  bool ok;
  std::size_t failed_at; // when not ok
  std::uint64_t value;
  bool has_digit;
};

Part failed(std::size_t at) {
  return {false, at, 0, false};
}

// Judges the part text[start, stop), which contains no dot and no terminator.
Part judge_part(const unsigned char *text, std::size_t start, std::size_t stop) {
  // An empty part fails at the dot or terminator that follows it: "1..2" is refused at index 2.
  // Hexadecimal letters cannot open a part.
  if (start == stop || digit_value(text[start]) < 0 || digit_value(text[start]) > 9) {
    return failed(start);
  }
  int base = 10;
  std::size_t digits = start;
  if (text[start] == '0') {
    // The length test keeps a lone "0" from looking past its own part.
    if (stop - start >= 2 && (text[start + 1] == 'x' || text[start + 1] == 'X')) {
      base = 16;
      digits = start + 2;
    } else {
      base = 8; // the "0" is itself an octal digit
    }
  }
  std::uint64_t value = 0; // at most 0xffffffff * 16 + 15 before the check
  for (std::size_t k = digits; k < stop; ++k) {
    const int d = digit_value(text[k]);
    if (d < 0 || d >= base) {
      return failed(k);
    }
    value = value * static_cast<unsigned>(base) + static_cast<unsigned>(d);
    if (value > 0xffffffffu) {
      return failed(k); // refused at the digit that no longer fits
    }
  }
  // A bare "0x" passes here with value 0 and has_digit false. Only the last part needs a digit, so
  // "0x.1" reads as 0.0.0.1.
  return {true, 0, value, digits < stop};
}

ReferenceVerdict refused(std::size_t at) {
  return {0, {0, 0, 0, 0}, at};
}

} // namespace

ReferenceVerdict reference_read(const unsigned char *text) {
  std::size_t end = 0;
  while (!is_terminator(text[end])) {
    ++end;
  }

  std::uint64_t completed[3] = {0, 0, 0};
  std::size_t count = 0;
  std::size_t start = 0;
  for (;;) {
    std::size_t stop = start;
    while (stop < end && text[stop] != '.') {
      ++stop;
    }
    const Part part = judge_part(text, start, stop);
    if (!part.ok) {
      return refused(part.failed_at);
    }
    if (stop == end) {
      // The last part, ended by the terminator.
      if (!part.has_digit) {
        return refused(end);
      }
      // Three earlier parts leave 255, two leave 65535, one leaves 16777215. The shift is done in
      // 64 bits because with no earlier part it is by 32.
      const std::uint64_t room = (std::uint64_t{1} << (32 - 8 * count)) - 1;
      if (part.value > room) {
        return refused(end);
      }
      std::uint64_t address = part.value;
      for (std::size_t i = 0; i < count; ++i) {
        // For "1.2.3" this puts 1 and 2 in the top two bytes, and the last part gives 0.3:
        // 1.2.0.3.
        address |= completed[i] << (24 - 8 * i);
      }
      return {1,
              {static_cast<unsigned char>(address >> 24), static_cast<unsigned char>(address >> 16),
               static_cast<unsigned char>(address >> 8), static_cast<unsigned char>(address)},
              end};
    }
    // A dot follows the part.
    if (count == 3 || part.value > 0xff) {
      // Refused at the dot, not at a digit: "256.1" fails at index 3. Stopping at a fourth dot
      // also keeps completed within its three entries.
      return refused(stop);
    }
    completed[count++] = part.value;
    // After a trailing dot, start equals end, and the next turn refuses the empty part there.
    start = stop + 1;
  }
}

} // namespace zintu::test
