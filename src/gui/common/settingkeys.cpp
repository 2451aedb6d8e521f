#include "gui/common/settingkeys.h"

#include "gui/common/appservices.h"

#include <QSettings>

namespace SettingKeys {

bool isOn(const QString& key)
{
    const bool fallback = key == ConfirmClean || key == BackupRegistry;
    AppServices* app = AppServices::instance();
    QSettings* settings = app ? app->settings() : nullptr;
    return settings ? settings->value(key, fallback).toBool() : fallback;
}

} // namespace SettingKeys
