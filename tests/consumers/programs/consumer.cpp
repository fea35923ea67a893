// SPDX-FileCopyrightText: 2026 The zintu authors
// SPDX-License-Identifier: MIT
// A C++ program of a library user: links zintu and checks one answer.
#include <zintu/net.h>

#include <cstring>
#include <iostream>

int main() {
  in_addr a{};
  const unsigned char want[4] = {192, 168, 1, 1};
  if (zintu_net_aton("0300.0250.1.1", &a) != 1 || std::memcmp(&a, want, 4) != 0) {
    std::cerr << "consumer (C++): wrong answer\n";
    return 1;
  }
  std::cout << "consumer (C++): 0300.0250.1.1 -> 192.168.1.1\n";
  return 0;
}
