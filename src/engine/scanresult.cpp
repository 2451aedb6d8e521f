#include "engine/scanresult.h"

#include "engine/pathset.h"

#include "core/registry.h"

#include <QCoreApplication>
#include <QLocale>

#include <deque>

namespace RiskLevel {

QString label(int level)
{
    switch (level) {
    case Low: return QCoreApplication::translate("CleanItemWidget", "Low");
    case Medium: return QCoreApplication::translate("CleanItemWidget", "Medium");
    case High: return QCoreApplication::translate("CleanItemWidget", "High");
    default: return QString();
    }
}

} // namespace RiskLevel

namespace {

// Must match the context literal in the QT_TRANSLATE_NOOP entries below, which only mark the
// patterns for extraction; the lookup itself happens in sizeText.
const char* const kSizeContext = "SizeText";
const char* const kUnits[] = {
    QT_TRANSLATE_NOOP("SizeText", "%1 B"),
    QT_TRANSLATE_NOOP("SizeText", "%1 KB"),
    QT_TRANSLATE_NOOP("SizeText", "%1 MB"),
    QT_TRANSLATE_NOOP("SizeText", "%1 GB"),
};

// The unit is picked by the byte count before rounding: 1023 gives "1023 B", 1024 gives "1.0 KB"
// and 1536 gives "1.5 KB". Negative sizes are shown as 0 B.
QString sizeText(qint64 bytes, const QLocale& locale, bool translated)
{
    constexpr qint64 kib = 1024;
    int unit = 0;
    int decimals = 0;
    double value = double(qMax<qint64>(bytes, 0));
    if (bytes >= kib * kib * kib) {
        unit = 3;
        decimals = 2;
        value /= double(kib * kib * kib);
    } else if (bytes >= kib * kib) {
        unit = 2;
        decimals = 1;
        value /= double(kib * kib);
    } else if (bytes >= kib) {
        unit = 1;
        decimals = 1;
        value /= double(kib);
    }
    const QString pattern = translated ? QCoreApplication::translate(kSizeContext, kUnits[unit]) : QString::fromLatin1(kUnits[unit]);
    // Bytes are whole: no group separator there either, so "1023 B" stays one word.
    QLocale plain = locale;
    plain.setNumberOptions(QLocale::OmitGroupSeparator);
    return pattern.arg(plain.toString(value, 'f', decimals));
}

} // namespace

QString formatSize(qint64 bytes)
{
    return sizeText(bytes, QLocale(), true);
}

QString formatSizeEnglish(qint64 bytes)
{
    return sizeText(bytes, QLocale::c(), false);
}


CleanItem::CleanItem(const QString& name, const QString& path, qint64 size)
    : name(name), path(path), size(size)
{
}

namespace {

// Registry names compare without regard to case.
QString registryIdentity(const CleanItem& item, const QString& keyPath)
{
    // A root that names a known hive is written with that hive's one name; an unknown root is kept
    // as it stands. The prefix keeps registry identities apart from file paths.
    const std::optional<RegistryHive> hive = Registry::hiveFromName(item.registryRoot);
    return QLatin1String("registry:") + (hive ? Registry::hiveName(*hive) : item.registryRoot) + QLatin1Char('\\')
           + keyPath.toUpper();
}

// The path of the key alone. For a value, its name and the backslash before it are cut off by
// length, since the name may hold backslashes: "Software\App\Run" with value "Run" loses 4
// characters and leaves "Software\App". An empty value name loses just the trailing backslash.
QString registryKeyPath(const CleanItem& item)
{
    if (item.registryKind == CleanItem::RegistryKind::Value && item.registryKey.size() > item.registryValue.size())
        return item.registryKey.chopped(item.registryValue.size() + 1);
    return item.registryKey;
}

bool isSeparator(QChar c)
{
#ifdef Q_OS_WIN
    return c == QLatin1Char('/') || c == QLatin1Char('\\');
#else
    return c == QLatin1Char('/');
#endif
}

} // namespace

