/*
 * Switches the logon start by writing or deleting one value in the current user's Run key.
 */
#include "core/autostart.h"

#include "core/registry.h"

namespace Autostart {

namespace {
const QString kRunKey = QStringLiteral("Software\\Microsoft\\Windows\\CurrentVersion\\Run");
const QString kValueName = QStringLiteral("Quillmont");
}

bool enable(const QString& executablePath)
{
    return Registry::writeString(RegistryHive::CurrentUser, kRunKey, kValueName, runValueData(executablePath));
}

bool disable()
{
    RegistryBackend& registry = Registry::backend();
    // A value that is already absent counts as success, and no delete is tried.
    if (!registry.value(RegistryHive::CurrentUser, kRunKey, kValueName))
        return true;
    return registry.deleteValue(RegistryHive::CurrentUser, kRunKey, kValueName);
}

} // namespace Autostart
