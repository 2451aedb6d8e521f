/*
 * Finds registry entries whose files or programs are gone and deletes the selected ones, after a
 * backup when a path is set. doScan runs the checks in the steps() table; each tests targets with
 * pathExists or commandExists and appends items to its category. An item holds its root, key and
 * value name as text, and entryAddress turns that text into a hive, path and value name for both
 * backup and deletion. doClean keeps a fixed order: write the backup, open a change group, delete,
 * commit. A failure in the first two steps ends it before any deletion.
 */
#include "cleaners/registry/registrycleaner.h"

#include "core/logger.h"
#include "core/regfile.h"
#include "cleaners/registry/registrybackup.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QSet>

namespace {

// These paths are relative to a hive and have no trailing backslash, so callers join a subkey with
// one backslash and pass the hive separately. kRun and kRunOnce are read under two hives for that
// reason.
const QString kAppPaths = QStringLiteral("SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths");
const QString kUninstall = QStringLiteral("SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall");
const QString kFonts = QStringLiteral("SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\Fonts");
const QString kRun = QStringLiteral("SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run");
const QString kRunOnce = QStringLiteral("SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\RunOnce");
const QString kSharedDlls = QStringLiteral("SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\SharedDLLs");
const QString kMuiCache =
    QStringLiteral("SOFTWARE\\Classes\\Local Settings\\Software\\Microsoft\\Windows\\Shell\\MuiCache");

// Upper bound on the CLSID subkeys one scan looks at; each can cost several registry reads and
// file lookups.
const int kComLimit = 1000;

// One place startup commands are read from: the same key path can appear with different hives.
struct Location
{
    RegistryHive hive;
    // A reference, not a copy: it must be bound to a string that outlives the Location, as the
    // file-level path constants do, and not to a temporary.
    const QString& path;
};

// Pairs a placeholder as it is written in registry data with the name of the environment variable
// that supplies its value.
struct Placeholder
{
    QLatin1String text;
    const char* variable;
};

// Placeholders not listed here stay in the text, and pathExists then treats the path as existing.
// The closing percent sign is part of each text, so %ProgramFiles% does not match inside
// %ProgramFiles(x86)% and the order of the rows does not matter for that pair.
const Placeholder kPlaceholders[] = {
    {QLatin1String("%SystemRoot%"), "SYSTEMROOT"},
    {QLatin1String("%ProgramFiles%"), "PROGRAMFILES"},
    {QLatin1String("%ProgramFiles(x86)%"), "PROGRAMFILES(X86)"},
    {QLatin1String("%WinDir%"), "WINDIR"},
    {QLatin1String("%UserProfile%"), "USERPROFILE"},
    {QLatin1String("%LocalAppData%"), "LOCALAPPDATA"},
    {QLatin1String("%AppData%"), "APPDATA"},
    {QLatin1String("%CommonProgramFiles%"), "COMMONPROGRAMFILES"},
    {QLatin1String("%CommonProgramFiles(x86)%"), "COMMONPROGRAMFILES(X86)"},
    {QLatin1String("%SystemDrive%"), "SYSTEMDRIVE"},
    {QLatin1String("%HomeDrive%"), "HOMEDRIVE"},
    {QLatin1String("%HomePath%"), "HOMEPATH"},
    {QLatin1String("%Temp%"), "TEMP"},
    {QLatin1String("%Tmp%"), "TMP"},
};

// Extensions scanFileAssociations passes over, whatever their command points to, because losing
// one of these associations would disturb everyday use of the system. Entries must be lower case
// with the leading dot: the scan lowers the extension before a case-sensitive lookup, so ".TXT" in
// the registry matches ".txt" here.
const QStringList kProtectedExtensions = {
    QStringLiteral(".bat"), QStringLiteral(".cmd"), QStringLiteral(".com"), QStringLiteral(".exe"),
    QStringLiteral(".msi"), QStringLiteral(".msc"), QStringLiteral(".msp"), QStringLiteral(".msu"),
    QStringLiteral(".reg"), QStringLiteral(".scr"), QStringLiteral(".pif"), QStringLiteral(".lnk"),
    QStringLiteral(".url"), QStringLiteral(".ini"), QStringLiteral(".inf"), QStringLiteral(".dll"),
    QStringLiteral(".sys"), QStringLiteral(".drv"), QStringLiteral(".cpl"), QStringLiteral(".ocx"),
    QStringLiteral(".txt"), QStringLiteral(".log"), QStringLiteral(".xml"), QStringLiteral(".htm"),
    QStringLiteral(".html"), QStringLiteral(".rtf"), QStringLiteral(".csv"), QStringLiteral(".bmp"),
    QStringLiteral(".ico"), QStringLiteral(".cur"), QStringLiteral(".ani"), QStringLiteral(".jpg"),
    QStringLiteral(".jpeg"), QStringLiteral(".png"), QStringLiteral(".gif"), QStringLiteral(".tif"),
    QStringLiteral(".tiff"), QStringLiteral(".wav"), QStringLiteral(".mid"), QStringLiteral(".midi"),
    QStringLiteral(".mp3"), QStringLiteral(".wma"), QStringLiteral(".avi"), QStringLiteral(".wmv"),
    QStringLiteral(".mp4"), QStringLiteral(".zip"), QStringLiteral(".cab"), QStringLiteral(".7z"),
    QStringLiteral(".rar"), QStringLiteral(".hlp"), QStringLiteral(".chm"), QStringLiteral(".ttf"),
    QStringLiteral(".otf"), QStringLiteral(".fon"), QStringLiteral(".js"), QStringLiteral(".vbs"),
    QStringLiteral(".ps1"), QStringLiteral(".wsf"), QStringLiteral(".wsh"), QStringLiteral(".blg"),
    QStringLiteral(".dqy"), QStringLiteral(".oqy"), QStringLiteral(".rqy"), QStringLiteral(".iqy"),
};

// A second guard beside the extension list: an extension that is not listed above is still passed
// over when it leads to one of these classes. The lookup ignores case, so the mixed-case entries
// need no lowering.
const QStringList kProtectedProgIds = {
    QStringLiteral("batfile"), QStringLiteral("cmdfile"), QStringLiteral("comfile"),
    QStringLiteral("exefile"), QStringLiteral("msipackage"), QStringLiteral("scrfile"),
    QStringLiteral("piffile"), QStringLiteral("lnkfile"), QStringLiteral("InternetShortcut"),
    QStringLiteral("inifile"), QStringLiteral("inffile"), QStringLiteral("regfile"),
    QStringLiteral("dllfile"), QStringLiteral("txtfile"), QStringLiteral("xmlfile"),
    QStringLiteral("htmlfile"), QStringLiteral("rtffile"), QStringLiteral("jpegfile"),
    QStringLiteral("pngfile"), QStringLiteral("giffile"), QStringLiteral("bmpfile"),
    QStringLiteral("icofile"), QStringLiteral("wmafile"), QStringLiteral("wmvfile"),
    QStringLiteral("mp3file"), QStringLiteral("avifile"), QStringLiteral("zipfile"),
    QStringLiteral("cabfile"), QStringLiteral("fonfile"), QStringLiteral("ttffile"),
    QStringLiteral("otffile"), QStringLiteral("jsfile"), QStringLiteral("vbsfile"),
    QStringLiteral("wshfile"), QStringLiteral("wsf_auto_file"),
};

// Asks for the backend on each call instead of keeping a reference, so the scan, the backup and
// the clean all go through whatever Registry currently supplies.
RegistryBackend& registry()
{
    return Registry::backend();
}

// An unset variable gives an empty string, which searchFolders uses to tell that a folder is not
// known.
QString env(const char* name)
{
    return qEnvironmentVariable(name);
}

// Takes the text by value because it is edited in place. Matching ignores case, so
// %systemroot%\a.dll and %SystemRoot%\a.dll both become C:\Windows\a.dll when SYSTEMROOT is
// C:\Windows.
QString expandPlaceholders(QString text)
{
    for (const Placeholder& placeholder : kPlaceholders)
        text.replace(placeholder.text, env(placeholder.variable), Qt::CaseInsensitive);
    return text;
}

// Registry data holds Windows paths; elsewhere the portable build reads them
// with forward slashes.
QString localPath(const QString& path)
{
#ifdef Q_OS_WIN
    return path;
#else
    QString local = path;
    local.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return local;
#endif
}

// True for a name such as "notepad.exe" that gives no folder or drive and so has to be looked up
// in the search folders. The colon test keeps a drive-relative text like "C:tool.exe" out; empty
// text is not a name either.
bool isBareName(const QString& path)
{
    return !path.isEmpty() && !path.contains(QLatin1Char('\\')) && !path.contains(QLatin1Char('/'))
        && !path.contains(QLatin1Char(':'));
}

// The folders Windows searches for a program given without a folder: the
// system folders, then PATH.
QStringList searchFolders()
{
    QStringList folders;
    // SYSTEMROOT is preferred and WINDIR stands in for it. With neither set, the list holds just
    // the PATH folders.
    QString windows = env("SYSTEMROOT");
    if (windows.isEmpty())
        windows = env("WINDIR");
    if (!windows.isEmpty()) {
        folders << windows + QLatin1String("\\System32") << windows + QLatin1String("\\System")
                << windows;
    }
    const QStringList path = env("PATH").split(QDir::listSeparator(), Qt::SkipEmptyParts);
    // PATH entries may be padded with spaces or wrapped in quotes; both are taken off, since a
    // quote left in would keep the folder from matching a real one.
    for (const QString& folder : path)
        folders << folder.trimmed().remove(QLatin1Char('"'));
    return folders;
}

// Looks for the name as given and with ".exe" added in each folder, so "notepad" is found as
// C:\Windows\System32\notepad.exe. Only a regular file counts; a folder of the same name does not.
bool foundOnSearchPath(const QString& name)
{
    for (const QString& folder : searchFolders()) {
        // The parts are joined with a backslash first and converted together by localPath, so one
        // rule covers both kinds of platform.
        const QString base = localPath(folder + QLatin1Char('\\') + name);
        if (QFileInfo(base).isFile() || QFileInfo(base + QLatin1String(".exe")).isFile())
            return true;
    }
    return false;
}

// Stricter than pathExists: a folder does not count and the text is taken literally, so callers
// must expand placeholders and strip quotes beforehand.
bool isProgramFile(const QString& path)
{
    if (isBareName(path))
        return foundOnSearchPath(path);
    return QFileInfo(localPath(path)).isFile();
}

// The program part of a command: the text between leading quotes, else the
// text before the first space.
QString firstWord(const QString& text)
{
    if (text.startsWith(QLatin1Char('"'))) {
        // The search starts at 1 to pass the opening quote. For "C:\a b\c.exe" /x in quotes as
        // shown, the closing quote is found after c.exe and the result is C:\a b\c.exe. Without a
        // closing quote the whole text comes back, opening quote included.
        const int close = text.indexOf(QLatin1Char('"'), 1);
        return close >= 1 ? text.mid(1, close - 1) : text;
    }
    const int space = text.indexOf(QLatin1Char(' '));
    // With a space at position 0 there is no word before it, so the whole text is returned rather
    // than an empty one.
    return space >= 1 ? text.left(space) : text;
}

QString fileNameOf(const QString& path)
{
    // Takes the later of the two separators. In C:\x\a.dll the last backslash is at 4, so the name
    // starts at 5. With no separator both searches give -1 and the whole text is kept.
    const int cut = qMax(path.lastIndexOf(QLatin1Char('\\')), path.lastIndexOf(QLatin1Char('/')));
    return path.mid(cut + 1);
}

// Builds an item that stands for a whole key. The shown path is for display only; deletion and
// backup work from the root and key, so those must name the real entry, with the key relative to
// the root.
CleanItem makeItem(const QString& name, const QString& shownPath, const QString& description,
                   const QString& root, const QString& key, int risk = RiskLevel::Low)
{
    CleanItem item(name, shownPath, 0);
    item.description = description;
    item.registryRoot = root;
    item.registryKey = key;
    item.registryKind = CleanItem::RegistryKind::Key;
    item.riskLevel = risk;
    return item;
}

// Builds an item that stands for a single value. The value name is stored twice, as the tail of
// registryKey and alone in registryValue, and entryAddress depends on the two agreeing to split
// them again.
CleanItem makeValueItem(const QString& name, const QString& shownPath, const QString& description,
                        const QString& root, const QString& key, const QString& valueName,
                        int risk = RiskLevel::Low)
{
    CleanItem item = makeItem(name, shownPath, description, root, key + QLatin1Char('\\') + valueName, risk);
    // makeItem marks the item as a key. Without this change the clean would try to delete a key
    // with the value's name instead of the value.
    item.registryKind = CleanItem::RegistryKind::Value;
    item.registryValue = valueName;
    return item;
}

// The hive a backup or clean works on, from the item's root text.
RegistryHive hiveOf(const QString& root)
{
    if (root == QLatin1String("HKEY_LOCAL_MACHINE") || root == QLatin1String("HKLM"))
        return RegistryHive::LocalMachine;
    if (root == QLatin1String("HKEY_CURRENT_USER") || root == QLatin1String("HKCU"))
        return RegistryHive::CurrentUser;
    // Any other text ends up here, so a new root name must be added above before items use it, or
    // its entries would be looked up among the classes.
    return RegistryHive::ClassesRoot;
}

// The hive name written into the backup file.
QString fileHiveOf(const QString& root)
{
    // The registry-editor format needs the full hive name, while items from scanStartup carry the
    // short one. Both spellings must stay known here and in hiveOf.
    if (root == QLatin1String("HKLM"))
        return QStringLiteral("HKEY_LOCAL_MACHINE");
    if (root == QLatin1String("HKCU"))
        return QStringLiteral("HKEY_CURRENT_USER");
    if (root == QLatin1String("HKCR"))
        return QStringLiteral("HKEY_CLASSES_ROOT");
    // Roots already in the long form pass through unchanged.
    return root;
}

} // namespace

