#pragma once
// PENWICK_ASSERT states an invariant the code relies on. In a build with
// PENWICK_ASSERTIONS (the test and sanitizer builds) a breach prints where and
// what, and aborts at once, so a test cannot pass over it; in the release
// build the condition is not evaluated and costs nothing. Plain assert() is
// not used: CMake's RelWithDebInfo and Release pass -DNDEBUG, which would turn
// it off in the builds the tests run.

#ifdef PENWICK_ASSERTIONS
#include <cstdio>
#include <cstdlib>
#define PENWICK_ASSERT(condition)                                                                \
  ((condition)                                                                                   \
       ? static_cast<void>(0)                                                                    \
       : (std::fprintf(stderr, "%s:%d: assertion failed: %s\n", __FILE__, __LINE__, #condition), \
          std::abort()))
#else
#define PENWICK_ASSERT(condition) static_cast<void>(sizeof(static_cast<bool>(condition)))
#endif
