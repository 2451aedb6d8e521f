#pragma once

// The end of a thread, as the Windows build's runtime handles it.
namespace ThreadExit {

// Makes a thread's thread_local destructors run before the storage of its
// thread_local objects is freed. The Windows build (MinGW-w64, winpthreads)
// emulates thread_local storage: at a thread's end winpthreads calls its key
// destructors in the order the keys were made, and libgcc frees every
// thread_local of the thread through a key made at the first thread_local
// use, normally before the key through which libstdc++ runs the destructors.
// Those then ran on freed memory; a fault there is caught by the loader,
// which leaves winpthreads' key lock taken, and the process hangs at exit.
// Making libstdc++'s key first puts the destructors first. Must run before
// anything uses a thread_local: every program does it while it starts
// (threadexit_start.cpp). Does nothing elsewhere.
void runDestructorsFirst();

} // namespace ThreadExit
