#pragma once

#include "engine/safedelete.h"

#include <QDateTime>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>

// Risk of deleting an entry: 0 low, 1 medium, 2 high; other values mean none.
namespace RiskLevel {
enum : int { Low = 0, Medium = 1, High = 2 };

// Translated label (context "CleanItemWidget"); empty for values outside 0..2.
QString label(int level);
}

// The one size text of the program: 1024-based units, one decimal for KB and
// MB, two for GB. This form speaks the interface language: its unit names
// (context "SizeText") and the decimal separator of the default locale,
// which the language choice sets.
QString formatSize(qint64 bytes);

// The same figures in English with ".", for the log and the command line.
QString formatSizeEnglish(qint64 bytes);


struct CleanItem
{
    CleanItem() = default;
    CleanItem(const QString& name, const QString& path, qint64 size);

    QString name;
    QString path;
    qint64 size = 0;
    bool selected = true;
    int riskLevel = RiskLevel::Low;
    QString description;
    bool isDirectory = false;
    QString registryRoot;
    QString registryKey;
    // Where the scan found the entry; deletion refuses to act when anything
    // on the way there is not what the scan saw.
    SafeDelete::Target target;
    // What a registry entry names. For a value, registryKey is the holding
    // key's path, a backslash and registryValue; value names may themselves
    // hold backslashes, so the name is kept whole rather than split off.
    enum class RegistryKind : quint8 { None, Key, Value };
    RegistryKind registryKind = RegistryKind::None;
    QString registryValue;
    // The entry the item names, the same for every item naming it whichever
    // category lists it: a file-system path, or a registry key or value.
    QString identity() const;
    // The identities of the folders or keys holding the entry, nearest
    // first: removing one of them removed the entry with it.
    QStringList holderIdentities() const;
    // Where the entry is, as a report names it: the path, which for a
    // registry value is its key's, with the value's name after it.
    QString entryPath() const;
};

struct CleanCategory
{
    CleanCategory() = default;
    CleanCategory(const QString& id, const QString& name);

    QString id;
    QString name;
    QString description;
    bool selected = true;
    bool expanded = false;
    int riskLevel = RiskLevel::Low;
    QList<CleanItem> items;

    int selectedCount() const;
    qint64 selectedSize() const;
    qint64 totalSize() const;
    void setSelected(bool on);
};

struct ScanResult
{
    QList<CleanCategory> categories;
    QDateTime scanTime = QDateTime::currentDateTime();

    // Only selected categories count, as only they are cleaned. Each entry
    // counts once however many items name it (CleanItem::identity()).
    int selectedCount() const;
    qint64 selectedSize() const;
    int totalCount() const;
    qint64 totalSize() const;
    // Count and size together, at the cost of one of the above.
    struct Totals
    {
        int count = 0;
        qint64 size = 0;
    };
    Totals totals(bool onlySelected) const;

    // Unticks the items of every unselected category, so that a row, its
    // items and the clean all read the same choice.
    void settleSelection();
};

Q_DECLARE_METATYPE(ScanResult)
