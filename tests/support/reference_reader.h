/* SPDX-FileCopyrightText: 2026 The zintu authors */
/* SPDX-License-Identifier: MIT */
/*
 * An independent reader of numbers-and-dots text, for checking the library.
 *
 * It is written to be obviously right rather than fast, and shaped unlike
 * the library: it finds the end of the text first, splits it at the dots,
 * then judges each part on its own. It is C, with the C library alone, so
 * board programs whose compiler has no C++ library build it too.
 */
#ifndef ZINTU_TESTS_REFERENCE_READER_H
#define ZINTU_TESTS_REFERENCE_READER_H

#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

struct zintu_reference_verdict {
  int result;             /* 1 for an address, 0 otherwise */
  unsigned char bytes[4]; /* the address, most significant first, when result is 1 */
  size_t last;            /* index of the last byte a one-pass reader has to read */
};

/* `text` is NUL-terminated; it may be read to its end. */
struct zintu_reference_verdict zintu_reference_read(const unsigned char *text);

#ifdef __cplusplus
}
#endif

#endif
