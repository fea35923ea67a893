/* SPDX-FileCopyrightText: 2026 The zintu authors */
/* SPDX-License-Identifier: MIT */
/*
 * A null text on the board: the call must not return, but end the program
 * through the C library's assertion report (null_text.cmake checks both).
 * Built with ZINTU_FIRMWARE_HANDLER, the program is a firmware with its own
 * assertion facility, which prints what it was given and returns: the
 * program must still end.
 */
#include <zintu/net.h>

#include <stdio.h>

#if defined(ZINTU_FIRMWARE_HANDLER)
/* newlib's and picolibc's facility, which this definition takes the place of. */
void __assert_func(const char *file, int line, const char *function, const char *expression);

void __assert_func(const char *file, int line, const char *function, const char *expression) {
  printf("firmware's handler: \"%s\" failed in %s at %s:%d\n", expression, function, file, line);
  printf("firmware's handler: handing back\n");
  fflush(stdout);
}
#endif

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
