/* SPDX-FileCopyrightText: 2026 The zintu authors */
/* SPDX-License-Identifier: MIT */
#include "reference_reader.h"

#include <ctype.h>
#include <stdint.h>

static int is_terminator(unsigned char c) {
  return c == '\0' || (c < 0x80 && isspace(c));
}

/* 0..15 for the bytes that can be digits in some base, -1 for all others. */
static int digit_value(unsigned char c) {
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

struct part {
  int ok;
  size_t failed_at; /* when not ok */
  uint64_t value;
  int has_digit;
};

static struct part failed(size_t at) {
  struct part p = {0, 0, 0, 0};
  p.failed_at = at;
  return p;
}

/* Judges the part text[start, stop), which contains no dot and no terminator. */
static struct part judge_part(const unsigned char *text, size_t start, size_t stop) {
  struct part p = {1, 0, 0, 0};
  unsigned base = 10;
  size_t digits = start;
  size_t k;
  if (start == stop || digit_value(text[start]) < 0 || digit_value(text[start]) > 9) {
    return failed(start);
  }
  if (text[start] == '0') {
    if (stop - start >= 2 && (text[start + 1] == 'x' || text[start + 1] == 'X')) {
      base = 16;
      digits = start + 2;
    } else {
      base = 8; /* the "0" is itself an octal digit */
    }
  }
  /* At most 0xffffffff * 16 + 15 before the check. */
  for (k = digits; k < stop; ++k) {
    const int d = digit_value(text[k]);
    if (d < 0 || (unsigned)d >= base) {
      return failed(k);
    }
    p.value = p.value * base + (unsigned)d;
    if (p.value > 0xffffffffu) {
      return failed(k); /* refused at the digit that no longer fits */
    }
  }
  p.has_digit = digits < stop;
  return p;
}

static struct zintu_reference_verdict refused(size_t at) {
  struct zintu_reference_verdict v = {0, {0, 0, 0, 0}, 0};
  v.last = at;
  return v;
}

struct zintu_reference_verdict zintu_reference_read(const unsigned char *text) {
  uint64_t completed[3] = {0, 0, 0};
  size_t count = 0;
  size_t start = 0;
  size_t end = 0;
  while (!is_terminator(text[end])) {
    ++end;
  }

  for (;;) {
    size_t stop = start;
    struct part part;
    while (stop < end && text[stop] != '.') {
      ++stop;
    }
    part = judge_part(text, start, stop);
    if (!part.ok) {
      return refused(part.failed_at);
    }
    if (stop == end) {
      /* The last part, ended by the terminator. */
      const uint64_t room = ((uint64_t)1 << (32 - 8 * count)) - 1;
      uint64_t address = part.value;
      struct zintu_reference_verdict v;
      size_t i;
      if (!part.has_digit || part.value > room) {
        return refused(end);
      }
      for (i = 0; i < count; ++i) {
        address |= completed[i] << (24 - 8 * i);
      }
      v.result = 1;
      v.bytes[0] = (unsigned char)(address >> 24);
      v.bytes[1] = (unsigned char)(address >> 16);
      v.bytes[2] = (unsigned char)(address >> 8);
      v.bytes[3] = (unsigned char)address;
      v.last = end;
      return v;
    }
    /* A dot follows the part. */
    if (count == 3 || part.value > 0xff) {
      return refused(stop);
    }
    completed[count++] = part.value;
    start = stop + 1;
  }
}
