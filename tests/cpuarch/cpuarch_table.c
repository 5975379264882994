/* The answers of cpuarch.h, checked by the preprocessor: built with the
 * expected answers on the command line (EXPECT_ARM64, EXPECT_X86_64,
 * EXPECT_X86_32, EXPECT_MSVC), it fails to compile on any wrong one. The
 * table in CMakeLists.txt feeds it each compiler's macro set; the builds
 * for real targets feed it the compiler's own. */
#include "cpuarch.h"

#if CORVANTIS_ARCH_ARM64 != EXPECT_ARM64
#error "CORVANTIS_ARCH_ARM64 is wrong for this target"
#endif
#if CORVANTIS_ARCH_X86_64 != EXPECT_X86_64
#error "CORVANTIS_ARCH_X86_64 is wrong for this target"
#endif
#if CORVANTIS_ARCH_X86_32 != EXPECT_X86_32
#error "CORVANTIS_ARCH_X86_32 is wrong for this target"
#endif
#if CORVANTIS_ARCH_X86 != (EXPECT_X86_64 || EXPECT_X86_32)
#error "CORVANTIS_ARCH_X86 is wrong for this target"
#endif
#if CORVANTIS_COMPILER_MSVC != EXPECT_MSVC
#error "CORVANTIS_COMPILER_MSVC is wrong for this compiler"
#endif
/* One architecture at most. */
#if CORVANTIS_ARCH_ARM64 + CORVANTIS_ARCH_X86_64 + CORVANTIS_ARCH_X86_32 > 1
#error "more than one architecture"
#endif

/* Something to compile when this is built as an object. */
typedef int corvantisCpuArchTableChecked;
