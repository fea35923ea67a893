/* SPDX-FileCopyrightText: 2026 The zintu authors */
/* SPDX-License-Identifier: MIT */
/*
 * The musl check: Debian has no musl C++ toolchain, so the static library,
 * built by the host's compiler, is linked by musl-gcc into this C program.
 * It runs a table of texts with known verdicts, then makes sure a null text
 * ends the process through musl's assertion report. Exits non-zero on any
 * difference.
 */
#define _POSIX_C_SOURCE 200809L

#include <zintu/net.h>

#include <signal.h>
#include <stdio.h>
#include <string.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

/* The bytes stand in memory order, first part of the address first, because check_table compares
   them with memcmp against what the call wrote. */
struct accepted {
  const char *text;
  unsigned char bytes[4];
};

/* The last part of a text fills all bytes left: in "1.2.65535" the 65535 becomes 255, 255 after 1,
   2. In the last row the literal is split after \0, since "\05" would be read as one octal escape
   instead of a NUL followed by the digit 5. */
static const struct accepted accepted[] = {
    {"1.2.3.4", {1, 2, 3, 4}},
    {"0.0.0.0", {0, 0, 0, 0}},
    {"255.255.255.255", {255, 255, 255, 255}},
    {"127.1", {127, 0, 0, 1}},
    {"1.2.3", {1, 2, 0, 3}},
    {"1.0xffffff", {1, 255, 255, 255}},
    {"1.2.65535", {1, 2, 255, 255}},
    {"3232235777", {192, 168, 1, 1}},
    {"4294967295", {255, 255, 255, 255}},
    {"037777777777", {255, 255, 255, 255}},
    {"0", {0, 0, 0, 0}},
    {"010.1", {8, 0, 0, 1}},
    {"0.9", {0, 0, 0, 9}},
    {"0300.0250.1.1", {192, 168, 1, 1}},
    {"0X1F", {0, 0, 0, 31}},
    {"0xAbCdEf01", {0xab, 0xcd, 0xef, 0x01}},
    {"0xc0.0xA8.0x1.0x1", {192, 168, 1, 1}},
    {"0x.1", {0, 0, 0, 1}},
    {"0x.0x.0x.1", {0, 0, 0, 1}},
    {"0x00000000000ff.1", {255, 0, 0, 1}},
    {"1.2.3.0000000000000000004", {1, 2, 3, 4}},
    {"1.2.3.4 and more", {1, 2, 3, 4}},
    {"1 .2", {0, 0, 0, 1}},
    {"1.2.3.4\t", {1, 2, 3, 4}},
    {"1.2.3.4\n", {1, 2, 3, 4}},
    {"1.2.3.4\v", {1, 2, 3, 4}},
    {"1.2.3.4\f", {1, 2, 3, 4}},
    {"1.2.3.4\r", {1, 2, 3, 4}},
    {"1.2.3.4 \x80\xff", {1, 2, 3, 4}},
    {"1.2.3.4\0"
     "5",
     {1, 2, 3, 4}},
};

static const char *const refused[] = {
    "",          " 1.2.3.4",    "+1",          ".1",           "a",
    "\x80",      "1..2",        "1.",          "1.2.3.4.5",    "256.1.1.1",
    "1.1.256.1", "0x100.1",     "0400.1",      "1.1.1.256",    "1.16777216",
    "1.2.65536", "1.2.3.0x100", "08",          "1.2.3.09",     "0x",
    "1.0x",      "0x.0x",       "0xg",         "00x1",         "1x",
    "1.2.3.4,",  "1.2.3.4/24",  "example.com", "1.2.3.4\x85",  "1.2.3.4\xa0",
    "1\x1f",     "4294967296",  "0x100000000", "040000000000", "99999999999999999999",
};

/* Works on true arrays only; given a pointer, it would divide the pointer's size instead. */
#define COUNT(a) (sizeof(a) / sizeof((a)[0]))

