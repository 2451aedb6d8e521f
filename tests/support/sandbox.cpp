#include "support/sandbox.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>


#include <cstdlib>

namespace {
TestSandbox* s_current = nullptr;

void setEnv(const char* name, const QString& value)
{
    qputenv(name, QFile::encodeName(value));
}
}

TestSandbox::TestSandbox()
    : m_dir(QDir::tempPath() + QStringLiteral("/quillmont-test-XXXXXX"))
{
    if (!m_dir.isValid())
        qFatal("cannot create the test sandbox");
    const QString root = m_dir.path();
    for (const char* sub : {"home", "home/.config", "home/.local/share", "home/.cache", "tmp", "runtime"})
        QDir().mkpath(root + QLatin1Char('/') + QLatin1String(sub));

#ifndef Q_OS_WIN
    // On Windows the standard folders come from the shell, not from the
    // environment; the Windows stage runs inside a throw-away Wine prefix.
    setEnv("HOME", root + QStringLiteral("/home"));
    setEnv("XDG_CONFIG_HOME", root + QStringLiteral("/home/.config"));
    setEnv("XDG_DATA_HOME", root + QStringLiteral("/home/.local/share"));
    setEnv("XDG_CACHE_HOME", root + QStringLiteral("/home/.cache"));
    setEnv("XDG_STATE_HOME", root + QStringLiteral("/home/.local/state"));
    setEnv("XDG_RUNTIME_DIR", root + QStringLiteral("/runtime"));
    QFile::setPermissions(root + QStringLiteral("/runtime"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    setEnv("TMPDIR", root + QStringLiteral("/tmp"));
    // Where the startup manager looks for the Startup-folder stand-ins.
    setEnv("APPDATA", root + QStringLiteral("/home/AppData/Roaming"));
    setEnv("PROGRAMDATA", root + QStringLiteral("/ProgramData"));
#else
    // The sandbox itself lies in the temporary folder; what a test counts
    // there must not include the sandbox.
    setEnv("TMP", QDir::toNativeSeparators(root + QStringLiteral("/tmp")));
    setEnv("TEMP", QDir::toNativeSeparators(root + QStringLiteral("/tmp")));
#endif
    setEnv("QUILLMONT_REGISTRY_FILE", root + QStringLiteral("/registry.reg"));
    // Numbers and sizes read the same whatever the machine's locale; a test
    // of another language sets its own.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // Tells a test's child process whose sandbox it runs in.
    setEnv("QUILLMONT_TEST_SANDBOX", root);
    s_current = this;
}

TestSandbox* TestSandbox::current()
{
    return s_current;
}

bool TestSandbox::writeFile(const QString& path, const QByteArray& data)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return file.write(data) == data.size();
}

QString TestSandbox::sparseFile(const QString& relative, qint64 size) const
{
    const QString file = path(relative);
    QDir().mkpath(QFileInfo(file).absolutePath());
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly) || !out.resize(size))
        qFatal("cannot create %s", qPrintable(file));
    return QFileInfo(file).absoluteFilePath();
}

bool TestSandbox::makeDir(const QString& path)
{
    return QDir().mkpath(path);
}