QString CleanItem::identity() const
{
    switch (registryKind) {
    case RegistryKind::None:
        return path;
    case RegistryKind::Key:
        return registryIdentity(*this, registryKey);
    case RegistryKind::Value:
        // A value cannot be mistaken for a key: no key name holds a NUL.
        return registryIdentity(*this, registryKeyPath(*this)) + QChar(0) + registryValue.toUpper();
    }
    // Reached only when registryKind holds none of the enumerators, as each case above returns.
    return path;
}

QString CleanItem::entryPath() const
{
    return registryKind == RegistryKind::Value ? path + QLatin1Char('\\') + registryValue : path;
}

QStringList CleanItem::holderIdentities() const
{
    QStringList holders;
    if (registryKind == RegistryKind::None) {
        // Stops before index 0, so a leading separator yields no holder: "/home/a/b" gives
        // "/home/a", then "/home".
        for (qsizetype i = path.size() - 1; i > 0; --i) {
            if (isSeparator(path.at(i)))
                holders << path.left(i);
        }
        return holders;
    }
    // Starting from the key path keeps backslashes in a value name from being taken for key
    // levels. A value is held by this key itself, whereas for a key it is the entry's own and only
    // the levels above count.
    QString key = registryKeyPath(*this);
    if (registryKind == RegistryKind::Value)
        holders << registryIdentity(*this, key);
    for (qsizetype cut = key.lastIndexOf(QLatin1Char('\\')); cut > 0; cut = key.lastIndexOf(QLatin1Char('\\'))) {
        key.truncate(cut);
        holders << registryIdentity(*this, key);
    }
    return holders;
}

CleanCategory::CleanCategory(const QString& id, const QString& name)
    : id(id), name(name)
{
}

// Looks at the items' ticks alone, not at the category's own flag.
int CleanCategory::selectedCount() const
{
    int count = 0;
    for (const CleanItem& item : items)
        count += item.selected ? 1 : 0;
    return count;
}

qint64 CleanCategory::selectedSize() const
{
    qint64 size = 0;
    for (const CleanItem& item : items)
        if (item.selected)
            size += item.size;
    return size;
}

qint64 CleanCategory::totalSize() const
{
    qint64 size = 0;
    for (const CleanItem& item : items)
        size += item.size;
    return size;
}

void CleanCategory::setSelected(bool on)
{
    for (CleanItem& item : items)
        item.selected = on;
    selected = on;
}

namespace {

// Walks each entry once: the first item naming it, among the selected items
// of selected categories when onlySelected is set.
template<typename Visit>
void forEachEntry(const QList<CleanCategory>& categories, bool onlySelected, Visit visit)
{
    qsizetype count = 0;
    for (const CleanCategory& category : categories)
        count += category.items.size();
    // A file's identity is its path: the set refers to it. Registry
    // identities are made here and kept beside the set.
    PathViewSet seen{size_t(count)};
    std::deque<QString> made;
    for (const CleanCategory& category : categories) {
        if (onlySelected && !category.selected)
            continue;
        for (const CleanItem& item : category.items) {
            if (onlySelected && !item.selected)
                continue;
            QStringView identity = item.path;
            if (item.registryKind != CleanItem::RegistryKind::None) {
                made.push_back(item.identity());
                identity = made.back();
            }
            if (seen.insert(identity))
                visit(item);
        }
    }
}

} // namespace

ScanResult::Totals ScanResult::totals(bool onlySelected) const
{
    Totals totals;
    forEachEntry(categories, onlySelected, [&](const CleanItem& item) {
        ++totals.count;
        totals.size += item.size;
    });
    return totals;
}

int ScanResult::selectedCount() const
{
    return totals(true).count;
}

qint64 ScanResult::selectedSize() const
{
    return totals(true).size;
}

int ScanResult::totalCount() const
{
    return totals(false).count;
}

qint64 ScanResult::totalSize() const
{
    return totals(false).size;
}

// Works one way only: items in selected categories keep their individual ticks.
void ScanResult::settleSelection()
{
    for (CleanCategory& category : categories)
        if (!category.selected)
            category.setSelected(false);
}
