// SPDX-FileCopyrightText: 2026 The zintu authors
// SPDX-License-Identifier: MIT
#include "workloads.hpp"

#include <map>
#include <memory>

namespace zintu::bench {

namespace {

std::vector<std::string> cycled(const std::vector<std::string> &forms) {
  std::vector<std::string> texts;
  for (std::size_t i = 0; i < workload_size; ++i) {
    texts.push_back(forms[i % forms.size()]);
  }
  return texts;
}

} // namespace

const Texts &decimal() {
  static const Texts w(random_dotted(workload_size));
  return w;
}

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

const Texts &long_text(std::size_t bytes) {
  static std::map<std::size_t, std::unique_ptr<Texts>> made;
  auto &w = made[bytes];
  if (!w) {
    w = std::make_unique<Texts>(std::vector<std::string>{std::string(bytes, '0')});
  }
  return *w;
}

} // namespace zintu::bench