RegistryCleaner::RegistryCleaner(QObject* parent)
    : CleanEngine(parent)
{
}

// The worker is stopped here, in the derived destructor, because the scan and clean code uses
// members and overrides of this class that are gone once the base destructor runs.
RegistryCleaner::~RegistryCleaner()
{
    stopWorker();
}

// An empty path makes doClean skip the backup. A path is good for one backup: writeFile does not
// replace an existing file, so a second clean with the same path is refused until a new one is
// set.
void RegistryCleaner::setBackupPath(const QString& path)
{
    m_backupPath = path;
}

// Decides whether a target counts as present, leaning towards yes when it cannot tell, because a
// "no" makes the caller offer the entry for deletion. Quotes are stripped first, then placeholders
// expanded, then a bare name is searched for and anything else is checked directly. Folders count
// as well as files, which install locations need. Empty text is not present.
bool RegistryCleaner::pathExists(const QString& path)
{
    if (path.isEmpty())
        return false;
    QString text = path;
    if (text.size() >= 2 && text.startsWith(QLatin1Char('"')) && text.endsWith(QLatin1Char('"')))
        text = text.mid(1, text.size() - 2);
    // Very short texts such as "%1" are argument marks filled in when the command runs, not paths
    // that can be checked.
    if (text.startsWith(QLatin1Char('%')) && text.size() < 4)
        return true;
    text = expandPlaceholders(text);
    // A percent sign left after expansion means some placeholder is unknown here, so the real path
    // cannot be worked out and the entry is left alone.
    if (text.contains(QLatin1Char('%')))
        return true;
    if (isBareName(text))
        return foundOnSearchPath(text);
    return QFileInfo::exists(localPath(text));
}

