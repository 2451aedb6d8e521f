#pragma once

#include "app/application.h"
#include "core/portableregistry.h"
#include "core/registry.h"
#include "cleaners/browser/browsercleaner.h"
#include "cleaners/junk/junkcleaner.h"
#include "support/registrydata.h"
#include "support/sandbox.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>
#include <QtTest>

// What the three engines find in the sandbox: junk files behind one rule, one
// Chrome profile cache, and two registry entries that point at missing
// programs.
namespace DashboardFixture {

constexpr qint64 kJunkBytes = 1000 + 2000 + 500;
constexpr int kJunkFiles = 3;
constexpr qint64 kBrowserBytes = 4096;
constexpr int kRegistryItems = 2;

inline const QString kAppPathsKey =
    QStringLiteral("SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\dashboard-gone.exe");
inline const QString kRunKey = QStringLiteral("SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run");

inline QString junkFolder()
{
    return TestSandbox::current()->path(QStringLiteral("dashjunk"));
}

inline QStringList junkFiles()
{
    return {junkFolder() + QStringLiteral("/a.tmp"), junkFolder() + QStringLiteral("/b.log"),
            junkFolder() + QStringLiteral("/deeper/c.tmp")};
}

inline QString browserCacheFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
           + QStringLiteral("/Google/Chrome/User Data/Default/Cache/data_0");
}

// The browser engine looks for browsers once, when the application creates
// it: call before Application::initialize().
inline void createBrowserProfile()
{
    QVERIFY(TestSandbox::writeFile(browserCacheFile(), QByteArray(int(kBrowserBytes), 'c')));
}

inline PortableRegistry* installRegistry()
{
    return RegistryData::installMissingProgram(kAppPathsKey, kRunKey, QStringLiteral("DashboardGhost"));
}

// Fresh files, rules, registry and settings for one test.
inline PortableRegistry* prepare()
{
    QDir(junkFolder()).removeRecursively();
    const qint64 sizes[] = {1000, 2000, 500};
    const QStringList files = junkFiles();
    for (int i = 0; i < files.size(); ++i)
        TestSandbox::writeFile(files.at(i), QByteArray(int(sizes[i]), 'j'));
    createBrowserProfile();

    const QString rules = TestSandbox::current()->path(QStringLiteral("dashboard_rules.json"));
    const QString json = QStringLiteral(R"({"version": "1.0", "rules": [{"id": "temp_files", "name": "Test Junk",
        "description": "Files of the dashboard tests", "paths": ["%1"], "patterns": ["*"], "recursive": true,
        "defaultChecked": true, "riskLevel": 0}]})")
                             .arg(junkFolder());
    TestSandbox::writeFile(rules, json.toUtf8());
    Application::instance()->junkCleaner()->loadRules(rules);
    Application::instance()->settings()->clear();
    // The browser detection reads the registry on a thread of its own; it
    // must be done before the registry it reads is replaced.
    Application::instance()->browserCleaner()->browsers();
    return installRegistry();
}

} // namespace DashboardFixture
