/* SPDX-FileCopyrightText: 2026 The zintu authors */
/* SPDX-License-Identifier: MIT */
/*
 * The table of texts with known verdicts (cases.inc) as one C array, for the
 * C programs: the musl check and the board programs. Each program that
 * includes it has its own copy.
 */
#ifndef ZINTU_TESTS_CASES_H
#define ZINTU_TESTS_CASES_H

#include <stddef.h>

struct zintu_case {
  const char *text;
  size_t length;          /* of the whole literal, so bytes after an embedded NUL count */
  int result;             /* 1 for an address, 0 otherwise */
  unsigned char bytes[4]; /* the address, most significant first, when result is 1 */
};

static const struct zintu_case zintu_cases[] = {
#define ZINTU_ACCEPTED(t, b0, b1, b2, b3) {t, sizeof(t) - 1, 1, {b0, b1, b2, b3}},
#define ZINTU_REFUSED(t) {t, sizeof(t) - 1, 0, {0, 0, 0, 0}},
#include "cases.inc"
#undef ZINTU_ACCEPTED
#undef ZINTU_REFUSED
};

#define ZINTU_CASE_COUNT (sizeof zintu_cases / sizeof zintu_cases[0])

#endif