// Decides whether the program a command line starts is present. A quoted command, or one without a
// space after its first character, has just one reading and goes to pathExists. Other commands are
// ambiguous: in C:\Program Files\App\a.exe /s the tries are C:\Program, then C:\Program
// Files\App\a.exe, which is found before the argument matters.
bool RegistryCleaner::commandExists(const QString& command)
{
    const int firstSpace = command.indexOf(QLatin1Char(' '));
    if (command.startsWith(QLatin1Char('"')) || firstSpace < 1)
        return pathExists(firstWord(command));
    // The first word gets the lenient check, so "%1 %*" counts as present, and so does MsiExec.exe
    // followed by arguments when it is found in a system folder. The longer prefixes below must
    // name a real file.
    if (pathExists(command.left(firstSpace)))
        return true;
    // Unquoted with spaces: Windows tries each prefix that ends before a
    // space, shortest first, as it stands and with ".exe" added, and at last
    // the whole text. A placeholder left in a longer prefix belongs to the
    // arguments, so such a prefix proves nothing.
    for (int end = firstSpace;; end = command.indexOf(QLatin1Char(' '), end + 1)) {
        const QString candidate = expandPlaceholders(end < 0 ? command : command.left(end));
        // A file is required here because a prefix may happen to be an existing folder, which
        // would say nothing about the program itself.
        if (!candidate.contains(QLatin1Char('%'))
            && (isProgramFile(candidate) || isProgramFile(candidate + QLatin1String(".exe"))))
            return true;
        // end turns negative when no space is left, and that pass has just tried the whole
        // command, so every reading has failed.
        if (end < 0)
            return false;
    }
}

