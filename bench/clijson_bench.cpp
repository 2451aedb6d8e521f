// quillmont-cli's JSON with and without the items, on a junk scan that finds
// 200,000 files (200 folders of 1,000 in the temporary folder the junk rules
// look at). Each run is its own process; wall time and peak memory are
// compared, runs interleaved: `scan junk --json --items` should stay within
// 1.3 times the time and 1.2 times the memory of `scan junk --json`, which
// holds the same results.
//
//   clijson_bench [runs] [tree folder] [path to quillmont-cli]
//
// The tree is built once under the tree folder (default: the temporary
// folder) and kept. Unix only.

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

#ifndef Q_OS_WIN
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The tree holds kFolders * kFiles = 200 * 1,000 = 200,000 files. A tree already marked complete
// is reused as it stands, so a change to either count takes effect only once the kept tree has
// been removed.
constexpr int kFolders = 200;
constexpr int kFiles = 1000;

bool buildTree(const QString& root)
{
    // The marker is created last, after every file has been written. A build that stops halfway
    // leaves no marker, and the next run goes through all folders again, rewriting the files
    // already there.
    const QString done = root + QStringLiteral("/.complete");
    if (QFileInfo::exists(done))
        return true;
    for (int d = 0; d < kFolders; ++d) {
        const QString folder = root + QStringLiteral("/junk%1").arg(d, 3, 10, QLatin1Char('0'));
        if (!QDir().mkpath(folder))
            return false;
        for (int f = 0; f < kFiles; ++f) {
            QFile file(folder + QStringLiteral("/cache_entry_%1.tmp").arg(f, 4, 10, QLatin1Char('0')));
            if (!file.open(QIODevice::WriteOnly) || file.write("x", 1) != 1)
                return false;
        }
    }
    QFile mark(done);
    return mark.open(QIODevice::WriteOnly);
}

struct Run
{
    double ms = 0;
    double peakMiB = 0;
    qint64 bytes = 0;
};

