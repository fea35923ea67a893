/* SPDX-FileCopyrightText: 2026 The zintu authors */
/* SPDX-License-Identifier: MIT */
/*
 * zintu: reading IPv4 addresses written in numbers-and-dots notation.
 */
#ifndef ZINTU_NET_H
#define ZINTU_NET_H

/* struct in_addr. On Windows this brings in <windows.h>, so include this
 * header (or <winsock2.h>) before any direct include of <windows.h>. */
#if defined(_WIN32)
#include <winsock2.h>
#else
#include <netinet/in.h>
#endif

/*
 * ZINTU_API marks the routine for export. On Windows it exports while the
 * DLL is built (ZINTU_BUILDING_DLL, defined by the library's own build) and
 * imports for programs using the DLL; with the static library, users define
 * ZINTU_STATIC (the CMake target and the pkg-config file do) and it marks
 * nothing. Elsewhere it keeps the routine visible in a library built with
 * hidden visibility.
 */
#if defined(_WIN32) || defined(__CYGWIN__)
#if defined(ZINTU_STATIC)
#define ZINTU_API
#elif defined(ZINTU_BUILDING_DLL)
#define ZINTU_API __declspec(dllexport)
#else
#define ZINTU_API __declspec(dllimport)
#endif
#elif defined(__GNUC__) || defined(__clang__)
#define ZINTU_API __attribute__((visibility("default")))
#else
#define ZINTU_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

/*
 * Decides whether the NUL-terminated text at cp is an IPv4 address in
 * numbers-and-dots notation: one to four parts separated by dots, each
 * decimal, octal (leading "0") or hexadecimal (leading "0x" or "0X"),
 * ended by the end of the text or by white space.
 *
 * Returns 1 when it is. Then, if dst is not null, the address is stored at
 * dst as four bytes in network byte order; dst needs no particular
 * alignment. Returns 0 otherwise, and then dst is left untouched.
 *
 * Nothing after the byte that ends or breaks the address is read.
 *
 * cp must not be null: a null cp fails a precondition check, active in
 * every build, that reports through the assertion facility and ends the
 * process.
 *
 * Stateless and allocation-free; safe to call from any number of threads.
 */
ZINTU_API int zintu_net_aton(const char *cp, struct in_addr *dst);

#ifdef __cplusplus
}
#endif

#endif /* ZINTU_NET_H */
