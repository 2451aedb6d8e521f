#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// quillmont-cli: the engines of the window program, driven from a terminal.
namespace Cli {

enum ExitCode {
    Success = 0,
    SomeFailed = 1,    // the operation ran but some entries failed
    BadUsage = 2,
    CouldNotRun = 3,   // an unreadable rule file, an unwritable backup
};

// Runs one command line (without the program name) in the environment and
// returns the exit code. Results go to standard output, messages and
// progress to standard error.
int run(const QStringList& arguments, const QProcessEnvironment& environment);

// Every command's usage line and what they share.
QString usageText();
// The message and the usage on standard error; returns BadUsage.
int usageError(const QString& message);

} // namespace Cli
