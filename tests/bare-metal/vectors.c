/* SPDX-FileCopyrightText: 2026 The zintu authors */
/* SPDX-License-Identifier: MIT */
/*
 * The Cortex-M vector table for newlib's rdimon start-up, which has none:
 * the first stack pointer, the reset handler (the start-up's _start), and a
 * handler for every fault, which ends the run through semihosting so a
 * fault fails a test instead of hanging qemu. A program may take HardFault
 * itself by defining HardFault_Handler (guard_tests.c names the text it was
 * reading). Where the build has an FPU, the reset handler first turns it
 * on, since rdimon's start-up uses it and faults while it is off.
 */
extern char __stack[];    /* the linker script's */
extern void _start(void); /* rdimon's */

/* Semihosting operations and the reason that makes qemu exit non-zero. */
#define SYS_WRITE0 0x04
#define SYS_EXIT 0x18
#define ADP_STOPPED_RUN_TIME_ERROR 0x20023

static void semihost(unsigned operation, const void *argument) {
  register unsigned r0 __asm__("r0") = operation;
  register const void *r1 __asm__("r1") = argument;
  __asm__ volatile("bkpt 0xab" : "+r"(r0) : "r"(r1) : "memory");
}

#ifdef __ARM_FP
/* Full access to coprocessors 10 and 11, the FPU, for privileged and user code. */
#define CPACR (*(volatile unsigned *)0xe000ed88u)
#define CPACR_FPU_FULL (0xfu << 20)

static void reset(void) {
  CPACR |= CPACR_FPU_FULL;
  __asm__ volatile("dsb\n\tisb" ::: "memory");
  _start();
}
#define RESET reset
#else
#define RESET _start
#endif

static void fault(void) {
  semihost(SYS_WRITE0, "processor fault\n");
  semihost(SYS_EXIT, (const void *)ADP_STOPPED_RUN_TIME_ERROR);
  for (;;) {
  }
}

void HardFault_Handler(void) __attribute__((weak, alias("fault")));

struct vector_table {
  char *stack;
  void (*handlers[15])(void);
};

/* Reset, then NMI, HardFault and the configurable faults; the rest unused. */
__attribute__((section(".vectors"), used)) static const struct vector_table vectors = {
    __stack, {RESET, fault, HardFault_Handler, fault, fault, fault}};
