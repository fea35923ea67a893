/* SPDX-FileCopyrightText: 2026 The zintu authors */
/* SPDX-License-Identifier: MIT */
/*
 * Nothing past the byte that ends or breaks the address is read, shown on
 * the Cortex-M boards with an MPU, as the guard page shows it on a host.
 * The MPU makes 32 bytes unreadable; every text of the table, of the
 * exhaustive tests' alphabets (at quick mode's lengths) and of the random
 * run is copied so that the last byte the library may read (the reference
 * reader's `last`) is the last byte before them, and read there by the
 * library. A read past it faults, and the fault handler prints the text and
 * the byte read, and ends the run non-zero. The reference reader may read
 * on to the NUL, so it reads each text where it was made.
 */
#include <stddef.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "alphabets.h"
#include "board_checks.h"
#include "cases.h"
#include "reference_reader.h"

/* The fault status and MPU registers, the same on ARMv7-M and ARMv8-M. */
#define REGISTER(address) (*(volatile uint32_t *)(address))
#define CFSR REGISTER(0xe000ed28u)
#define HFSR REGISTER(0xe000ed2cu)
#define MMFAR REGISTER(0xe000ed34u)
#define MPU_TYPE REGISTER(0xe000ed90u)
#define MPU_CTRL REGISTER(0xe000ed94u)
#define MPU_RNR REGISTER(0xe000ed98u)
#define MPU_RBAR REGISTER(0xe000ed9cu)
#define CFSR_MMARVALID (1u << 7) /* MMFAR holds the address the MPU refused */
#define MPU_CTRL_ENABLE (1u << 0)
#define MPU_CTRL_PRIVDEFENA (1u << 2) /* the default memory map wherever no region is */

/* The MPU's smallest region, whose base must be aligned to its size. */
#define GUARD_LOG2 5
#define GUARD_SIZE (1 << GUARD_LOG2)
/* Room before the guard for the longest text to lay, a multiple of GUARD_SIZE. */
#define ROOM 64

static char arena[ROOM + GUARD_SIZE] __attribute__((aligned(GUARD_SIZE)));
#define GUARD (arena + ROOM)

#if defined(__ARM_ARCH_8M_MAIN__) || defined(__ARM_ARCH_8M_BASE__) ||                              \
    defined(__ARM_ARCH_8_1M_MAIN__)
/*
 * ARMv8-M's MPU (PMSAv8) has no permission that refuses a privileged read,
 * but it refuses every access where two regions overlap: two regions, each
 * the guard alone.
 */
#define MPU_RLAR REGISTER(0xe000eda0u)
#define MPU_MAIR0 REGISTER(0xe000edc0u)
#define MPU_RBAR_XN 1u     /* AP, bits 1 and 2, is 0: privileged read and write */
#define MPU_RLAR_ENABLE 1u /* AttrIndx, bits 1 to 3, is 0: MAIR0's first attribute */
#define MAIR_NORMAL_UNCACHED 0x44u
#define GUARD_REGIONS 2u

static void guard_regions(void) {
  const uint32_t base = (uint32_t)(uintptr_t)GUARD;
  uint32_t region;
  MPU_MAIR0 = MAIR_NORMAL_UNCACHED;
  for (region = 0; region < GUARD_REGIONS; ++region) {
    MPU_RNR = region;
    MPU_RBAR = base | MPU_RBAR_XN;
    /* The limit is the address of the region's last 32-byte block. */
    MPU_RLAR = (base + GUARD_SIZE - 32u) | MPU_RLAR_ENABLE;
  }
}
#else
/* ARMv7-M's MPU (PMSAv7): one region whose AP, bits 24 to 26, is 0: no access at all. */
#define MPU_RASR REGISTER(0xe000eda0u)
#define MPU_RASR_XN (1u << 28)
#define MPU_RASR_SIZE(log2) ((uint32_t)((log2)-1) << 1) /* a region of 2^log2 bytes */
#define MPU_RASR_ENABLE 1u
#define GUARD_REGIONS 1u

static void guard_regions(void) {
  MPU_RNR = 0;
  MPU_RBAR = (uint32_t)(uintptr_t)GUARD;
  MPU_RASR = MPU_RASR_XN | MPU_RASR_SIZE(GUARD_LOG2) | MPU_RASR_ENABLE;
}
#endif

/* What the library is reading, for the fault handler. */
static volatile struct {
  const char *set;
  unsigned long index;
  const char *text; /* where it was made, `length` bytes */
  size_t length;
  const char *laid; /* against the guard, `last` + 1 bytes */
  size_t last;
} reading;

/* Set while the guard is read once at the start, where a fault is the point. */
static volatile int probing;
static volatile int probe_faulted;

void guard_fault(uint32_t *frame);

/*
 * The MPU's refusal, escalated to HardFault since MemManage is not enabled.
 * The program runs on the main stack alone, so the frame the fault stacked
 * is there.
 */
__attribute__((naked)) void HardFault_Handler(void) {
  __asm__("mrs r0, msp\n\t"
          "b guard_fault");
}

