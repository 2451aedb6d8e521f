#pragma once

#include "cleaners/browser/browserinfo.h"
#include "cleaners/browser/browserrule.h"
#include "engine/cleanengine.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <atomic>
#include <functional>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

// The engine for browser caches and private data. The installed browsers are
// detected once, on a thread of its own (they read the registry and the
// disk), started at construction or when first needed; browsersDetected()
// tells when they are known, and everything that needs them waits for that.
// Every scan applies each rule to every profile of every installed and
// enabled browser, one category per browser and rule, walking each profile
// once for all the rules.
class BrowserCleaner : public CleanEngine
{
    Q_OBJECT

public:
    // When the detection starts: at construction, or at startDetection() or
    // the first call that needs the browsers.
    enum class Detection { AtConstruction, WhenAsked };

    explicit BrowserCleaner(QObject* parent = nullptr, Detection start = Detection::AtConstruction);
    ~BrowserCleaner() override;

    // Starts the detection unless it has started already; from any thread.
    void startDetection();

    void loadRules(const QString& path) override;

    // Waits for the detection, starting it when it has not started.
    const QList<BrowserInfo>& browsers() const;
    bool hasDetected() const;
    const QList<BrowserRule>& rules() const { return m_rules; }

    // Takes effect at the next scan or clean; unknown types are ignored. Waits
    // for the detection like browsers().
    void setBrowserEnabled(int type, bool enabled);
    bool isBrowserEnabled(int type) const;

    // Whether an Uninstall entry's DisplayName contains name, ignoring case.
    static bool isInstalledInRegistry(const QString& name);
    static bool isBrowserRunning(const BrowserInfo& browser);

    // Whether the browser's program runs: the process list, or what the
    // probe answers once one is set (tests say a browser runs this way).
    // Set the probe only while the engine is idle; an empty one restores
    // the process list.
    bool isRunning(int type) const;
    void setRunningProbe(std::function<bool(int type)> probe);
    // The browsers whose program runs and which have ticked data in the
    // result, in detection order.
    QList<int> runningWithSelection() const;
    // Unticks every category of the browser in the result.
    void deselectBrowser(int type);
    // The browser a category id belongs to, by its key prefix; -1 for none.
    static int browserOfCategory(const QString& id);

    // Profile folders: for the Chromium family "Default" first (whether it
    // exists or not), then the "Profile *" folders in listing order.
    static QStringList chromiumProfiles(const BrowserInfo& browser);
    // profiles.ini entries, then the roaming and the local Profiles folders,
    // each folder once.
    QStringList firefoxProfiles() const;

Q_SIGNALS:
    // The installed browsers are known; queued to the engine's thread.
    void browsersDetected();

protected:
    void doScan() override;
    void doClean() override;

private:
    class Collector;
    class ProfileWalk;

    void detectBrowsers();
    void waitForDetection() const;
    void scanBrowser(const BrowserInfo& browser);
    ProfileWalk chromiumWalk(const QString& profile) const;
    ProfileWalk firefoxWalk(const QString& profile) const;
    void scanChromiumProfile(Collector& out, const QString& profile, const ProfileWalk& walk, const BrowserRule& rule);
    // The folders a rule looks at in a Firefox profile, with their patterns.
    static QList<QPair<QString, QStringList>> firefoxFolders(const BrowserRule& rule, const QString& profile);
    void scanFirefox(Collector& out, const BrowserRule& rule, const QStringList& profiles,
                     const std::vector<ProfileWalk>& walks);
    void scanFirefoxFolder(Collector& out, const ProfileWalk* walk, const QString& folder, const BrowserRule& rule,
                           const QStringList& patterns);

    QList<BrowserInfo> m_browsers;
    QList<BrowserRule> m_rules;
    QString m_firefoxRoaming;        // the roaming "Mozilla/Firefox" folder
    QString m_firefoxLocalProfiles;  // the local "Mozilla/Firefox/Profiles" folder
    // Written by the GUI thread, read by the worker.
    std::array<std::atomic<bool>, 5> m_enabled{};
    std::function<bool(int type)> m_runningProbe;
    std::thread m_detection;
    std::once_flag m_detectionStarted;
    mutable std::mutex m_detectionLock;
    mutable std::condition_variable m_detectionDone;
    bool m_detected = false; // under m_detectionLock
};
