/* SPDX-FileCopyrightText: 2026 The zintu authors */
/* SPDX-License-Identifier: MIT */
#include "board_checks.h"

#include <zintu/net.h>

#include <stdio.h>
#include <string.h>

#include "cases.h"
#include "reference_reader.h"

uint32_t board_random_next(struct board_random *random) {
  random->state ^= random->state << 13;
  random->state ^= random->state >> 17;
  random->state ^= random->state << 5;
  return random->state;
}

unsigned board_random_below(struct board_random *random, unsigned n) {
  return (unsigned)(board_random_next(random) % n);
}

/*
 * A byte from the classes that decide a reading, weighted towards digits and
 * dots: digits, dots, x and X, hexadecimal letters, white space, bytes of
 * 0x80 and above, and any other byte.
 */
static char random_byte(struct board_random *random) {
  static const char white[] = " \t\n\v\f\r";
  static const char hex_letters[] = "abcdefABCDEF";
  const unsigned kind = board_random_below(random, 100);
  unsigned c = 0;
  if (kind < 45) {
    c = '0' + board_random_below(random, 10);
  } else if (kind < 65) {
    c = '.';
  } else if (kind < 70) {
    c = board_random_below(random, 2) == 0 ? 'x' : 'X';
  } else if (kind < 80) {
    c = (unsigned char)hex_letters[board_random_below(random, 12)];
  } else if (kind < 88) {
    c = (unsigned char)white[board_random_below(random, 6)];
  } else if (kind < 94) {
    c = 0x80 + board_random_below(random, 0x80);
  } else {
    c = 1 + board_random_below(random, 0x7f);
  }
  return (char)c;
}

/* Appends c at out[*n] while there is room. */
static void put(char *out, size_t *n, size_t room, char c) {
  if (*n < room) {
    out[(*n)++] = c;
  }
}

/* Appends one part in a random base, at most `room` bytes of it. */
static size_t random_part(struct board_random *random, char *out, size_t room) {
  static const char hex_digits[] = "0123456789abcdefABCDEF";
  size_t n = 0;
  unsigned i;
  const unsigned digits = board_random_below(random, 4) == 0 ? board_random_below(random, 12)
                                                             : 1 + board_random_below(random, 3);
  switch (board_random_below(random, 4)) {
  case 0: /* hexadecimal, perhaps with no digit after the prefix */
    put(out, &n, room, '0');
    put(out, &n, room, board_random_below(random, 2) == 0 ? 'x' : 'X');
    for (i = 0; i < digits; ++i) {
      put(out, &n, room, hex_digits[board_random_below(random, 22)]);
    }
    break;
  case 1: /* octal, perhaps with an 8 or a 9 in it */
    put(out, &n, room, '0');
    for (i = 0; i < digits; ++i) {
      const unsigned base = board_random_below(random, 8) == 0 ? 10 : 8;
      put(out, &n, room, (char)('0' + board_random_below(random, base)));
    }
    break;
  default: /* decimal, the common case */
    put(out, &n, room, (char)('1' + board_random_below(random, 9)));
    for (i = 1; i < digits; ++i) {
      put(out, &n, room, (char)('0' + board_random_below(random, 10)));
    }
    break;
  }
  return n;
}

/*
 * Half of the texts are one to five parts, some then changed at one byte and
 * some followed by white space or other bytes; the other half bytes drawn
 * from random_byte.
 */
void board_random_text(struct board_random *random, char *out) {
  size_t n = 0;
  if (board_random_below(random, 2) == 0) {
    const unsigned parts = 1 + board_random_below(random, 5);
    unsigned i;
    unsigned tail;
    for (i = 0; i < parts && n < BOARD_TEXT_ROOM; ++i) {
      if (i > 0) {
        out[n++] = '.';
      }
      n += random_part(random, out + n, BOARD_TEXT_ROOM - n);
    }
    if (n > 0 && board_random_below(random, 4) == 0) {
      /* The byte is drawn before its place. */
      const char c = random_byte(random);
      out[board_random_below(random, (unsigned)n)] = c;
    }
    tail = board_random_below(random, 8) == 0 ? board_random_below(random, 6) : 0;
    for (i = 0; i < tail && n < BOARD_TEXT_ROOM; ++i) {
      out[n++] = random_byte(random);
    }
  } else {
    const unsigned length = board_random_below(random, 8) == 0
                                ? board_random_below(random, BOARD_TEXT_ROOM + 1)
                                : board_random_below(random, 20);
    while (n < length) {
      out[n++] = random_byte(random);
    }
  }
  out[n] = '\0';
}

