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
#include <limits.h>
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

static void out_of_memory(void) {
  fputs("zintu-aton: out of memory\n", stderr);
  exit(2);
}

/* Reads one line of any length, without its newline, into memory the caller
 * frees; NULL at the end of the input or on a read error (see ferror). A NUL
 * byte in a line ends the text there, as in any C string. */
static char *read_line(FILE *in) {
  size_t size = 128;
  size_t used = 0; /* bytes of the line read before the current piece */
  char *line = NULL;
  for (;;) {
    size_t room;
    size_t last; /* the piece's last byte */
    int piece;
    char *bigger = realloc(line, size);
    if (bigger == NULL) {
      free(line);
      out_of_memory();
    }
    line = bigger;
    room = size - used;
    piece = room > INT_MAX ? INT_MAX : (int)room;
    last = used + (size_t)piece - 1;
    /* fgets writes its terminator into the piece's last byte only when it
     * stopped for room, so a mark there tells a long line from a short one,
     * even when the line holds NUL bytes. */
    line[last] = 'x';
    if (fgets(line + used, piece, in) == NULL) {
      if (used == 0) {
        free(line);
        return NULL;
      }
      line[used] = '\0'; /* the input ended right after a full piece */
      return line;
    }
    if (line[last] != '\0' || line[last - 1] == '\n') {
      used += strlen(line + used);
      break;
    }
    used = last;
    if (size > (size_t)-1 / 2) {
      free(line);
      out_of_memory();
    }
    size *= 2;
  }
  if (used > 0 && line[used - 1] == '\n') {
    line[used - 1] = '\0';
  }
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
    char *line;
    while ((line = read_line(stdin)) != NULL) {
      all_ok &= report(line);
      free(line);
    }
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
