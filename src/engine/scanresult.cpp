#include "engine/scanresult.h"

#include <QCoreApplication>
#include <QLocale>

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

const char* const kSizeContext = "SizeText";
const char* const kUnits[] = {
    QT_TRANSLATE_NOOP("SizeText", "%1 B"),
    QT_TRANSLATE_NOOP("SizeText", "%1 KB"),
    QT_TRANSLATE_NOOP("SizeText", "%1 MB"),
    QT_TRANSLATE_NOOP("SizeText", "%1 GB"),
};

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
