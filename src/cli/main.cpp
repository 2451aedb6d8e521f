#include "cli/cli.h"

#include <QCoreApplication>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    return Cli::run(QCoreApplication::arguments().mid(1), QProcessEnvironment::systemEnvironment());
}
