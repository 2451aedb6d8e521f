#include "gui/common/settingkeys.h"

#include "gui/common/appservices.h"

#include <QSettings>

namespace SettingKeys {

namespace {

QSettings* store()
{
    AppServices* app = AppServices::instance();
    return app ? app->settings() : nullptr;
}

} // namespace

bool isOn(const QString& key)
{
    const bool fallback = key == ConfirmClean || key == BackupRegistry || key == TrashLargeFiles;
    QSettings* settings = store();
    return settings ? settings->value(key, fallback).toBool() : fallback;
}

int backupKeepDays()
{
    QSettings* settings = store();
    bool ok = false;
    const int days = settings ? settings->value(BackupKeepDays, DefaultBackupKeepDays).toInt(&ok) : 0;
    return ok && days >= 0 ? days : DefaultBackupKeepDays;
}

} // namespace SettingKeys
