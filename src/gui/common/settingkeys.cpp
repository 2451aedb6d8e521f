/*
 * Reads settings through the application's shared store and falls back to built-in defaults while
 * no store exists.
 */
#include "gui/common/settingkeys.h"

#include "gui/common/appservices.h"

#include "cleaners/junk/junkcleaner.h"
#include "engine/exclusions.h"

#include <QSettings>

namespace SettingKeys {

const QString Exclusions = ::Exclusions::storeKey();

namespace {

QSettings* store()
{
    AppServices* app = AppServices::instance();
    return app ? app->settings() : nullptr;
}

} // namespace

bool isOn(const QString& key)
{
    // This comparison is the whole table of defaults; a new key that should start switched on has
    // to be added here.
    const bool fallback = key == ConfirmClean || key == BackupRegistry || key == TrashLargeFiles;
    QSettings* settings = store();
    return settings ? settings->value(key, fallback).toBool() : fallback;
}

int backupKeepDays()
{
    QSettings* settings = store();
    bool ok = false;
    const int days = settings ? settings->value(BackupKeepDays, DefaultBackupKeepDays).toInt(&ok) : 0;
    // Missing store, unreadable text and negative numbers all end at 30: a stored -5 gives 30,
    // while 0 passes.
    return ok && days >= 0 ? days : DefaultBackupKeepDays;
}

void applyExclusions()
{
    QSettings* settings = store();
    const QStringList entries = settings ? settings->value(Exclusions).toStringList() : QStringList();
    ::Exclusions::setActive(
        ::Exclusions::parse(entries, [](const QString& path) { return JunkCleaner::expandPath(path); }));
}

} // namespace SettingKeys
