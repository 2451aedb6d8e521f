#pragma once

#include <QString>
#include <QTemporaryDir>

// Points HOME, the XDG folders, the temporary folder and the stand-in
// registry file into one temporary folder, so that no test reads or writes
// the real home, settings, logs or registry. Created before the application
// object, kept for the whole test run.
class TestSandbox
{
public:
    TestSandbox();

    static TestSandbox* current();

    QString root() const { return m_dir.path(); }
    QString path(const QString& relative) const { return m_dir.filePath(relative); }

    // Helpers for fixtures.
    static bool writeFile(const QString& path, const QByteArray& data = QByteArray());
    static bool makeDir(const QString& path);
    // A file of that size below the sandbox, taking no room on disk where the
    // system allows; its absolute path. Stops the test run when it cannot.
    QString sparseFile(const QString& relative, qint64 size) const;

private:
    QTemporaryDir m_dir;
};
