/*
 * Looks up the shown name and description of a cleaning rule in two constant tables, one for junk
 * rules and one for browser rules. Both public lookups go through one helper, which finds the row
 * by id, compares the caller's English with the row's, and only on an exact match asks Qt for a
 * translation in the table's context. The full listing walks the same rows but returns their
 * English untranslated. The tables never change at run time, so a different result for the same
 * arguments can only come from the translators installed in the application.
 */
#include "cleaners/ruletexts.h"

#include <QCoreApplication>

#include <iterator>

namespace RuleTexts {
namespace {

// lupdate reads these rows; the rule id disambiguates, so two tables may
// share an English name ("Font Cache") and still translate apart.
struct Row
{
    // The key that find compares, exactly and with case. The same id is repeated inside both texts
    // as the translation comment, so renaming a rule means changing all three, and the changed
    // comment is a new key for the translation catalogue.
    const char* id;
    // QT_TRANSLATE_NOOP3 expands to a braced pair of source and comment and drops its context
    // argument, so it initializes a Text directly. The field order of Text has to stay source
    // first, comment second.
    Text name;
    // Checked apart from the name: when only the description was reworded in the rule file, the
    // description falls back to English while the name is still translated.
    Text description;
};

// The context is written out in every row because lupdate reads literals from the source text, and
// it has to equal what context() returns for this table. Ids must be unique within the table,
// since find stops at the first match. The row order is the order entries() reports.
const Row kJunk[] = {
    {"temp_files", QT_TRANSLATE_NOOP3("JunkRule", "System Temporary Files", "temp_files"),
     QT_TRANSLATE_NOOP3("JunkRule", "Files in Windows Temp folders", "temp_files")},
    {"prefetch", QT_TRANSLATE_NOOP3("JunkRule", "Prefetch Files", "prefetch"),
     QT_TRANSLATE_NOOP3("JunkRule", "Windows Prefetch cache files", "prefetch")},
    {"thumbnails", QT_TRANSLATE_NOOP3("JunkRule", "Thumbnail Cache", "thumbnails"),
     QT_TRANSLATE_NOOP3("JunkRule", "Windows Explorer thumbnail cache", "thumbnails")},
    {"log_files", QT_TRANSLATE_NOOP3("JunkRule", "Log Files", "log_files"),
     QT_TRANSLATE_NOOP3("JunkRule", "System and application log files", "log_files")},
    {"windows_update_log", QT_TRANSLATE_NOOP3("JunkRule", "Windows Update Logs", "windows_update_log"),
     QT_TRANSLATE_NOOP3("JunkRule", "Windows automatic update log files", "windows_update_log")},
    {"iis_logs", QT_TRANSLATE_NOOP3("JunkRule", "IIS Log Files", "iis_logs"),
     QT_TRANSLATE_NOOP3("JunkRule", "IIS Web Server logs", "iis_logs")},
    {"memory_dumps", QT_TRANSLATE_NOOP3("JunkRule", "Memory Dumps", "memory_dumps"),
     QT_TRANSLATE_NOOP3("JunkRule", "System crash and error dump files", "memory_dumps")},
    {"windows_update", QT_TRANSLATE_NOOP3("JunkRule", "Windows Update Cache", "windows_update"),
     QT_TRANSLATE_NOOP3("JunkRule", "Windows Update download cache", "windows_update")},
    {"error_reports", QT_TRANSLATE_NOOP3("JunkRule", "Error Reports", "error_reports"),
     QT_TRANSLATE_NOOP3("JunkRule", "Windows Error Reporting files", "error_reports")},
    {"delivery_optimization", QT_TRANSLATE_NOOP3("JunkRule", "Delivery Optimization Files", "delivery_optimization"),
     QT_TRANSLATE_NOOP3("JunkRule", "Windows Update Delivery Optimization cache", "delivery_optimization")},
    {"defender_cache", QT_TRANSLATE_NOOP3("JunkRule", "Windows Defender Scan History", "defender_cache"),
     QT_TRANSLATE_NOOP3("JunkRule", "Microsoft Defender scan history and backup cache", "defender_cache")},
    {"dotnet_cache", QT_TRANSLATE_NOOP3("JunkRule", ".NET Framework Cache Logs", "dotnet_cache"),
     QT_TRANSLATE_NOOP3("JunkRule", "Microsoft .NET Framework temporary and log files", "dotnet_cache")},
    {"sfc_logs", QT_TRANSLATE_NOOP3("JunkRule", "System Integrity Check Logs", "sfc_logs"),
     QT_TRANSLATE_NOOP3("JunkRule", "Windows System File Checker logs", "sfc_logs")},
    {"installer_cache", QT_TRANSLATE_NOOP3("JunkRule", "Installer Cache", "installer_cache"),
     QT_TRANSLATE_NOOP3("JunkRule", "Windows Installer temporary files", "installer_cache")},
    {"recent_files", QT_TRANSLATE_NOOP3("JunkRule", "Recent Documents", "recent_files"),
     QT_TRANSLATE_NOOP3("JunkRule", "Shortcuts to recently accessed files", "recent_files")},
    {"font_cache", QT_TRANSLATE_NOOP3("JunkRule", "Font Cache", "font_cache"),
     QT_TRANSLATE_NOOP3("JunkRule", "Windows font cache files", "font_cache")},
    {"windows_old", QT_TRANSLATE_NOOP3("JunkRule", "Old Windows Installation", "windows_old"),
     QT_TRANSLATE_NOOP3("JunkRule", "Old system backups after Windows upgrade", "windows_old")},
    {"web_cache", QT_TRANSLATE_NOOP3("JunkRule", "Web Cache", "web_cache"),
     QT_TRANSLATE_NOOP3("JunkRule", "System network and web cache", "web_cache")},
    {"office_cache", QT_TRANSLATE_NOOP3("JunkRule", "Office Cache", "office_cache"),
     QT_TRANSLATE_NOOP3("JunkRule", "Microsoft Office temporary and cache files", "office_cache")},
    {"tencent_logs", QT_TRANSLATE_NOOP3("JunkRule", "Tencent Product Logs", "tencent_logs"),
     QT_TRANSLATE_NOOP3("JunkRule", "Logs for Tencent products like QQ and WeChat", "tencent_logs")},
    {"nvidia_cache", QT_TRANSLATE_NOOP3("JunkRule", "NVIDIA Cache", "nvidia_cache"),
     QT_TRANSLATE_NOOP3("JunkRule", "NVIDIA driver and shader cache", "nvidia_cache")},
    {"amd_cache", QT_TRANSLATE_NOOP3("JunkRule", "AMD Cache", "amd_cache"),
     QT_TRANSLATE_NOOP3("JunkRule", "AMD driver and shader cache", "amd_cache")},
    {"directx_cache", QT_TRANSLATE_NOOP3("JunkRule", "DirectX Shader Cache", "directx_cache"),
     QT_TRANSLATE_NOOP3("JunkRule", "DirectX shader compilation cache", "directx_cache")},
    {"windows_search", QT_TRANSLATE_NOOP3("JunkRule", "Windows Search Data", "windows_search"),
     QT_TRANSLATE_NOOP3("JunkRule", "Windows Search Index temporary files", "windows_search")},
    {"diagnostic_logs", QT_TRANSLATE_NOOP3("JunkRule", "Diagnostic Data", "diagnostic_logs"),
     QT_TRANSLATE_NOOP3("JunkRule", "Windows diagnostic and telemetry logs", "diagnostic_logs")},
};

// The ids thumbnails and font_cache occur in the junk table as well, with other texts, which is
// why every lookup names its table: font_cache is "Web font cache files" here and "Windows font
// cache files" there. Some descriptions warn of lost logins or data; if the rule file rewords such
// a warning, the user sees the new English rather than a translation of the old one.
const Row kBrowser[] = {
    {"cache", QT_TRANSLATE_NOOP3("BrowserRule", "Browser Cache", "cache"),
     QT_TRANSLATE_NOOP3("BrowserRule", "Temporary web page cache files", "cache")},
    {"code_cache", QT_TRANSLATE_NOOP3("BrowserRule", "Code Cache", "code_cache"),
     QT_TRANSLATE_NOOP3("BrowserRule", "JavaScript code cache", "code_cache")},
    {"gpu_cache", QT_TRANSLATE_NOOP3("BrowserRule", "GPU Cache", "gpu_cache"),
     QT_TRANSLATE_NOOP3("BrowserRule", "GPU rendering cache", "gpu_cache")},
    {"shader_cache", QT_TRANSLATE_NOOP3("BrowserRule", "Shader Cache", "shader_cache"),
     QT_TRANSLATE_NOOP3("BrowserRule", "GPU shader compilation cache", "shader_cache")},
    {"service_worker", QT_TRANSLATE_NOOP3("BrowserRule", "Service Workers", "service_worker"),
     QT_TRANSLATE_NOOP3("BrowserRule", "Service Worker cache", "service_worker")},
    {"media_cache", QT_TRANSLATE_NOOP3("BrowserRule", "Media Cache", "media_cache"),
     QT_TRANSLATE_NOOP3("BrowserRule", "Media file cache", "media_cache")},
    {"network_cache", QT_TRANSLATE_NOOP3("BrowserRule", "Network Cache", "network_cache"),
     QT_TRANSLATE_NOOP3("BrowserRule", "HTTP network request cache", "network_cache")},
    {"jump_list", QT_TRANSLATE_NOOP3("BrowserRule", "Jump List", "jump_list"),
     QT_TRANSLATE_NOOP3("BrowserRule", "Taskbar Jump List icon cache", "jump_list")},
    {"blob_storage", QT_TRANSLATE_NOOP3("BrowserRule", "Blob Storage", "blob_storage"),
     QT_TRANSLATE_NOOP3("BrowserRule", "Temporary binary data storage", "blob_storage")},
    {"webrtc_logs", QT_TRANSLATE_NOOP3("BrowserRule", "WebRTC Logs", "webrtc_logs"),
     QT_TRANSLATE_NOOP3("BrowserRule", "Video call debug logs", "webrtc_logs")},
    {"crash_reports", QT_TRANSLATE_NOOP3("BrowserRule", "Crash Reports", "crash_reports"),
     QT_TRANSLATE_NOOP3("BrowserRule", "Browser crash report files", "crash_reports")},
    {"logs", QT_TRANSLATE_NOOP3("BrowserRule", "Browser Logs", "logs"),
     QT_TRANSLATE_NOOP3("BrowserRule", "Browser debug and error logs", "logs")},
    {"thumbnails", QT_TRANSLATE_NOOP3("BrowserRule", "Website Thumbnails", "thumbnails"),
     QT_TRANSLATE_NOOP3("BrowserRule", "New Tab page website thumbnails", "thumbnails")},
    {"favicons", QT_TRANSLATE_NOOP3("BrowserRule", "Favicon Cache", "favicons"),
     QT_TRANSLATE_NOOP3("BrowserRule", "Website icon (favicon) cache", "favicons")},
    {"font_cache", QT_TRANSLATE_NOOP3("BrowserRule", "Font Cache", "font_cache"),
     QT_TRANSLATE_NOOP3("BrowserRule", "Web font cache files", "font_cache")},
    {"local_storage", QT_TRANSLATE_NOOP3("BrowserRule", "Local Storage", "local_storage"),
     QT_TRANSLATE_NOOP3("BrowserRule", "Website Local Storage (site settings may be lost)", "local_storage")},
    {"indexeddb", QT_TRANSLATE_NOOP3("BrowserRule", "IndexedDB", "indexeddb"),
     QT_TRANSLATE_NOOP3("BrowserRule", "Website database storage (offline data may be lost)", "indexeddb")},
    {"cookies", QT_TRANSLATE_NOOP3("BrowserRule", "Cookies", "cookies"),
     QT_TRANSLATE_NOOP3("BrowserRule", "Website Cookies (requires re-login to all sites)", "cookies")},
    {"history", QT_TRANSLATE_NOOP3("BrowserRule", "Browsing History", "history"),
     QT_TRANSLATE_NOOP3("BrowserRule", "Web browsing history records", "history")},
    {"downloads", QT_TRANSLATE_NOOP3("BrowserRule", "Download History", "downloads"),
     QT_TRANSLATE_NOOP3("BrowserRule", "Download history records (downloaded files are not deleted)", "downloads")},
    {"session", QT_TRANSLATE_NOOP3("BrowserRule", "Session Data", "session"),
     QT_TRANSLATE_NOOP3("BrowserRule", "Current and recent session data (tabs may be lost)", "session")},
    {"form_data", QT_TRANSLATE_NOOP3("BrowserRule", "Form Data", "form_data"),
     QT_TRANSLATE_NOOP3("BrowserRule", "Autofill form data (requires re-entry after cleaning)", "form_data")},
    {"safe_browsing", QT_TRANSLATE_NOOP3("BrowserRule", "Safe Browsing Data", "safe_browsing"),
     QT_TRANSLATE_NOOP3("BrowserRule", "Safe Browsing protection data (not recommended to clean)", "safe_browsing")},
};

// The translation context at run time, equal to the first macro argument in the table's rows. With
// a different string Qt would find no entry and return the English source. Any value but Junk
// selects the browser side here and in the two range functions, so a further table needs a change
// in all three.
const char* context(Table table)
{
    return table == Table::Junk ? "JunkRule" : "BrowserRule";
}

// The two arrays differ in length and therefore in type; a plain pointer lets both be walked by
// the same loop.
const Row* rowsBegin(Table table)
{
    return table == Table::Junk ? std::begin(kJunk) : std::begin(kBrowser);
}

// One past the last row, never to be dereferenced. It must be paired with rowsBegin of the same
// table, or the loop would run out of one array without meeting its end.
const Row* rowsEnd(Table table)
{
    return table == Table::Junk ? std::end(kJunk) : std::end(kBrowser);
}

// A linear search over a few dozen rows. The result points into a constant array and stays valid
// for the whole run; an id the table lacks, the empty one included, gives nullptr.
const Row* find(Table table, const QString& id)
{
    for (const Row* row = rowsBegin(table); row != rowsEnd(table); ++row)
        if (id == QLatin1String(row->id))
            return row;
    return nullptr;
}

// The rule file's English decides: a row whose English no longer matches is a
// stale translation, and English beats a wrong text.
QString translated(Table table, const QString& id, const Text Row::*field, const QString& english)
{
    // Example: the junk id font_cache with the English "Font Cache" finds its row, matches, and is
    // looked up as "JunkRule", "Font Cache", "font_cache". With the English "Fonts" the caller
    // gets "Fonts" back.
    const Row* row = find(table, id);
    // The null test has to come first, because the comparison reads through the row. The match is
    // exact, so even a changed capital or space counts as a new text.
    if (!row || english != QLatin1String((row->*field).source))
        return english;
    // Context, source and comment together form the key, so all three must be the strings lupdate
    // collected. Qt returns the source when no installed translator knows the key, so a missing
    // translation also ends in English.
    return QCoreApplication::translate(context(table), (row->*field).source, (row->*field).comment);
}

} // namespace

// The member pointer selects the column, so the name is compared with and translated from the name
// text alone.
QString name(Table table, const QString& id, const QString& english)
{
    return translated(table, id, &Row::name, english);
}

// Follows the same path as name() on the description column; the two can give different languages
// for one rule.
QString description(Table table, const QString& id, const QString& english)
{
    return translated(table, id, &Row::description, english);
}

// Gives the English source texts, so an entry's id and name passed back to name() with the same
// table always match their row and reach the translation.
QList<Entry> entries(Table table)
{
    QList<Entry> list;
    // The braces fill Entry by position: id, name, description. The literals are read as Latin-1,
    // so a character outside that set in a table would come out wrong here and fail the comparison
    // in translated().
    for (const Row* row = rowsBegin(table); row != rowsEnd(table); ++row)
        list.append({QLatin1String(row->id), QLatin1String(row->name.source), QLatin1String(row->description.source)});
    return list;
}

} // namespace RuleTexts
