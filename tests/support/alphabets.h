/* SPDX-FileCopyrightText: 2026 The zintu authors */
/* SPDX-License-Identifier: MIT */
/*
 * The alphabets of the exhaustive tests: every text of up to so many bytes
 * over each is read by the library and by the reference reader. C, so the
 * C++ tests (tests/unit/exhaustive_test.cpp) and the board programs read the
 * same texts. Quick mode (ZINTU_EXHAUSTIVE_QUICK=1, and a board) takes the
 * shorter length.
 */
#ifndef ZINTU_TESTS_ALPHABETS_H
#define ZINTU_TESTS_ALPHABETS_H

/*
 * Digits that matter to octal and decimal, the first and last hexadecimal
 * letters in both cases, a letter that is not hexadecimal, both prefix
 * letters, the dot, two white-space bytes, "@" (the byte just below "a" once
 * case is folded) and a byte above 0x7f (a "1" with the top bit set).
 */
static const char zintu_alphabet[] = "0178"
                                     "9aAfFgxX. \t@\xb1";
#define ZINTU_ALPHABET_LONGEST 6
#define ZINTU_ALPHABET_LONGEST_QUICK 5

/*
 * Every byte of every class edge the reader tests, and the bytes either side
 * of it: the decimal, octal and hexadecimal digits ('/' to ':', '6' to '8',
 * '`' to 'g', '@' to 'G'), both prefix letters, the dot, the edges of the
 * POSIX white space, the 0x80 limit and the last byte. Too many symbols for
 * six bytes, so these texts are shorter; each edge is met at every place a
 * short text can hold it.
 */
static const char zintu_wide_alphabet[] = "/01678"
                                          "9:`abefg@ABEFGwxyWXY-."
                                          "\x08\t\r\x0e\x1f !~\x7f\x80\x81\xfe\xff";
#define ZINTU_WIDE_ALPHABET_LONGEST 4
#define ZINTU_WIDE_ALPHABET_LONGEST_QUICK 3

#endif
