/* SPDX-FileCopyrightText: 2026 The zintu authors */
/* SPDX-License-Identifier: MIT */
/*
 * zintu: reading IPv4 addresses written in numbers-and-dots notation.
 */
#ifndef ZINTU_NET_H
#define ZINTU_NET_H

/* struct in_addr. On Windows this brings in <windows.h>, so include this
 * header (or <winsock2.h>) before any direct include of <windows.h>. With
 * no <netinet/in.h> (bare metal) the type is the caller's network stack's,
 * and only its name is declared here; ZINTU_NO_NETINET asks for that
 * outright (zintu_net_aton(3), NOTES). */
#if defined(_WIN32)
#include <winsock2.h>
#elif defined(ZINTU_NO_NETINET)
struct in_addr;
#elif defined(__has_include)
#if __has_include(<netinet/in.h>)
#include <netinet/in.h>
#else
struct in_addr;
#endif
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
 * Returns 1 when the NUL-terminated text at cp is an IPv4 address in
 * numbers-and-dots notation, and then stores it at dst (four bytes, network
 * byte order, any alignment) unless dst is null; returns 0 otherwise and
 * leaves dst untouched. cp must not be null. The whole contract is the man
 * page, zintu_net_aton(3).
 */
ZINTU_API int zintu_net_aton(const char *cp, struct in_addr *dst);

#ifdef __cplusplus
}
#endif

#endif /* ZINTU_NET_H */
