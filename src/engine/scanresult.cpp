#include "engine/scanresult.h"

#include <QCoreApplication>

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

QString formatSize(qint64 bytes)
{
    constexpr qint64 kib = 1024;
    constexpr qint64 mib = kib * 1024;
    constexpr qint64 gib = mib * 1024;
    if (bytes < 0)
        return QStringLiteral("0 B");
    if (bytes < kib)
        return QStringLiteral("%1 B").arg(bytes);
    // QString::number always uses "." whatever the locale.
    if (bytes < mib)
        return QString::number(double(bytes) / kib, 'f', 1) + QStringLiteral(" KB");
    if (bytes < gib)
        return QString::number(double(bytes) / mib, 'f', 1) + QStringLiteral(" MB");
    return QString::number(double(bytes) / gib, 'f', 2) + QStringLiteral(" GB");
}

CleanItem::CleanItem(const QString& name, const QString& path, qint64 size)
    : name(name), path(path), size(size)
{
}

CleanCategory::CleanCategory(const QString& id, const QString& name)
    : id(id), name(name)
{
}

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

int ScanResult::selectedCount() const
{
    int count = 0;
    for (const CleanCategory& category : categories)
        if (category.selected)
            count += category.selectedCount();
    return count;
}

qint64 ScanResult::selectedSize() const
{
    qint64 size = 0;
    for (const CleanCategory& category : categories)
        if (category.selected)
            size += category.selectedSize();
    return size;
}

int ScanResult::totalCount() const
{
    int count = 0;
    for (const CleanCategory& category : categories)
        count += int(category.items.size());
    return count;
}

qint64 ScanResult::totalSize() const
{
    qint64 size = 0;
    for (const CleanCategory& category : categories)
        size += category.totalSize();
    return size;
}

void ScanResult::settleSelection()
{
    for (CleanCategory& category : categories)
        if (!category.selected)
            category.setSelected(false);
}
