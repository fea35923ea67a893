// SPDX-FileCopyrightText: 2026 The zintu authors
// SPDX-License-Identifier: MIT
// Differential fuzzer: the library against the reference reader.
//
// The text is copied into a heap buffer that ends at the last byte the
// reference says a one-pass reader may read (no NUL after a white-space or
// breaking byte), so AddressSanitizer stops any read past it.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "reference_reader.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  // The reader sees the input up to its first NUL.
  const std::string text(reinterpret_cast<const char *>(data),
                         strnlen(reinterpret_cast<const char *>(data), size));
  const auto want =
      zintu::test::reference_read(reinterpret_cast<const unsigned char *>(text.c_str()));

  const std::size_t laid_size = want.last + 1;
  const std::unique_ptr<char[]> laid(new char[laid_size]);
  std::memcpy(laid.get(), text.c_str(), laid_size);

  const std::string wrong = zintu::test::disagreement(laid.get(), want);
  if (!wrong.empty()) {
    std::fprintf(stderr, "zintu_net_aton disagrees on a text of %zu bytes: %s\n", text.size(),
                 wrong.c_str());
    std::abort();
  }
  return 0;
}
