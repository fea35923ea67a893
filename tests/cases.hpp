// SPDX-FileCopyrightText: 2026 The zintu authors
// SPDX-License-Identifier: MIT
// Texts with known verdicts, shared by the tests that need real examples.
#ifndef ZINTU_TESTS_CASES_HPP
#define ZINTU_TESTS_CASES_HPP

#include <array>
#include <string>
#include <vector>

namespace zintu::test {

struct Accepted {
  std::string text;
  std::array<unsigned char, 4> bytes;
};

// Built with lengths so embedded bytes such as NUL survive.
inline std::string text(const char *s, std::size_t n) {
  return std::string(s, n);
}

inline const std::vector<Accepted> &accepted_cases() {
  static const std::vector<Accepted> cases = {
      // four decimal parts
      {"1.2.3.4", {1, 2, 3, 4}},
      {"0.0.0.0", {0, 0, 0, 0}},
      {"255.255.255.255", {255, 255, 255, 255}},
      {"192.168.100.200", {192, 168, 100, 200}},
      // fewer parts: the last one fills the room left
      {"127.1", {127, 0, 0, 1}},
      {"1.2.3", {1, 2, 0, 3}},
      {"1.0xffffff", {1, 255, 255, 255}},
      {"1.16777215", {1, 255, 255, 255}},
      {"1.2.0xffff", {1, 2, 255, 255}},
      {"1.2.65535", {1, 2, 255, 255}},
      {"3232235777", {192, 168, 1, 1}},
      {"4294967295", {255, 255, 255, 255}},
      {"0xffffffff", {255, 255, 255, 255}},
      {"037777777777", {255, 255, 255, 255}},
      // octal
      {"0", {0, 0, 0, 0}},
      {"00", {0, 0, 0, 0}},
      {"017", {0, 0, 0, 15}},
      {"010.1", {8, 0, 0, 1}},
      {"01.02.03.010", {1, 2, 3, 8}},
      {"0.9", {0, 0, 0, 9}},
      {"0377.0377.0377.0377", {255, 255, 255, 255}},
      {"0300.0250.1.1", {192, 168, 1, 1}},
      // hexadecimal, letters of both cases mixed with digits
      {"0X1F", {0, 0, 0, 31}},
      {"0x1f.0XAb", {31, 0, 0, 171}},
      {"0x7f.1", {127, 0, 0, 1}},
      {"0xff.1", {255, 0, 0, 1}},
      {"0xc0a80101", {192, 168, 1, 1}},
      {"0xAbCdEf01", {0xab, 0xcd, 0xef, 0x01}},
      {"0xc0.0xA8.0x1.0x1", {192, 168, 1, 1}},
      // a bare prefix closed by a dot counts as 0
      {"0x.1", {0, 0, 0, 1}},
      {"1.0x.2", {1, 0, 0, 2}},
      {"0x.0x.0x.1", {0, 0, 0, 1}},
      // leading zeros never overflow
      {"0x00000000000ff.1", {255, 0, 0, 1}},
      {"000000000000000000000017", {0, 0, 0, 15}},
      {"1.2.3.0000000000000000004", {1, 2, 3, 4}},
      // white space ends the text; what follows is never looked at
      {"1.2.3.4 and more", {1, 2, 3, 4}},
      {"1 .2", {0, 0, 0, 1}},
      {"1.2.3.4\t", {1, 2, 3, 4}},
      {"1.2.3.4\n", {1, 2, 3, 4}},
      {"1.2.3.4\v", {1, 2, 3, 4}},
      {"1.2.3.4\f", {1, 2, 3, 4}},
      {"1.2.3.4\r", {1, 2, 3, 4}},
      {"1.2.3.4 \x80\xff", {1, 2, 3, 4}},
      {text("1.2.3.4\0"
            "5",
            9),
       {1, 2, 3, 4}},
  };
  return cases;
}

inline const std::vector<std::string> &refused_cases() {
  static const std::vector<std::string> cases = {
      // nothing, or no digit first
      "",
      " 1.2.3.4",
      "\t1",
      "+1",
      "-1",
      ".1",
      "a",
      "x1",
      "\x80",
      "1..2",
      "1.",
      "1.2.3.",
      // too many parts: the fourth dot breaks the text
      "1.2.3.4.5",
      "1.2.3.4.",
      // completed parts above one byte, in every base
      "256.1.1.1",
      "1.256.1.1",
      "1.1.256.1",
      "0x100.1",
      "0400.1",
      "1.0x100.1",
      "1.2.0400.1",
      // the last part above the room left
      "1.1.1.256",
      "1.16777216",
      "1.0x1000000",
      "1.2.65536",
      "1.2.0x10000",
      "1.2.3.0x100",
      "1.2.3.0400",
      // 8 and 9 are no octal digits
      "08",
      "09",
      "018",
      "1.2.3.09",
      "0.08",
      // a bare prefix as the last part
      "0x",
      "0X",
      "0x ",
      "1.0x",
      "0x.0x",
      // the number ends at a byte that is neither a dot nor an end
      "0xg",
      "0x@",
      "0x1`",
      "0xG",
      "00x1",
      "0xx1",
      "1x",
      "1.2.3.4,",
      "1.2.3.4a",
      "1.2.3.4/24",
      "::1",
      "1:2",
      "example.com",
      "1.2.3.4\x80",
      "1.2.3.4\x85",
      "1.2.3.4\xa0",
      "1.2.3.4\xff",
      "1\x1f",
      "1\x1c",
      // parts that no longer fit in 32 bits are refused, not wrapped
      "4294967296",
      "4294967297.1",
      "4294967552.1",
      "0x100000000",
      "0x1000000ff.1",
      "040000000000",
      "1.4294967296",
      "99999999999999999999",
  };
  return cases;
}

} // namespace zintu::test

#endif