// Turns an item's text fields into the hive, key path and value name the backend takes.
// createBackupContent and doClean both go through it, so what is backed up and what is deleted are
// addressed the same way. No result means the item does not describe a registry entry, and neither
// caller touches the registry for it.
std::optional<RegistryCleaner::EntryAddress> RegistryCleaner::entryAddress(const CleanItem& item)
{
    EntryAddress address;
    address.hive = hiveOf(item.registryRoot);
    switch (item.registryKind) {
    case CleanItem::RegistryKind::Key:
        if (item.registryKey.isEmpty())
            return std::nullopt; // the hive itself is never an entry
        address.isKey = true;
        address.keyPath = item.registryKey;
        return address;
    case CleanItem::RegistryKind::Value: {
        // The value name is removed as a whole suffix, not cut at the last backslash, because
        // value names may hold backslashes themselves. With the value name C:\x\a.dll, a key text
        // ending in SharedDLLs\C:\x\a.dll must give a path ending in SharedDLLs, not in C:\x.
        const QString suffix = QLatin1Char('\\') + item.registryValue;
        if (!item.registryKey.endsWith(suffix))
            return std::nullopt;
        address.keyPath = item.registryKey.chopped(suffix.size());
        address.valueName = item.registryValue;
        return address;
    }
    case CleanItem::RegistryKind::None:
        break;
    }
    return std::nullopt;
}

// ---- scan ----

struct RegistryCleaner::Step
{
    // A fixed, untranslated id, used for the category and handed out by checkIds.
    const char* id;
    // Name, description and progress are stored untranslated; doScan passes them through tr() when
    // it runs, so the table can be built once and still follow the language in use.
    const char* name;
    const char* description;
    int risk;
    // Whether the category starts out selected. An item is put in the backup only when both its
    // category and the item itself are selected.
    bool selected;
    const char* progress;
    // Fills the category and returns false when it was cancelled partway, which makes doScan drop
    // the partial category.
    bool (RegistryCleaner::*check)(CleanCategory&);
};

