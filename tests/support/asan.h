// Whether the tests run under AddressSanitizer, which reserves terabytes of
// address space for its shadow memory: a program under a limit on the
// address space fails before it starts, and such tests are skipped.
#pragma once

// GCC names AddressSanitizer with a macro, clang through __has_feature, which
// GCC before 14 cannot even parse in a condition that names it.
#if defined(__SANITIZE_ADDRESS__)
#define LOSSLESS_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define LOSSLESS_ASAN 1
#endif
#endif
#ifdef LOSSLESS_ASAN
inline constexpr bool under_asan = true;
#else
inline constexpr bool under_asan = false;
#endif
inline constexpr const char* asan_reason =
    "AddressSanitizer needs more address space than the limit";
