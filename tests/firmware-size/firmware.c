/* SPDX-FileCopyrightText: 2026 The zintu authors */
/* SPDX-License-Identifier: MIT */
/*
 * A firmware that prints nothing, built twice by firmware-size.sh: without
 * and with ZINTU_FIRMWARE_CALLS, which adds its one call to zintu_net_aton.
 * What the second grows by is what the library costs such a firmware.
 */
#include <zintu/net.h>

/* volatile, so both programs read the text and write the result. */
const char *volatile firmware_text = "192.0.2.1";
volatile int firmware_result;

int main(void) {
  const char *text = firmware_text;
  unsigned char address[4] = {0};
  int result = 0;
#if defined(ZINTU_FIRMWARE_CALLS)
  result = zintu_net_aton(text, (struct in_addr *)(void *)address);
#endif
  (void)text;
  firmware_result = result;
  return address[0];
}
