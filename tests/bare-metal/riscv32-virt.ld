/* SPDX-FileCopyrightText: 2026 The zintu authors */
/* SPDX-License-Identifier: MIT */
/*
 * qemu's RISC-V virt machine for a picolibc program run with -bios none:
 * qemu jumps to the start of its RAM, 0x80000000, so the first 2 MiB there
 * stand for flash (code and constant data) and the next 2 MiB are the
 * program's RAM, laid out by picolibc's own script.
 */
__flash = 0x80000000;
__flash_size = 2M;
__ram = 0x80200000;
__ram_size = 2M;
__stack_size = 64K;
INCLUDE picolibc.ld