void board_print_text(const char *text, size_t length) {
  size_t i;
  printf("\"");
  for (i = 0; i < length; ++i) {
    const unsigned char c = (unsigned char)text[i];
    if (c >= 0x20 && c < 0x7f && c != '"' && c != '\\') {
      printf("%c", c);
    } else {
      printf("\\x%02x", c);
    }
  }
  printf("\"");
}

int board_agrees(const char *text, size_t length, int result, const unsigned char *bytes) {
  static const unsigned char untouched[4] = {0x5a, 0x5a, 0x5a, 0x5a};
  unsigned char area[6];
  int got;
  int quiet;
  int right;
  memset(area, 0x5a, sizeof area);
  got = zintu_net_aton(text, (struct in_addr *)(void *)(area + 1));
  quiet = zintu_net_aton(text, NULL);
  right = got == result && quiet == result && area[0] == 0x5a && area[5] == 0x5a &&
          memcmp(area + 1, result == 1 ? bytes : untouched, 4) == 0;
  if (!right) {
    board_print_text(text, length);
    printf(": result %d (%d with no destination), expected %d; stored %u.%u.%u.%u\n", got, quiet,
           result, area[1], area[2], area[3], area[4]);
  }
  return right;
}

static struct zintu_reference_verdict reference(const char *text) {
  return zintu_reference_read((const unsigned char *)text);
}

/*
 * Each text is read by the reference too, so a board that builds the
 * reference reader wrongly cannot pass the random run unnoticed.
 */
int board_check_table(void) {
  int wrong = 0;
  unsigned accepted = 0;
  size_t i;
  for (i = 0; i < ZINTU_CASE_COUNT; ++i) {
    const struct zintu_case *c = &zintu_cases[i];
    const struct zintu_reference_verdict want = reference(c->text);
    if (want.result != c->result || (c->result == 1 && memcmp(want.bytes, c->bytes, 4) != 0)) {
      board_print_text(c->text, c->length);
      printf(": the reference reader reads it otherwise (result %d, %u.%u.%u.%u)\n", want.result,
             want.bytes[0], want.bytes[1], want.bytes[2], want.bytes[3]);
      ++wrong;
    }
    wrong += board_agrees(c->text, c->length, c->result, c->bytes) ? 0 : 1;
    accepted += (unsigned)c->result;
  }
  if (wrong != 0) {
    printf("%d of the table's %u texts read wrongly\n", wrong, (unsigned)ZINTU_CASE_COUNT);
  } else {
    printf("table: %u texts (%u accepted, %u refused) read as expected\n",
           (unsigned)ZINTU_CASE_COUNT, accepted, (unsigned)ZINTU_CASE_COUNT - accepted);
  }
  return wrong;
}

int board_check_random(unsigned long texts) {
  struct board_random random = {BOARD_SEED};
  char text[BOARD_TEXT_ROOM + 1];
  unsigned long accepted = 0;
  unsigned long i;
  for (i = 0; i < texts; ++i) {
    struct zintu_reference_verdict want;
    board_random_text(&random, text);
    want = reference(text);
    if (!board_agrees(text, strlen(text), want.result, want.bytes)) {
      printf("random text %lu of seed 0x%08lx\n", i, (unsigned long)BOARD_SEED);
      return 0;
    }
    accepted += (unsigned long)want.result;
  }
  printf("random: %lu texts (%lu of them addresses) read as the reference reader reads them\n",
         texts, accepted);
  return 1;
}