const QList<RegistryCleaner::Step>& RegistryCleaner::steps()
{
    // Built on first use and shared afterwards. The order of the rows is the order of the checks
    // and of the categories in the result. The texts sit in QT_TR_NOOP so that the translation
    // tools collect them even though tr() is called elsewhere with a variable.
    static const QList<Step> table = {
        {"invalid_software", QT_TR_NOOP("Invalid Software Paths"),
         QT_TR_NOOP("Registry entries pointing to non-existent locations"), 0, true,
         QT_TR_NOOP("Scanning invalid software paths..."), &RegistryCleaner::scanSoftwarePaths},
        {"invalid_file_assoc", QT_TR_NOOP("Invalid File Associations"),
         QT_TR_NOOP("File associations pointing to missing programs"), 0, true,
         QT_TR_NOOP("Scanning invalid file associations..."), &RegistryCleaner::scanFileAssociations},
        {"invalid_com", QT_TR_NOOP("Invalid COM/ActiveX"),
         QT_TR_NOOP("Invalid COM components and ActiveX controls"), 1, true,
         QT_TR_NOOP("Scanning invalid COM components..."), &RegistryCleaner::scanComComponents},
        {"invalid_fonts", QT_TR_NOOP("Invalid Font References"),
         QT_TR_NOOP("Registry entries pointing to non-existent font files"), 0, true,
         QT_TR_NOOP("Scanning invalid font references..."), &RegistryCleaner::scanFonts},
        {"invalid_startup", QT_TR_NOOP("Invalid Startup Items"),
         QT_TR_NOOP("Startup items pointing to non-existent programs"), 1, true,
         QT_TR_NOOP("Scanning invalid startup items..."), &RegistryCleaner::scanStartup},
        {"invalid_shared_dll", QT_TR_NOOP("Invalid Shared DLLs"),
         QT_TR_NOOP("References to non-existent shared DLL files"), 1, false,
         QT_TR_NOOP("Scanning invalid shared DLLs..."), &RegistryCleaner::scanSharedDlls},
        {"mui_cache", QT_TR_NOOP("MUI Cache"), QT_TR_NOOP("Application MUI cache data"), 0, true,
         QT_TR_NOOP("Scanning MUI cache..."), &RegistryCleaner::scanMuiCache},
    };
    return table;
}

// Gives the ids in table order, taken from the same table the scan uses, so the two cannot drift
// apart.
QStringList RegistryCleaner::checkIds()
{
    QStringList ids;
    for (const Step& step : steps())
        ids << QString::fromLatin1(step.id);
    return ids;
}

// Refreshes the registry, refuses to go on if it cannot be read, then runs each check in turn. A
// cancelled scan keeps the categories finished so far but sets no scan time.
void RegistryCleaner::doScan()
{
    Logger::instance()->info(QStringLiteral("Starting registry scan..."));
    // Must come before the unusableReason test and the checks, so that both see the current state
    // and not what an earlier scan read.
    registry().refresh();
    // Nothing found in a registry that could not be read is no finding.
    const QString unusable = registry().unusableReason();
    if (!unusable.isEmpty()) {
        Logger::instance()->error(QStringLiteral("Registry scan refused: the registry file %1 cannot be read: %2")
                                      .arg(QDir::toNativeSeparators(registry().storageFile()), unusable));
        setState(Error);
        Q_EMIT errorOccurred(tr("The registry file %1 cannot be read: %2")
                                 .arg(QDir::toNativeSeparators(registry().storageFile()), unusable));
        return;
    }

    const QList<Step>& table = steps();
    for (int i = 0; i < table.size(); ++i) {
        const Step& step = table.at(i);
        // Sent before the cancel test, so after a cancel the remaining steps still report progress
        // without running, and the count reaches its total.
        Q_EMIT scanProgress(i + 1, int(table.size()), tr(step.progress));
        if (isCancelled())
            continue;
        CleanCategory category(QString::fromLatin1(step.id), tr(step.name));
        category.description = tr(step.description);
        category.riskLevel = step.risk;
        category.selected = step.selected;
        // Empty categories are left out of the result, as are those whose check was cut short by a
        // cancel.
        if ((this->*step.check)(category) && !category.items.isEmpty())
            result().categories.append(category);
    }

    if (isCancelled()) {
        setState(Cancelled);
        return;
    }
    result().scanTime = QDateTime::currentDateTime();
    Logger::instance()->info(
        QStringLiteral("Registry scan finished. Found %1 items").arg(result().totalCount()));
}

// Runs two passes: App Paths, whose default value is the program's path, and Uninstall, where each
// subkey describes an installed program. Entries without a path are skipped, since nothing in them
// can be shown to be missing.
bool RegistryCleaner::scanSoftwarePaths(CleanCategory& category)
{
    for (const QString& sub : registry().subKeys(RegistryHive::LocalMachine, kAppPaths)) {
        if (isCancelled())
            return false;
        const QString key = kAppPaths + QLatin1Char('\\') + sub;
        const QString target = Registry::readString(RegistryHive::LocalMachine, key, QString());
        if (target.isEmpty() || pathExists(target))
            continue;
        category.items.append(makeItem(sub, QLatin1String("HKLM\\") + key, tr("Path: %1").arg(target),
                                       QStringLiteral("HKEY_LOCAL_MACHINE"), key));
    }

    for (const QString& sub : registry().subKeys(RegistryHive::LocalMachine, kUninstall)) {
        if (isCancelled())
            return false;
        const QString key = kUninstall + QLatin1Char('\\') + sub;
        const QString location = Registry::readString(RegistryHive::LocalMachine, key,
                                                      QStringLiteral("InstallLocation"));
        const QString uninstall = Registry::readString(RegistryHive::LocalMachine, key,
                                                       QStringLiteral("UninstallString"));
        // One missing target is enough, and an empty value never counts against the entry. The
        // location is a plain path, while the uninstall text is a command with possible arguments,
        // hence the two different tests.
        const bool invalid = (!location.isEmpty() && !pathExists(location))
            || (!uninstall.isEmpty() && !commandExists(uninstall));
        if (!invalid)
            continue;
        QString name = Registry::readString(RegistryHive::LocalMachine, key, QStringLiteral("DisplayName"));
        if (name.isEmpty())
            name = sub;
        category.items.append(makeItem(name, QLatin1String("HKLM\\") + key, QString(),
                                       QStringLiteral("HKEY_LOCAL_MACHINE"), key));
    }
    return true;
}

