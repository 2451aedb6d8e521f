#pragma once

#include "cleaners/junk/junkrule.h"
#include "engine/cleanengine.h"

#include <QList>
#include <QProcessEnvironment>
#include <QStringList>

#include <optional>

// The engine for system junk files: one category per rule of the junk rule
// table, filled with the matching files.
class JunkCleaner : public CleanEngine
{
    Q_OBJECT

public:
    explicit JunkCleaner(QObject* parent = nullptr);
    ~JunkCleaner() override;

    void loadRules(const QString& path) override;
    const QList<JunkRule>& rules() const { return m_rules; }

    // Replaces the %VARIABLE% placeholders of a rule path and returns it with
    // native separators; empty when a placeholder has no value there.
    static QString expandPath(const QString& path,
                              const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment());

    // The environment the scans expand their rule paths in, instead of the
    // process's own as it is when a scan starts.
    void setEnvironment(const QProcessEnvironment& environment);

protected:
    void doScan() override;
    void doClean() override;

    // Deletes one scanned file where the scan found it.
    Removal removeItem(const CleanItem& item);

private:
    void scanRule(const JunkRule& rule, const QProcessEnvironment& environment);
    QList<CleanItem> scanDirectory(const QString& path, const QStringList& patterns, bool recursive);

    QList<JunkRule> m_rules;
    std::optional<QProcessEnvironment> m_environment;
};
