// Compiled into every program: the runtime's order at a thread's end is set
// while the program starts, before any thread_local is used.
#include "core/threadexit.h"

namespace {
[[maybe_unused]] const bool s_ordered = (ThreadExit::runDestructorsFirst(), true);
} // namespace
