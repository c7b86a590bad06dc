#pragma once
// Programmer errors: a failed check names what went wrong and how to fix it, then aborts.
// On in every build of this project (tests run the optimised build); define HERO_NO_ASSERTS to compile them out.

#include <cstdio>
#include <cstdlib>

#if defined(HERO_NO_ASSERTS)
#define HERO_ASSERT(cond, message) ((void)0)
#else
#define HERO_ASSERT(cond, message)                                                                          \
    do {                                                                                                    \
        if (!(cond)) {                                                                                      \
            std::fprintf(stderr, "%s:%d: assertion '%s' failed: %s\n", __FILE__, __LINE__, #cond, message); \
            std::abort();                                                                                   \
        }                                                                                                   \
    } while (false)
#endif
