/* SPDX-FileCopyrightText: 2026 The zintu authors */
/* SPDX-License-Identifier: MIT */
/*
 * zintu-aton: says, for each text, which IPv4 address it is.
 *
 *   zintu-aton [--] TEXT...   read the texts given
 *   zintu-aton                read one text a line from standard input
 *
 * Exit status: 0 when every text was an address, 1 when any was not, 2 on a
 * usage error.
 */
#define _POSIX_C_SOURCE 200809L

#include <locale.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <zintu/net.h>

static void usage(FILE *out) {
  fputs("usage: zintu-aton [--] [TEXT...]\n"
        "Prints the IPv4 address each TEXT stands for, or that it is not one.\n"
        "With no TEXT, reads one text a line from standard input.\n",
        out);
}

/* Echoes the text with unprintable bytes escaped, so odd input cannot drive
 * the terminal. */
static void print_text(const char *text) {
  const unsigned char *p;
  for (p = (const unsigned char *)text; *p != '\0'; ++p) {
    if (*p >= 0x20 && *p < 0x7f && *p != '\\') {
      putchar(*p);
    } else {
      printf("\\x%02x", *p);
    }
  }
}

/* Returns 1 when text is an address. */
static int report(const char *text) {
  struct in_addr address;
  const unsigned char *b = (const unsigned char *)&address;
  int ok = zintu_net_aton(text, &address);
  print_text(text);
  if (ok) {
    printf(" -> %u.%u.%u.%u\n", b[0], b[1], b[2], b[3]);
  } else {
    fputs(" -> not an address\n", stdout);
  }
  return ok;
}

int main(int argc, char **argv) {
  int first = 1;
  int all_ok = 1;

  /* The reader follows the current locale's white space, as callers' will. */
  setlocale(LC_ALL, "");

  if (argc > 1 && argv[1][0] == '-') {
    if (strcmp(argv[1], "--") == 0) {
      first = 2;
    } else if (strcmp(argv[1], "-h") == 0 || strcmp(argv[1], "--help") == 0) {
      usage(stdout);
      return 0;
    } else {
      fprintf(stderr, "zintu-aton: unknown option '%s'\n", argv[1]);
      usage(stderr);
      return 2;
    }
  }

  if (first < argc) {
    int i;
    for (i = first; i < argc; ++i) {
      all_ok &= report(argv[i]);
    }
  } else {
    char *line = NULL;
    size_t size = 0;
    ssize_t length;
    while ((length = getline(&line, &size, stdin)) != -1) {
      if (length > 0 && line[length - 1] == '\n') {
        line[length - 1] = '\0';
      }
      all_ok &= report(line);
    }
    free(line);
    if (ferror(stdin)) {
      fputs("zintu-aton: error reading standard input\n", stderr);
      return 2;
    }
  }

  if (fflush(stdout) != 0) {
    return 2;
  }
  return all_ok ? 0 : 1;
}
