/* SPDX-FileCopyrightText: 2026 The zintu authors */
/* SPDX-License-Identifier: MIT */
/*
 * qemu's mps2-an385 (Cortex-M3), and mps2-an386 (Cortex-M4) with the same
 * map, for a newlib program with rdimon's start-up: 4 MiB of code memory at
 * 0 and 4 MiB of data memory at 0x20000000. The sections are
 * mps2-sections.ld's.
 */
MEMORY
{
  code (rx) : ORIGIN = 0x00000000, LENGTH = 4M
  data (rwx) : ORIGIN = 0x20000000, LENGTH = 4M
}

INCLUDE mps2-sections.ld
