#include "cli/cli.h"
#include "cli/output.h"

#include <QCoreApplication>

#include <csignal>

int main(int argc, char* argv[])
{
#ifdef SIGPIPE
    // A closed pipe is reported as a failed write, not a silent death.
    std::signal(SIGPIPE, SIG_IGN);
#endif
    QCoreApplication app(argc, argv);
    const int status = Cli::run(QCoreApplication::arguments().mid(1), QProcessEnvironment::systemEnvironment());
    if (Console::outputError().isEmpty())
        return status;
    // The results never reached their reader: whatever the operation did, the run did not succeed.
    Console::error(QStringLiteral("cannot write the output: %1").arg(Console::outputError()));
    return status == Cli::Success ? Cli::CouldNotRun : status;
}