// Runs cli once with its standard output sent to the file output, waits for it and returns its
// figures. args holds only the arguments, as the program name is put in front here; environment
// replaces the inherited variables instead of adding to them.
Run runCli(const QString& cli, const QStringList& args, const QStringList& environment, const QString& output)
{
    QList<QByteArray> raw{QFile::encodeName(cli)};
    for (const QString& a : args)
        raw << a.toUtf8();
    QList<QByteArray> env;
    for (const QString& e : environment)
        env << e.toLocal8Bit();
    // execve takes arrays of char pointers that end in a null pointer. These point into raw and
    // env, so both lists must stay alive and unchanged until the child has started. Everything is
    // prepared before fork, which leaves the child nothing but system calls.
    std::vector<char*> argv, envp;
    for (QByteArray& a : raw)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    for (QByteArray& e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    const QByteArray out = QFile::encodeName(output);

    Run run;
    QElapsedTimer timer;
    timer.start();
    const pid_t child = fork();
    if (child == 0) {
        // O_TRUNC empties the file left by the run before, so the size read after the wait belongs
        // to this run alone.
        const int fd = open(out.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int quiet = open("/dev/null", O_WRONLY);
        dup2(fd, 1);
        dup2(quiet, 2);
        execve(argv[0], argv.data(), envp.data());
        // Reached only when execve fails. _exit leaves at once, without running the exit handlers
        // or flushing the stdio buffers that the child copied from the benchmark.
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    // wait4 gives the resource use of this one child. getrusage with RUSAGE_CHILDREN would give
    // the largest peak of all children so far, and a plain run after an --items run would then
    // show the wrong peak.
    wait4(child, &status, 0, &usage);
    run.ms = timer.nsecsElapsed() / 1e6;
    // Linux reports ru_maxrss in KiB: 51,200 becomes 50 MiB.
    run.peakMiB = usage.ru_maxrss / 1024.0;
    run.bytes = QFileInfo(output).size();
    return run;
}

// Sorts its own copy. With an even count the upper of the two middle values is taken, for example
// index 2 of 4. The list must not be empty, which main ensures by making at least one run.
double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

} // namespace
#endif

int main(int argc, char* argv[])
{
#ifdef Q_OS_WIN
    Q_UNUSED(argc);
    Q_UNUSED(argv);
    std::printf("clijson_bench runs on Unix only\n");
    return 0;
#else
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 5;
    const QString root = QDir(argc > 2 ? QString::fromLocal8Bit(argv[2]) : QDir::tempPath())
                             .absoluteFilePath(QStringLiteral("quillmont-clijson-bench"));
    const QString cli = argc > 3 ? QString::fromLocal8Bit(argv[3])
                                 : QCoreApplication::applicationDirPath() + QStringLiteral("/../bin/quillmont-cli");
    if (!QFileInfo(cli).isExecutable()) {
        std::fprintf(stderr, "no quillmont-cli at %s\n", qPrintable(cli));
        return 1;
    }
    QElapsedTimer build;
    build.start();
    if (!buildTree(root + QStringLiteral("/tmp"))) {
        std::fprintf(stderr, "cannot build the tree under %s\n", qPrintable(root));
        return 1;
    }
    std::printf("tree: %d files under %s, ready in %.0f ms\n", kFolders * kFiles, qPrintable(root),
                build.nsecsElapsed() / 1e6);

    QTemporaryDir home;
    if (!home.isValid())
        return 1;
    const QString h = home.path();
    // Only these six variables reach the child, so the caller's own settings do not affect it.
    // TMPDIR points at the built tree, the rest into a fresh temporary home.
    const QStringList environment{QStringLiteral("HOME=") + h,
                                  QStringLiteral("XDG_CONFIG_HOME=") + h + QStringLiteral("/.config"),
                                  QStringLiteral("XDG_DATA_HOME=") + h + QStringLiteral("/.local/share"),
                                  QStringLiteral("XDG_CACHE_HOME=") + h + QStringLiteral("/.cache"),
                                  QStringLiteral("TMPDIR=") + root + QStringLiteral("/tmp"),
                                  QStringLiteral("QUILLMONT_REGISTRY_FILE=") + h + QStringLiteral("/registry.reg")};
    const QString output = h + QStringLiteral("/out.json");
    QList<double> plainMs, itemsMs, plainMiB, itemsMiB;
    qint64 plainBytes = 0, itemsBytes = 0;
    for (int i = 0; i < runs; ++i) {
        const Run plain = runCli(cli, {QStringLiteral("scan"), QStringLiteral("junk"), QStringLiteral("--json")},
                                 environment, output);
        const Run items = runCli(cli, {QStringLiteral("scan"), QStringLiteral("junk"), QStringLiteral("--json"),
                                       QStringLiteral("--items")},
                                 environment, output);
        plainMs << plain.ms;
        plainMiB << plain.peakMiB;
        plainBytes = plain.bytes;
        itemsMs << items.ms;
        itemsMiB << items.peakMiB;
        itemsBytes = items.bytes;
    }
    const double time = median(itemsMs) / median(plainMs);
    const double memory = median(itemsMiB) / median(plainMiB);
    std::printf("scan junk --json          median %8.1f ms   peak %7.1f MiB   %9lld bytes out\n", median(plainMs),
                median(plainMiB), plainBytes);
    std::printf("scan junk --json --items  median %8.1f ms   peak %7.1f MiB   %9lld bytes out\n", median(itemsMs),
                median(itemsMiB), itemsBytes);
    std::printf("with items / without: time %.2f (limit 1.30), memory %.2f (limit 1.20)\n", time, memory);
    // Exit code 0 means both limits were kept, 2 that at least one was exceeded, and 1 above that
    // the setup failed.
    return time <= 1.3 && memory <= 1.2 ? 0 : 2;
#endif
}
