// SPDX-FileCopyrightText: 2026 The zintu authors
// SPDX-License-Identifier: MIT
// Compiler extensions the sources use, each with a standard fallback so the
// library builds with any C++17 compiler.
#ifndef ZINTU_SRC_COMPILER_HPP
#define ZINTU_SRC_COMPILER_HPP

// Branch hints: layout only, never meaning.
#if defined(__GNUC__) || defined(__clang__)
#define ZINTU_LIKELY(x) __builtin_expect(!!(x), 1)
#define ZINTU_UNLIKELY(x) __builtin_expect(!!(x), 0)
#else
#define ZINTU_LIKELY(x) (!!(x))
#define ZINTU_UNLIKELY(x) (!!(x))
#endif

// Keeps a rarely taken path out of its caller.
#if defined(__GNUC__) || defined(__clang__)
#define ZINTU_NOINLINE __attribute__((noinline))
#elif defined(_MSC_VER)
#define ZINTU_NOINLINE __declspec(noinline)
#else
#define ZINTU_NOINLINE
#endif

// Inlined into its caller whatever the compiler judges of its size: a
// helper that stands for code written out several times.
#if defined(__GNUC__) || defined(__clang__)
#define ZINTU_ALWAYS_INLINE inline __attribute__((always_inline))
#else
#define ZINTU_ALWAYS_INLINE inline
#endif

// Hides a value from the optimiser, which then cannot undo a choice made
// without a branch; elsewhere the choice may become a branch again, which is
// only slower.
#if defined(__GNUC__)
#define ZINTU_OPAQUE(x) asm("" : "+r"(x))
#else
#define ZINTU_OPAQUE(x) static_cast<void>(x)
#endif

#endif
