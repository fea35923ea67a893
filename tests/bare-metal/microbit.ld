/* SPDX-FileCopyrightText: 2026 The zintu authors */
/* SPDX-License-Identifier: MIT */
/*
 * qemu's microbit (nRF51, Cortex-M0) for a picolibc program: 256 KiB of
 * flash at 0 and 16 KiB of RAM at 0x20000000, laid out by picolibc's own
 * script, whose start-up brings the vector table.
 */
__flash = 0x00000000;
__flash_size = 256K;
__ram = 0x20000000;
__ram_size = 16K;
__stack_size = 4K;
INCLUDE picolibc.ld
