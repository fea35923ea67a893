/* SPDX-FileCopyrightText: 2026 The zintu authors */
/* SPDX-License-Identifier: MIT */
/*
 * A bare-metal user: its network stack, not the C library, defines struct
 * in_addr (here as lwIP does), before <zintu/net.h> is included. Reads a
 * few texts into the stack's own type and exits 0 when each is right.
 */
#include <stdint.h>
#include <stdio.h>
#include <string.h>

struct in_addr {
  uint32_t s_addr; /* network byte order */
};

#include <zintu/net.h>

struct example {
  const char *text;
  int result;
  unsigned char bytes[4];
};

static const struct example examples[] = {
    {"192.168.1.1", 1, {192, 168, 1, 1}},   {"0x7f.1", 1, {127, 0, 0, 1}},
    {"0300.0250.1.1", 1, {192, 168, 1, 1}}, {"3232235777", 1, {192, 168, 1, 1}},
    {"256.1.1.1", 0, {0, 0, 0, 0}},
};

int main(void) {
  int wrong = 0;
  size_t i;
  for (i = 0; i < sizeof examples / sizeof examples[0]; ++i) {
    const struct example *e = &examples[i];
    struct in_addr a;
    unsigned char got[4];
    int result;
    a.s_addr = 0;
    result = zintu_net_aton(e->text, &a);
    memcpy(got, &a.s_addr, sizeof got);
    if (result != e->result || (result == 1 && memcmp(got, e->bytes, sizeof got) != 0)) {
      printf("%s: %d, %u.%u.%u.%u\n", e->text, result, got[0], got[1], got[2], got[3]);
      ++wrong;
    }
  }
  if (wrong != 0) {
    return 1;
  }
  printf("stack consumer: %u texts read into the stack's own struct in_addr\n",
         (unsigned)(sizeof examples / sizeof examples[0]));
  return 0;
}
