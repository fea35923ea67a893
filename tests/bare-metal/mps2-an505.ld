/* SPDX-FileCopyrightText: 2026 The zintu authors */
/* SPDX-License-Identifier: MIT */
/*
 * qemu's mps2-an505 (Cortex-M33) for a newlib program with rdimon's start-up,
 * in the secure state it starts in: 4 MiB of code memory at 0x10000000 (the
 * first SSRAM, where the secure vector table is at reset) and 2 MiB of data
 * memory at 0x38000000 (the second SSRAM), both secure addresses. The
 * sections are mps2-sections.ld's.
 */
MEMORY
{
  code (rx) : ORIGIN = 0x10000000, LENGTH = 4M
  data (rwx) : ORIGIN = 0x38000000, LENGTH = 2M
}

INCLUDE mps2-sections.ld