// Follows each extension to its class and from there to the open command. A gap anywhere in that
// chain, such as no class or no command, is not a finding; just a command whose program is missing
// is.
bool RegistryCleaner::scanFileAssociations(CleanCategory& category)
{
    // The empty path lists the top of the classes hive, where extensions and class names stand
    // side by side; the leading dot tells them apart.
    for (const QString& extension : registry().subKeys(RegistryHive::ClassesRoot, QString())) {
        if (isCancelled())
            return false;
        if (!extension.startsWith(QLatin1Char('.')) || kProtectedExtensions.contains(extension.toLower()))
            continue;
        const QString progId = Registry::readString(RegistryHive::ClassesRoot, extension, QString());
        if (progId.isEmpty() || kProtectedProgIds.contains(progId, Qt::CaseInsensitive))
            continue;
        const QString command = Registry::readString(
            RegistryHive::ClassesRoot, progId + QLatin1String("\\shell\\open\\command"), QString());
        if (command.isEmpty() || commandExists(command))
            continue;
        // The item names the extension's key and not the class key, because other extensions may
        // share the class.
        category.items.append(makeItem(extension + QLatin1String(" -> ") + progId,
                                       QLatin1String("HKCR\\") + extension, tr("Command: %1").arg(command),
                                       QStringLiteral("HKEY_CLASSES_ROOT"), extension));
    }
    return true;
}

// Checks both ways a class can be served: a DLL loaded into the caller and a separate program. A
// class with both missing gives two items for the same key, which the backup writes once.
bool RegistryCleaner::scanComComponents(CleanCategory& category)
{
    int count = 0;
    for (const QString& clsid : registry().subKeys(RegistryHive::ClassesRoot, QStringLiteral("CLSID"))) {
        if (isCancelled())
            return false;
        // The count goes up before the test, so 1000 classes are checked and the 1001st ends the
        // loop. Reaching the limit is a normal end, so the findings so far are kept.
        if (++count > kComLimit)
            break;
        const QString key = QLatin1String("CLSID\\") + clsid;
        // A lambda so that the display name is read only for classes that are reported; the CLSID
        // stands in when there is no name.
        const auto className = [&] {
            const QString name = Registry::readString(RegistryHive::ClassesRoot, key, QString());
            return name.isEmpty() ? clsid : name;
        };
        const QString dll = Registry::readString(RegistryHive::ClassesRoot,
                                                 key + QLatin1String("\\InprocServer32"), QString());
        if (!dll.isEmpty() && !pathExists(dll)) {
            category.items.append(makeItem(className(), QLatin1String("HKCR\\") + key,
                                           tr("DLL: %1").arg(dll), QStringLiteral("HKEY_CLASSES_ROOT"), key,
                                           RiskLevel::Medium));
        }
        const QString exe = Registry::readString(RegistryHive::ClassesRoot,
                                                 key + QLatin1String("\\LocalServer32"), QString());
        // LocalServer32 holds a command line that may have arguments, so it needs commandExists,
        // where the DLL above is tested as a plain path.
        if (!exe.isEmpty() && !commandExists(exe)) {
            category.items.append(makeItem(className(), QLatin1String("HKCR\\") + key,
                                           tr("EXE: %1").arg(exe), QStringLiteral("HKEY_CLASSES_ROOT"), key,
                                           RiskLevel::Medium));
        }
    }
    return true;
}

// Each value maps a font's name to its file, and an item removes just that value, leaving the
// Fonts key in place.
bool RegistryCleaner::scanFonts(CleanCategory& category)
{
    const QString fontsFolder = env("WINDIR") + QLatin1String("\\Fonts");
    for (const QString& name : registry().valueNames(RegistryHive::LocalMachine, kFonts)) {
        if (isCancelled())
            return false;
        QString file = Registry::readString(RegistryHive::LocalMachine, kFonts, name);
        if (file.isEmpty())
            continue;
        // Fonts are commonly registered by file name alone, so "arial.ttf" becomes
        // C:\Windows\Fonts\arial.ttf. Left bare, it would be searched for along PATH and not in
        // the fonts folder.
        if (!file.contains(QLatin1Char('\\')) && !file.contains(QLatin1Char('/')))
            file = fontsFolder + QLatin1Char('\\') + file;
        if (pathExists(file))
            continue;
        category.items.append(makeValueItem(name, QLatin1String("HKLM\\") + kFonts, tr("Font file: %1").arg(file),
                                            QStringLiteral("HKEY_LOCAL_MACHINE"), kFonts, name));
    }
    return true;
}

