/* SPDX-FileCopyrightText: 2026 The zintu authors */
/* SPDX-License-Identifier: MIT */
/*
 * The unit tests on a board: the table, then a million random texts against
 * the reference reader (board_checks.h). Exits 0 when all agree.
 */
#include "board_checks.h"

int main(void) {
  if (board_check_table() != 0) {
    return 1;
  }
  return board_check_random(1000000) ? 0 : 1;
}
