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

/* The tests' shared table of texts. */
#include "../support/cases.h"

static int check_table(void) {
  int wrong = 0;
  size_t i;
  for (i = 0; i < ZINTU_CASE_COUNT; ++i) {
    const struct zintu_case *c = &zintu_cases[i];
    unsigned char out[4] = {0xee, 0xee, 0xee, 0xee};
    static const unsigned char untouched[4] = {0xee, 0xee, 0xee, 0xee};
    const int verdict = zintu_net_aton(c->text, (struct in_addr *)(void *)out);
    if (verdict != c->result || memcmp(out, c->result == 1 ? c->bytes : untouched, 4) != 0) {
      fprintf(stderr, "case #%u: got %d, %u.%u.%u.%u, expected %d\n", (unsigned)i, verdict, out[0],
              out[1], out[2], out[3], c->result);
      ++wrong;
    }
    if (zintu_net_aton(c->text, NULL) != c->result) {
      fprintf(stderr, "case #%u: another result with no destination\n", (unsigned)i);
      ++wrong;
    }
  }
  return wrong;
}

/*
 * musl's own order: expression, file, function, then a line number above 0,
 * as the whole report.
 */
static int is_musl_report(const char *report) {
  static const char head[] =
      "Assertion failed: cp != ((void *)0) (src/zninetaton.cpp: zintu_net_aton: ";
  const char *p = report;
  if (strncmp(p, head, sizeof head - 1) != 0) {
    return 0;
  }
  p += sizeof head - 1;
  if (*p < '1' || *p > '9') {
    return 0;
  }
  while (*p >= '0' && *p <= '9') {
    ++p;
  }
  return strcmp(p, ")\n") == 0;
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
    const char *volatile text = NULL;
    struct in_addr a;
    close(fds[0]);
    dup2(fds[1], 2);
    zintu_net_aton(text, &a);
    _exit(0); /* not reached when the check works */
  }
  close(fds[1]);
  while (got < sizeof report - 1 && (n = read(fds[0], report + got, sizeof report - 1 - got)) > 0) {
    got += (size_t)n;
  }
  report[got] = '\0';
  close(fds[0]);
  if (waitpid(pid, &status, 0) != pid) {
    perror("waitpid");
    return 1;
  }
  if (!WIFSIGNALED(status) || WTERMSIG(status) != SIGABRT || !is_musl_report(report)) {
    fprintf(stderr, "null text: status %d, report: %s\n", status, report);
    return 1;
  }
  printf("null text ends the process with SIGABRT; report: %s", report);
  return 0;
}

int main(void) {
  const int wrong = check_table() + check_null_text();
  if (wrong != 0) {
    fprintf(stderr, "%d differences\n", wrong);
    return 1;
  }
  printf("%u texts of the table as expected\n", (unsigned)ZINTU_CASE_COUNT);
  return 0;
}
