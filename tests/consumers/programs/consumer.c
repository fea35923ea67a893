/* SPDX-FileCopyrightText: 2026 The zintu authors */
/* SPDX-License-Identifier: MIT */
/* A C program of a library user: links zintu and checks one answer. */
#include <stdio.h>
#include <zintu/net.h>

int main(void) {
  struct in_addr a;
  const unsigned char *b = (const unsigned char *)&a;
  if (zintu_net_aton("0x7f.1", &a) != 1 || b[0] != 127 || b[1] != 0 || b[2] != 0 || b[3] != 1 ||
      zintu_net_aton("256.1.1.1", NULL) != 0) {
    fputs("consumer (C): wrong answer\n", stderr);
    return 1;
  }
  puts("consumer (C): 0x7f.1 -> 127.0.0.1");
  return 0;
}
