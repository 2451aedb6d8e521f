#include "core/threadexit.h"

#ifdef __MINGW32__
#include <cxxabi.h>
#endif

namespace ThreadExit {

#if defined(__MINGW32__) && defined(__GLIBCXX__)

namespace {
void nothing(void*)
{
}
} // namespace

void runDestructorsFirst()
{
    // The first registration of a thread_local destructor makes libstdc++'s key.
    static char anchor;
    __cxxabiv1::__cxa_thread_atexit(nothing, &anchor, nullptr);
}

#else

void runDestructorsFirst()
{
}

#endif

} // namespace ThreadExit
