#pragma once

#include <QStringList>

// quillmont-cli: the engines of the window program, driven from a terminal.
namespace Cli {

enum ExitCode {
    Success = 0,
    SomeFailed = 1,    // the operation ran but some entries failed
    BadUsage = 2,
    CouldNotRun = 3,   // an unreadable rule file, an unwritable backup
};

// Runs one command line (without the program name) and returns the exit code.
// Results go to standard output, messages and progress to standard error.
int run(const QStringList& arguments);

} // namespace Cli