void guard_fault(uint32_t *frame) {
  const uint32_t status = CFSR;
  if (probing) {
    /* Step over the load: a Thumb instruction is 32 bits when its first
     * halfword is 0xe800 or above. Each status bit clears when written. */
    const uint16_t first = *(const uint16_t *)(uintptr_t)frame[6];
    const uint32_t hard = HFSR;
    frame[6] += first >= 0xe800u ? 4u : 2u;
    CFSR = status;
    HFSR = hard;
    probe_faulted = 1;
    return;
  }
  if ((status & CFSR_MMARVALID) != 0) {
    printf("guard: the library read byte %ld of %s %lu, ",
           (long)(MMFAR - (uint32_t)(uintptr_t)reading.laid), reading.set, reading.index);
    board_print_text(reading.text, reading.length);
    printf(", past byte %lu, the last it may read\n", (unsigned long)reading.last);
  } else {
    printf("guard: a fault (CFSR 0x%08lx) while the library read %s %lu, ", (unsigned long)status,
           reading.set, reading.index);
    board_print_text(reading.text, reading.length);
    printf("\n");
  }
  exit(1);
}

/* Makes the guard unreadable, and shows that it is by reading it once. */
static int guard_on(void) {
  if (((MPU_TYPE >> 8) & 0xffu) < GUARD_REGIONS) {
    printf("guard: this board's MPU has fewer than the %u regions the guard takes\n",
           (unsigned)GUARD_REGIONS);
    return 0;
  }
  guard_regions();
  MPU_CTRL = MPU_CTRL_ENABLE | MPU_CTRL_PRIVDEFENA;
  __asm__ volatile("dsb\n\tisb" ::: "memory");
  probing = 1;
  (void)*(volatile const char *)GUARD;
  probing = 0;
  if (!probe_faulted) {
    printf("guard: the MPU let the guard be read, so it would catch nothing\n");
    return 0;
  }
  return 1;
}

static struct zintu_reference_verdict reference(const char *text) {
  return zintu_reference_read((const unsigned char *)text);
}

/*
 * Lays the first `last` + 1 bytes of `text` against the guard and checks
 * the library's answer there (board_agrees).
 */
static int laid_agrees(const char *text, size_t length, int result, const unsigned char *bytes,
                       size_t last) {
  const size_t n = last + 1;
  char *laid = GUARD - n;
  if (n > ROOM) {
    board_print_text(text, length);
    printf(": longer than the %d bytes before the guard\n", ROOM);
    return 0;
  }
  memcpy(laid, text, n);
  reading.text = text;
  reading.length = length;
  reading.laid = laid;
  reading.last = last;
  if (!board_agrees(laid, n, result, bytes)) {
    printf("%s %lu, laid against the guard\n", reading.set, reading.index);
    return 0;
  }
  return 1;
}

static int guard_table(void) {
  size_t i;
  reading.set = "table text";
  for (i = 0; i < ZINTU_CASE_COUNT; ++i) {
    const struct zintu_case *c = &zintu_cases[i];
    reading.index = i;
    if (!laid_agrees(c->text, c->length, c->result, c->bytes, reference(c->text).last)) {
      return 0;
    }
  }
  printf("guard: the table's %u texts\n", (unsigned)ZINTU_CASE_COUNT);
  return 1;
}

/* Every text of up to `longest` bytes over `letters`, shortest first. */
static int guard_alphabet(const char *set, const char *letters, size_t count, size_t longest) {
  size_t choice[16] = {0};
  char text[sizeof choice / sizeof choice[0] + 1];
  unsigned long texts = 0;
  size_t n;
  if (longest > sizeof choice / sizeof choice[0]) {
    printf("guard: texts of %u bytes are longer than %s's room\n", (unsigned)longest, set);
    return 0;
  }
  reading.set = set;
  for (n = 0; n <= longest; ++n) {
    for (;;) {
      struct zintu_reference_verdict want;
      size_t i;
      for (i = 0; i < n; ++i) {
        text[i] = letters[choice[i]];
      }
      text[n] = '\0';
      want = reference(text);
      reading.index = texts++;
      if (!laid_agrees(text, n, want.result, want.bytes, want.last)) {
        return 0;
      }
      i = 0;
      while (i < n && ++choice[i] == count) {
        choice[i++] = 0;
      }
      if (i == n) {
        break;
      }
    }
  }
  printf("guard: %lu texts of up to %u bytes over %u symbols (%s)\n", texts, (unsigned)longest,
         (unsigned)count, set);
  return 1;
}

/* The random run of board_tests.c, the same texts from the same seed. */
static int guard_random(unsigned long texts) {
  struct board_random random = {BOARD_SEED};
  char text[BOARD_TEXT_ROOM + 1];
  unsigned long i;
  reading.set = "random text";
  for (i = 0; i < texts; ++i) {
    struct zintu_reference_verdict want;
    board_random_text(&random, text);
    want = reference(text);
    reading.index = i;
    if (!laid_agrees(text, strlen(text), want.result, want.bytes, want.last)) {
      return 0;
    }
  }
  printf("guard: %lu random texts of seed 0x%08lx\n", texts, (unsigned long)BOARD_SEED);
  return 1;
}

int main(void) {
  const int read_within =
      guard_on() && guard_table() &&
      guard_alphabet("alphabet text", zintu_alphabet, sizeof zintu_alphabet - 1,
                     ZINTU_ALPHABET_LONGEST_QUICK) &&
      guard_alphabet("wide alphabet text", zintu_wide_alphabet, sizeof zintu_wide_alphabet - 1,
                     ZINTU_WIDE_ALPHABET_LONGEST_QUICK) &&
      guard_random(1000000);
  if (read_within) {
    printf("guard: each read as expected, and none past its last byte to read\n");
  }
  return read_within ? 0 : 1;
}
