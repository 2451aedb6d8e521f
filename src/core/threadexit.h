#pragma once

// The end of a thread, as the Windows build's runtime handles it.
namespace ThreadExit {

// Makes a thread's thread_local destructors run before its thread_local
// storage is freed. The Windows build (MinGW-w64) emulates that storage; at a
// thread's end winpthreads calls key destructors in the order the keys were
// made, and libgcc's key, which frees the storage, used to be made before the
// libstdc++ key that runs the destructors: those ran on freed memory, and a
// fault there left the process hanging at exit. Making libstdc++'s key first
// puts the destructors first, so it must run before anything uses a
// thread_local: every program does it while it starts (threadexit_start.cpp).
// Does nothing elsewhere.
void runDestructorsFirst();

} // namespace ThreadExit