// Goes through Run and RunOnce for the machine and for the user. Cancelling is noticed between
// locations, not between the values of one.
bool RegistryCleaner::scanStartup(CleanCategory& category)
{
    const Location locations[] = {
        {RegistryHive::LocalMachine, kRun},
        {RegistryHive::LocalMachine, kRunOnce},
        {RegistryHive::CurrentUser, kRun},
        {RegistryHive::CurrentUser, kRunOnce},
    };
    for (const Location& location : locations) {
        if (isCancelled())
            return false;
        // This short name serves both as the start of the shown path and as the item's root, so
        // hiveOf and fileHiveOf must keep accepting it.
        const QString hive = location.hive == RegistryHive::LocalMachine ? QStringLiteral("HKLM")
                                                                          : QStringLiteral("HKCU");
        for (const QString& name : registry().valueNames(location.hive, location.path)) {
            const QString command = Registry::readString(location.hive, location.path, name);
            if (command.isEmpty() || commandExists(command))
                continue;
            category.items.append(makeValueItem(name, hive + QLatin1Char('\\') + location.path,
                                                tr("Command: %1").arg(command), hive, location.path, name,
                                                RiskLevel::Medium));
        }
    }
    return true;
}

// Here the value's name is itself the DLL's path, so it is tested directly and its data is not
// read.
bool RegistryCleaner::scanSharedDlls(CleanCategory& category)
{
    for (const QString& file : registry().valueNames(RegistryHive::LocalMachine, kSharedDlls)) {
        if (isCancelled())
            return false;
        if (pathExists(file))
            continue;
        CleanItem item = makeValueItem(fileNameOf(file), QLatin1String("HKLM\\") + kSharedDlls,
                                       tr("DLL path: %1").arg(file), QStringLiteral("HKEY_LOCAL_MACHINE"),
                                       kSharedDlls, file, RiskLevel::Medium);
        // The category starts unselected as well, so nothing from this check is picked without a
        // choice by the user.
        item.selected = false;
        category.items.append(item);
    }
    return true;
}

// Value names here are program paths, some with a suffix saying which text is cached. An item
// keeps the full value name for deletion and uses the shortened path just for the test and the
// display.
bool RegistryCleaner::scanMuiCache(CleanCategory& category)
{
    for (const QString& name : registry().valueNames(RegistryHive::CurrentUser, kMuiCache)) {
        if (isCancelled())
            return false;
        QString program = name;
        const int dot = name.lastIndexOf(QLatin1Char('.'));
        // Only the two known suffixes are cut: C:\x\app.exe.FriendlyAppName becomes C:\x\app.exe,
        // while a plain C:\x\app.exe keeps its extension.
        if (dot > 0
            && (name.endsWith(QLatin1String(".FriendlyAppName"))
                || name.endsWith(QLatin1String(".ApplicationCompany"))))
            program = name.left(dot);
        if (pathExists(program))
            continue;
        category.items.append(makeValueItem(fileNameOf(program), QLatin1String("HKCU\\") + kMuiCache, name,
                                            QStringLiteral("HKEY_CURRENT_USER"), kMuiCache, name));
    }
    return true;
}

// ---- backup ----

QString RegistryCleaner::createBackupContent(QSet<QString>* inexact) const
{
    using namespace RegistryBackup;
    // Kept once for the whole text so that the lines added here end the same way.
    const QString eol = lineEnd();
    QString text = fileHeader();

    // Identities already handled, across all categories and not just the current one.
    QSet<QString> written;
    for (const CleanCategory& category : result().categories) {
        if (!category.selected)
            continue;
        text += commentLine(QLatin1String("=== Category: ") + category.name + QLatin1String(" ===")) + eol;
        for (const CleanItem& item : category.items) {
            if (!item.selected)
                continue;
            text += commentLine(item.name);
            const QString shown = fileHiveOf(item.registryRoot) + QLatin1Char('\\') + item.registryKey;
            const std::optional<EntryAddress> address = entryAddress(item);
            if (!address) {
                // The warning goes into the file as a comment, so the item is accounted for
                // without affecting an import.
                text += commentLine(QLatin1String("WARNING: Not a registry entry: ") + shown) + eol;
                continue;
            }
            // An entry listed twice is written once: importing it twice is harmless but noisy.
            if (written.contains(item.identity())) {
                text += commentLine(QLatin1String("(written above)")) + eol;
                continue;
            }
            written.insert(item.identity());
            const QString fileHive = fileHiveOf(item.registryRoot);
            const Section section = address->isKey
                ? keyTree(address->hive, fileHive, address->keyPath)
                : valueSection(address->hive, fileHive, address->keyPath, address->valueName);
            // Tested before the empty text, because a section may hold text and still be inexact.
            // Such text is dropped, and the identity is passed back so that doClean leaves the
            // entry alone.
            if (!section.exact) {
                if (inexact)
                    inexact->insert(item.identity());
                text += commentLine(QLatin1String("WARNING: Not backed up and not deleted (a name holds a line break): ")
                                    + shown) + eol;
            } else if (section.text.isEmpty()) {
                text += commentLine((address->isKey ? QLatin1String("WARNING: Could not read registry key: ")
                                                    : QLatin1String("WARNING: Could not read registry entry: "))
                                    + shown) + eol;
            } else {
                text += section.text;
            }
        }
    }
    return text;
}

