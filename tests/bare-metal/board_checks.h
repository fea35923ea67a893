/* SPDX-FileCopyrightText: 2026 The zintu authors */
/* SPDX-License-Identifier: MIT */
/*
 * The checks a board program makes where GoogleTest does not run, in C with
 * the C library alone: the shared table of texts, and random texts, most of
 * them nearly addresses, each read by the library and by the reference
 * reader built for the same board. The pieces are apart so that a board
 * that lays its texts somewhere of its own can take them one by one.
 */
#ifndef ZINTU_TESTS_BOARD_CHECKS_H
#define ZINTU_TESTS_BOARD_CHECKS_H

#include <stddef.h>
#include <stdint.h>

/* xorshift32: 32-bit arithmetic only, fast on every core. */
struct board_random {
  uint32_t state;
};
uint32_t board_random_next(struct board_random *random);
/* 0 to n - 1. */
unsigned board_random_below(struct board_random *random, unsigned n);

/* The longest random text, its NUL aside. */
#define BOARD_TEXT_ROOM 48
/* A random text in `out` (BOARD_TEXT_ROOM + 1 bytes), NUL-terminated. */
void board_random_text(struct board_random *random, char *out);

/* Prints `length` bytes of `text`, every byte outside printable ASCII as \xHH. */
void board_print_text(const char *text, size_t length);

/*
 * Whether the library does with `text` what it must: `result`, and when it
 * is 1 the four bytes, most significant first. Both calls, with a
 * destination at an odd address and with none, are checked; a refused text,
 * like the bytes beside the destination, leaves memory as it was. Prints
 * what went wrong, with `length` bytes of the text.
 */
int board_agrees(const char *text, size_t length, int result, const unsigned char *bytes);

/*
 * The table (cases.h) through the library and the reference reader; prints
 * a line of what it checked, or one a wrong text. Returns how many were
 * wrong.
 */
int board_check_table(void);

/*
 * `texts` random texts from BOARD_SEED through the library and the
 * reference reader; prints a line of what it checked, or the first text
 * they read apart, where it stops. Returns 1 when all agree.
 */
#define BOARD_SEED 0x5eed1e55u
int board_check_random(unsigned long texts);

#endif
