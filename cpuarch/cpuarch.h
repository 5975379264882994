/* Which processor the code is compiled for, as one set of answers for every
 * compiler the client is built with: GCC and clang name the architecture
 * __x86_64__ / __aarch64__, the Microsoft compiler _M_X64 / _M_ARM64 (clang
 * targeting Windows may define both). Each macro is 0 or 1, so a file asks
 * `#if CORVANTIS_ARCH_ARM64` and a misspelt name is caught by -Wundef.
 * Plain preprocessor: usable from C and C++, before any other header. */
#ifndef CORVANTIS_CPUARCH_H
#define CORVANTIS_CPUARCH_H

/* Arm64EC code runs as Arm64 but claims x64 (_M_X64, _M_AMD64) for the sake
 * of x64 sources; its x86 intrinsics are emulated, so it counts as Arm64. */
#if defined(__aarch64__) || defined(_M_ARM64) || defined(_M_ARM64EC)
#define CORVANTIS_ARCH_ARM64 1
#else
#define CORVANTIS_ARCH_ARM64 0
#endif

#if !CORVANTIS_ARCH_ARM64 && (defined(__x86_64__) || defined(__amd64__) || defined(_M_X64) || defined(_M_AMD64))
#define CORVANTIS_ARCH_X86_64 1
#else
#define CORVANTIS_ARCH_X86_64 0
#endif

#if defined(__i386__) || defined(_M_IX86)
#define CORVANTIS_ARCH_X86_32 1
#else
#define CORVANTIS_ARCH_X86_32 0
#endif

/* Either width of x86: SSE and CPUID are there. */
#define CORVANTIS_ARCH_X86 (CORVANTIS_ARCH_X86_64 || CORVANTIS_ARCH_X86_32)

/* The Microsoft compiler itself, not clang in its compatibility mode: it
 * lacks GCC's __attribute__((target)) and __builtin_cpu_supports. */
#if defined(_MSC_VER) && !defined(__clang__)
#define CORVANTIS_COMPILER_MSVC 1
#else
#define CORVANTIS_COMPILER_MSVC 0
#endif

#endif
