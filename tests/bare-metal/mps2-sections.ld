/* SPDX-FileCopyrightText: 2026 The zintu authors */
/* SPDX-License-Identifier: MIT */
/*
 * The sections of a newlib program with rdimon's start-up on an mps2 board,
 * whose script gives the memory regions `code` and `data` and then includes
 * this one. qemu loads each section where the ELF file puts it, so
 * initialised data needs no copying at start-up; the vector table comes
 * first (vectors.c).
 */
ENTRY(_start)

SECTIONS
{
  .vectors : { KEEP(*(.vectors)) } > code

  .text : {
    *(.text .text.*)
    KEEP(*(.init))
    KEEP(*(.fini))
    *(.rodata .rodata.*)
  } > code

  .ARM.extab : { *(.ARM.extab* .gnu.linkonce.armextab.*) } > code
  .ARM.exidx : {
    __exidx_start = .;
    *(.ARM.exidx* .gnu.linkonce.armexidx.*)
    __exidx_end = .;
  } > code

  .init_array : {
    PROVIDE_HIDDEN(__preinit_array_start = .);
    KEEP(*(.preinit_array))
    PROVIDE_HIDDEN(__preinit_array_end = .);
    PROVIDE_HIDDEN(__init_array_start = .);
    KEEP(*(SORT(.init_array.*)))
    KEEP(*(.init_array))
    PROVIDE_HIDDEN(__init_array_end = .);
    PROVIDE_HIDDEN(__fini_array_start = .);
    KEEP(*(SORT(.fini_array.*)))
    KEEP(*(.fini_array))
    PROVIDE_HIDDEN(__fini_array_end = .);
  } > code

  .data : {
    *(.data .data.*)
    *(.got .got.*)
  } > data

  .bss (NOLOAD) : {
    . = ALIGN(4);
    __bss_start__ = .;
    *(.bss .bss.* COMMON)
    . = ALIGN(4);
    __bss_end__ = .;
  } > data

  /* The heap runs from here up to the lowest 64 KiB, which are the stack's. */
  __end__ = .;
  PROVIDE(end = .);
  __stack = ORIGIN(data) + LENGTH(data);
  __heap_limit = __stack - 64K;
}
