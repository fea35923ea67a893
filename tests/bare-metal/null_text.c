/* SPDX-FileCopyrightText: 2026 The zintu authors */
/* SPDX-License-Identifier: MIT */
/*
 * A null text on the board: the call must not return, but end the program
 * through the C library's assertion report (null_text.cmake checks both).
 */
#include <zintu/net.h>

#include <stdio.h>

int main(void) {
  /* volatile, so the compiler cannot see the null and drop the call. */
  const char *volatile text = NULL;
  unsigned char out[4];
  printf("zintu_net_aton(NULL, &a):\n");
  fflush(stdout);
  zintu_net_aton(text, (struct in_addr *)(void *)out);
  printf("returned\n");
  return 0;
}
