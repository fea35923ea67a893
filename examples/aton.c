/* SPDX-FileCopyrightText: 2026 The zintu authors */
/* SPDX-License-Identifier: MIT */
/*
 * zintu-aton: says, for each text, which IPv4 address it is.
 *
 *   zintu-aton [--] TEXT...   read the texts given
 *   zintu-aton                read one text a line from standard input
 *
 * Exit status: 0 when every text was an address, 1 when any was not, 2 on a
 * usage error or when it cannot read its input, write its output or get
 * memory; it stops at the first such error and says which on stderr.
 */
#include <errno.h>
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

/* Echoes the text's bytes, a NUL among them, with unprintable ones escaped, so
 * odd input cannot drive the terminal. */
static void print_text(const char *text, size_t length) {
  const unsigned char *p = (const unsigned char *)text;
  size_t i;
  for (i = 0; i < length; ++i) {
    if (p[i] >= 0x20 && p[i] < 0x7f && p[i] != '\\') {
      putchar(p[i]);
    } else {
      printf("\\x%02x", p[i]);
    }
  }
}

/* Says what failed and why, and ends the program with status 2. */
static void fail(const char *what) {
  fprintf(stderr, "zintu-aton: %s: %s\n", what, strerror(errno));
  exit(2);
}

/* A write that fails (a full disk, a closed pipe with SIGPIPE ignored) ends
 * the program at once, not after the rest of its input. */
static void check_output(void) {
  if (ferror(stdout)) {
    fail("cannot write standard output");
  }
}

/* Returns 1 when the text's length bytes are an address. A text holding a
 * NUL cannot be handed to the library whole, so it is none. */
static int report(const char *text, size_t length) {
  struct in_addr address;
  const unsigned char *b = (const unsigned char *)&address;
  int ok = memchr(text, '\0', length) == NULL && zintu_net_aton(text, &address);
  print_text(text, length);
  if (ok) {
    printf(" -> %u.%u.%u.%u\n", b[0], b[1], b[2], b[3]);
  } else {
    fputs(" -> not an address\n", stdout);
  }
  check_output();
  return ok;
}

static void out_of_memory(void) {
  fputs("zintu-aton: out of memory\n", stderr);
  exit(2);
}

/* Reads one line of any length, NUL bytes and all, without its newline, into
 * memory the caller frees, and sets *length; NULL at the end of the input or
 * on a read error (see ferror). */
static char *read_line(FILE *in, size_t *length) {
  size_t size = 128;
  size_t used = 0;
  char *line = malloc(size);
  int c;
  if (line == NULL) {
    out_of_memory();
  }
  while ((c = getc(in)) != EOF && c != '\n') {
    if (used + 1 == size) { /* the terminator needs the last byte */
      char *bigger = size > (size_t)-1 / 2 ? NULL : realloc(line, size * 2);
      if (bigger == NULL) {
        free(line);
        out_of_memory();
      }
      line = bigger;
      size *= 2;
    }
    line[used++] = (char)c;
  }
  if (c == EOF && used == 0) {
    free(line);
    return NULL;
  }
  line[used] = '\0';
  *length = used;
  return line;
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
      fflush(stdout);
      check_output();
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
      all_ok &= report(argv[i], strlen(argv[i]));
    }
  } else {
    char *line;
    size_t length;
    while ((line = read_line(stdin, &length)) != NULL) {
      all_ok &= report(line, length);
      free(line);
    }
    if (ferror(stdin)) {
      fail("cannot read standard input");
    }
  }

  fflush(stdout);
  check_output();
  return all_ok ? 0 : 1;
}