// ---- clean ----

void RegistryCleaner::doClean()
{
    // skip
    Logger* log = Logger::instance();
    log->info(QStringLiteral("Starting registry clean..."));

    // Shared ending for the two cases where the clean stops before deleting; each caller must
    // return right after it.
    const auto refuse = [&](const QString& message) {
        setState(Error);
        Q_EMIT errorOccurred(message);
    };

    // Filled while the backup text is built and read by remove below. Without a backup it stays
    // empty, so no entry is held back on its account.
    QSet<QString> inexact;
    if (m_backupPath.isEmpty()) {
        log->info(QStringLiteral("Registry backup skipped (no backup path specified)"));
    } else {
        log->info(QStringLiteral("Creating registry backup to: ") + m_backupPath);
        QString error;
        // The content is built as an argument of this call, so inexact is complete before any
        // deletion starts.
        if (!RegistryBackup::writeFile(m_backupPath, createBackupContent(&inexact), &error)) {
            // Deleting without the backup the user asked for could lose what
            // the file was meant to keep; the page lets them choose again.
            log->warning(QStringLiteral("Failed to create registry backup"));
            log->warning(QStringLiteral("Backup file %1: %2").arg(m_backupPath, error));
            refuse(tr("The registry backup could not be written to %1 (%2). Nothing was deleted.")
                       .arg(QDir::toNativeSeparators(m_backupPath), RegistryBackup::reasonText(error)));
            return;
        }
        log->info(QStringLiteral("Registry backup created: ") + m_backupPath);
        log->info(QStringLiteral("Registry backup created successfully"));
    }

    // One save for the whole clean, and no other process's change lost.
    Registry::ChangeGroup changes(registry());
    // If the group cannot be opened there is no way to save changes, so the clean stops here, with
    // a backup file possibly already written.
    if (!changes.isOpen()) {
        log->warning(QStringLiteral("Registry clean not started: %1").arg(changes.error()));
        refuse(tr("The registry cannot be changed (%1). Nothing was deleted.").arg(changes.error()));
        return;
    }

    // Paths of the entries deleted so far, kept so that settle can report each one if saving
    // fails.
    QStringList deleted;
    // Handles one item and reports it as removed, not found or failed. It is handed to
    // cleanSelectedItems, as is settle, and both use locals of doClean by reference, so they must
    // not outlive this call.
    const auto remove = [&](const CleanItem& item) {
        const std::optional<EntryAddress> address = entryAddress(item);
        if (!address)
            return Removal::failed(QStringLiteral("not a registry entry"));
        if (inexact.contains(item.identity())) {
            log->warning(QStringLiteral("Not deleted, the backup cannot hold it exactly: %1\\%2")
                             .arg(item.registryRoot, item.registryKey));
            return Removal::failed(QStringLiteral("the backup cannot hold it exactly (a name holds a line break)"));
        }
        bool present;
        bool done;
        if (address->isKey) {
            // Presence is checked separately so that an entry that is already gone is told apart
            // from one that could not be deleted.
            present = registry().keyExists(address->hive, address->keyPath);
            done = present && registry().deleteKey(address->hive, address->keyPath);
        } else {
            present = registry().value(address->hive, address->keyPath, address->valueName).has_value();
            done = present && registry().deleteValue(address->hive, address->keyPath, address->valueName);
        }
        if (!present)
            return Removal::notFound();
        if (done) {
            deleted << item.entryPath();
            return Removal::removed();
        }
        // Read right after the failed deletion, before another registry call can change the last
        // error; a general text stands in when there is none.
        const QString reason = Registry::lastError().isEmpty() ? QStringLiteral("could not be deleted")
                                                               : Registry::lastError();
        if (address->isKey)
            log->warning(QStringLiteral("Failed to delete registry key: %1\\%2").arg(item.registryRoot, item.registryKey));
        else
            log->warning(QStringLiteral("Failed to delete registry value: %1\\%2").arg(item.registryRoot, item.registryKey));
        return Removal::failed(reason);
    };
    // What was deleted counts only once it is saved.
    const auto settle = [&](CleanTotals* totals) {
        // Saves the whole group at once. If that fails, all deletions of this clean are turned
        // into failures: with 5 cleaned and 1 failed, the totals become 0 cleaned and 6 failed.
        if (changes.commit())
            return;
        log->warning(QStringLiteral("Registry clean not saved: %1").arg(changes.error()));
        for (const QString& path : std::as_const(deleted))
            addFailure(path, changes.error());
        // Must come before the next line, which clears the number being added.
        totals->failed += totals->cleaned;
        totals->cleaned = 0;
    };

    // Registry entries carry no size, so the byte totals stay 0.
    CleanTotals totals;
    // The totals are logged after settle has had its chance to correct them, and the closing line
    // is written only when cleanSelectedItems reports success.
    if (cleanSelectedItems(remove, &totals, settle))
        log->info(QStringLiteral("Registry clean finished. Cleaned %1 items").arg(totals.cleaned));
}