static int check_table(void) {
  int wrong = 0;
  size_t i;
  for (i = 0; i < COUNT(accepted); ++i) {
    /* No accepted row expects a 0xee byte, so a destination left unwritten, even in part, shows up
       as a mismatch. */
    unsigned char out[4] = {0xee, 0xee, 0xee, 0xee};
    const int verdict = zintu_net_aton(accepted[i].text, (struct in_addr *)(void *)out);
    if (verdict != 1 || memcmp(out, accepted[i].bytes, 4) != 0) {
      fprintf(stderr, "accepted #%u: got %d, %u.%u.%u.%u\n", (unsigned)i, verdict, out[0], out[1],
              out[2], out[3]);
      ++wrong;
    }
    /* A null destination asks for the verdict alone, which must be the same 1. */
    if (zintu_net_aton(accepted[i].text, NULL) != 1) {
      fprintf(stderr, "accepted #%u: refused with no destination\n", (unsigned)i);
      ++wrong;
    }
  }
  for (i = 0; i < COUNT(refused); ++i) {
    /* Here the fill must survive: a refused text may not touch the destination, not even with the
       parts read before the error. */
    unsigned char out[4] = {0xee, 0xee, 0xee, 0xee};
    const int verdict = zintu_net_aton(refused[i], (struct in_addr *)(void *)out);
    if (verdict != 0 || out[0] != 0xee || out[1] != 0xee || out[2] != 0xee || out[3] != 0xee) {
      fprintf(stderr, "refused #%u: got %d and a changed destination\n", (unsigned)i, verdict);
      ++wrong;
    }
  }
  /* Counts differences, not rows: an accepted row can add two, one for each call. */
  return wrong;
}

/* The child calls with a null text; its stderr comes back through a pipe. */
static int check_null_text(void) {
  char report[4096];
  size_t got = 0;
  ssize_t n;
  int status = 0;
  int fds[2];
  pid_t pid;
  if (pipe(fds) != 0) {
    perror("pipe");
    return 1;
  }
  pid = fork();
  if (pid < 0) {
    perror("fork");
    return 1;
  }
  if (pid == 0) {
    /* volatile forces a real read at run time, so the compiler cannot build the call around a
       known null. */
    const char *volatile text = NULL;
    struct in_addr a;
    close(fds[0]);
    /* The assertion report goes to descriptor 2, so that must be the pipe before the call. */
    dup2(fds[1], 2);
    zintu_net_aton(text, &a);
    /* A plain exit status leaves WIFSIGNALED false in the parent, so returning from the call
       counts as a failure. */
    _exit(0); /* not reached when the check works */
  }
  /* Without this the parent would itself hold a write end open, and read would never report the
     end of the data. */
  close(fds[1]);
  /* A report may arrive in pieces, so they are gathered until end of data, a read error or 4095
     bytes; the last byte is kept for the terminator. */
  while (got < sizeof report - 1 && (n = read(fds[0], report + got, sizeof report - 1 - got)) > 0) {
    got += (size_t)n;
  }
  report[got] = '\0';
  close(fds[0]);
  /* Waiting comes after reading, so the child cannot block on a full pipe while the parent waits
     for it. */
  if (waitpid(pid, &status, 0) != pid) {
    perror("waitpid");
    return 1;
  }
  /* Death by SIGABRT alone is not enough: the report must also name the routine and the failed
     expression, with NULL in its expanded form. */
  if (!WIFSIGNALED(status) || WTERMSIG(status) != SIGABRT ||
      strstr(report, "zintu_net_aton") == NULL || strstr(report, "cp != ((void *)0)") == NULL) {
    fprintf(stderr, "null text: status %d, report: %s\n", status, report);
    return 1;
  }
  printf("null text ends the process with SIGABRT; report: %s", report);
  return 0;
}

int main(void) {
  /* Both checks run even when the first finds differences, so one run reports them all. */
  const int wrong = check_table() + check_null_text();
  if (wrong != 0) {
    fprintf(stderr, "%d differences\n", wrong);
    return 1;
  }
  printf("%u accepted and %u refused texts as expected\n", (unsigned)COUNT(accepted),
         (unsigned)COUNT(refused));
  return 0;
}
