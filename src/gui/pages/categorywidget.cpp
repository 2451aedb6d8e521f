#include "gui/pages/categorywidget.h"

#include "cleaners/registry/registrycleaner.h"
#include "gui/common/riskbadge.h"

#include "engine/scanresult.h"
#include "gui/common/statcard.h"
#include "gui/pages/cleanitemwidget.h"
#include "gui/common/headerclicks.h"
#include "gui/common/palette.h"
#include "gui/common/svgicon.h"
#include "gui/common/tint.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Rows of the same kind share one rendering; a result has many categories
// but few distinct icons.
QPixmap tintedIcon(const QString& path)
{
    static QHash<QString, QPixmap> cache;
    const QString key = path + QLatin1Char('@') + QString::number(qApp->devicePixelRatio());
    auto it = cache.constFind(key);
    if (it != cache.constEnd())
        return *it;
    const QPixmap pixmap = tintedSvg(path, QColor(QLatin1String(Palette::Primary)), 20, qApp->devicePixelRatio());
    cache.insert(key, pixmap);
    return pixmap;
}

const QHash<QString, QString>& iconTable()
{
    // Filled once, on the first call. An id that occurs in both lists does no harm, since it maps
    // to the same path.
    static const QHash<QString, QString> table = [] {
        // Junk and browser rule ids with an icon of their own; every
        // registry check has one.
        const char* const ids[] = {
            "temp_files", "prefetch", "thumbnails", "log_files", "windows_update", "error_reports",
            "delivery_optimization", "installer_cache", "recent_files", "font_cache", "cache", "code_cache",
            "gpu_cache", "service_worker", "cookies", "history", "downloads", "session", "form_data",
            "media_cache",
        };
        QStringList all = RegistryCleaner::checkIds();
        for (const char* id : ids)
            all << QLatin1String(id);
        QHash<QString, QString> map;
        for (const QString& id : std::as_const(all))
            map.insert(id, QStringLiteral(":/icons/categories/%1.svg").arg(id));
        return map;
    }();
    return table;
}
}

CategoryWidget::CategoryWidget(CleanCategory* category, QWidget* parent)
    : QWidget(parent)
    , m_category(category)
{
    setObjectName(QStringLiteral("categoryWidget"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    m_header = new QWidget(this);
    m_header->setObjectName(QStringLiteral("categoryHeader"));
    m_header->setFixedHeight(52);
    m_header->setCursor(Qt::PointingHandCursor);
    m_header->setAttribute(Qt::WA_StyledBackground, true);
    new HeaderClicks(m_header, [this] { onHeaderClicked(); });
    auto* headerLayout = new QHBoxLayout(m_header);
    headerLayout->setContentsMargins(16, 8, 16, 8);
    headerLayout->setSpacing(12);

    m_checkBox = new QCheckBox(m_header);
    m_checkBox->setChecked(m_category->selected);
    // clicked, not toggled: a click on a partly ticked box does not change
    // its checked flag and so never toggles.
    connect(m_checkBox, &QCheckBox::clicked, this, &CategoryWidget::onCheckBoxToggled);
    headerLayout->addWidget(m_checkBox);

    m_iconLabel = new QLabel(m_header);
    m_iconLabel->setFixedSize(28, 28);
    m_iconLabel->setAlignment(Qt::AlignCenter);
    const QPixmap icon = tintedIcon(iconForCategory(m_category->id));
    if (!icon.isNull())
        m_iconLabel->setPixmap(icon);
    m_iconLabel->setStyleSheet(QStringLiteral("background-color: %1; border-radius: 6px; padding: 4px;")
                                   .arg(tinted(QLatin1String(Palette::Primary), 0x15)));
    headerLayout->addWidget(m_iconLabel);

    m_nameLabel = new QLabel(m_category->name, m_header);
    // A long translated name takes a second line rather than pushing the
    // count and size out of the row.
    m_nameLabel->setWordWrap(true);
    m_nameLabel->setStyleSheet(
        QStringLiteral("color: %1; font-size: 14px; font-weight: 500;").arg(QLatin1String(Palette::Text)));
    headerLayout->addWidget(m_nameLabel, 1);

    m_riskBadge = RiskBadge::create(m_category->riskLevel, m_category->description, m_header);
    if (m_riskBadge) {
        m_riskBadge->setObjectName(QStringLiteral("categoryRisk"));
        headerLayout->addWidget(m_riskBadge);
    }

    m_countBadge = new QLabel(m_header);
    m_countBadge->setStyleSheet(
        QStringLiteral("color: %1; background-color: %2; padding: 2px 8px; border-radius: 10px; font-size: 12px;")
            .arg(QLatin1String(Palette::SecondaryText), QLatin1String(Palette::LightFill)));
    headerLayout->addWidget(m_countBadge);

    m_sizeLabel = new QLabel(m_header);
    m_sizeLabel->setObjectName(QStringLiteral("categorySize"));
    m_sizeLabel->setStyleSheet(
        QStringLiteral("color: %1; font-size: 13px; font-weight: 600;").arg(QLatin1String(Palette::Primary)));
    m_sizeLabel->setMinimumWidth(80);
    m_sizeLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    headerLayout->addWidget(m_sizeLabel);

    m_expandButton = new QPushButton(m_header);
    m_expandButton->setObjectName(QStringLiteral("expandBtn"));
    m_expandButton->setFixedSize(24, 24);
    m_expandButton->setCursor(Qt::PointingHandCursor);
    m_expandButton->setStyleSheet(QStringLiteral("QPushButton { border: none; }"));
    // Drawn arrows: a symbol glyph would load a fallback font.
    m_expandButton->setIcon(expandArrow(m_expanded));
    m_expandButton->setIconSize(QSize(16, 16));
    connect(m_expandButton, &QPushButton::clicked, this, &CategoryWidget::onHeaderClicked);
    headerLayout->addWidget(m_expandButton);
    layout->addWidget(m_header);

    m_content = new QWidget(this);
    m_content->setObjectName(QStringLiteral("categoryContent"));
    m_contentLayout = new QVBoxLayout(m_content);
    m_contentLayout->setContentsMargins(48, 0, 16, 8);
    m_contentLayout->setSpacing(0);
    m_content->hide();
    layout->addWidget(m_content);

    updateSummary();
}

// Strips a leading browser prefix and looks up the rest: "google_chrome_cookies" loses its first
// 14 characters and gives ":/icons/categories/cookies.svg". An id that is not in the table gets
// default.svg.
QString CategoryWidget::iconForCategory(const QString& id)
{
    static const char* const prefixes[] = {"google_chrome_", "microsoft_edge_", "mozilla_firefox_", "opera_", "brave_"};
    QString key = id;
    for (const char* prefix : prefixes) {
        if (key.startsWith(QLatin1String(prefix))) {
            key = key.mid(int(qstrlen(prefix)));
            // At most one prefix is removed; whatever follows is the key.
            break;
        }
    }
    return iconTable().value(key, QStringLiteral(":/icons/categories/default.svg"));
}

void CategoryWidget::setShowSize(bool show)
{
    // Remembered as well as applied, because rows of later batches take the setting from here.
    m_showSize = show;
    m_sizeLabel->setVisible(show);
    for (CleanItemWidget* row : std::as_const(m_itemRows))
        row->setShowSize(show);
}

// Call this after any change to the record's flags or items. It reads the record and never writes
// it.
void CategoryWidget::updateSummary()
{
    m_countBadge->setText(tr("%n item(s)", "", int(m_category->items.size())));
    if (m_showSize) {
        m_sizeLabel->setText(formatSize(m_category->selectedSize()));
        m_sizeLabel->setVisible(true);
    } else {
        m_sizeLabel->setVisible(false);
    }

    const int selected = m_category->selectedCount();
    Qt::CheckState state = Qt::PartiallyChecked;
    // Tested before the comparison with the item count: an empty category has 0 of 0 selected and
    // would otherwise show as fully ticked. With 10 items and 4 selected neither test holds and
    // the box stays partly ticked.
    if (!m_category->selected || selected == 0)
        state = Qt::Unchecked;
    else if (selected == m_category->items.size())
        state = Qt::Checked;
    // A refresh from the record must not be announced as a change of the box.
    const QSignalBlocker blocker(m_checkBox);
    m_checkBox->setCheckState(state);
    // Kept for onCheckBoxToggled, which runs after Qt has already altered the box and can no
    // longer see what was shown.
    m_shownState = state;
}

void CategoryWidget::onHeaderClicked()
{
    m_expanded = !m_expanded;
    m_category->expanded = m_expanded;
    m_expandButton->setIcon(expandArrow(m_expanded));
    if (m_expanded && m_itemRows.isEmpty())
        onLoadMoreClicked();
    m_content->setVisible(m_expanded);
    Q_EMIT expandedChanged(m_expanded);
}

// The flag from Qt is ignored because it does not tell a partly ticked box from a full one. Both
// partly ticked and unticked lead to everything selected.
void CategoryWidget::onCheckBoxToggled(bool checked)
{
    Q_UNUSED(checked);
    const bool choice = m_shownState != Qt::Checked;
    m_category->setSelected(choice);
    for (CleanItemWidget* row : std::as_const(m_itemRows)) {
        // Without the blocker a changed row would call onItemCheckChanged, which copies all rows
        // back while the later ones still hold their old ticks, and would emit checkStateChanged
        // once per row.
        const QSignalBlocker blocker(row);
        row->setChecked(choice);
    }
    updateSummary();
    Q_EMIT checkStateChanged();
}

// Copies the ticks of the loaded rows into the record. Items without a row keep their flags: with
// 25 items and 10 rows, items 10 to 24 are untouched.
void CategoryWidget::onItemCheckChanged()
{
    for (int i = 0; i < m_itemRows.size(); ++i)
        m_category->items[i].selected = m_itemRows.at(i)->isChecked();
    // One selected item is enough to keep the category selected; it is dropped once none is left.
    m_category->selected = m_category->selectedCount() > 0;
    updateSummary();
    Q_EMIT checkStateChanged();
}

// Adds the next batch, also as the first step of unfolding. 23 items arrive as 0 to 9, 10 to 19
// and 20 to 22; once all are loaded the range is empty and no row is made.
void CategoryWidget::onLoadMoreClicked()
{
    // Taken out of the layout, not deleted, so that it can be put back below the new rows.
    if (m_loadMoreButton)
        m_contentLayout->removeWidget(m_loadMoreButton);
    const int total = m_category->items.size();
    const int from = m_loadedCount;
    const int to = qMin(from + BatchSize, total);
    for (int i = from; i < to; ++i) {
        // The row takes its tick from the record as it is now, so a choice made on the header
        // before this batch shows up in it.
        auto* row = new CleanItemWidget(m_category->items.at(i), m_content, m_category->description);
        row->setShowSize(m_showSize);
        connect(row, &CleanItemWidget::checkStateChanged, this, &CategoryWidget::onItemCheckChanged);
        m_itemRows.append(row);
        m_contentLayout->addWidget(row);
    }
    m_loadedCount = to;
    updateLoadMoreButton();
}

void CategoryWidget::updateLoadMoreButton()
{
    const int remaining = m_category->items.size() - m_loadedCount;
    // The button is made once, when items first remain, and reused afterwards. With 25 items and
    // 10 loaded it reads 15 remaining; at zero it is hidden.
    if (remaining >= 1) {
        if (!m_loadMoreButton) {
            m_loadMoreButton = new QPushButton(m_content);
            m_loadMoreButton->setObjectName(QStringLiteral("loadMoreBtn"));
            m_loadMoreButton->setCursor(Qt::PointingHandCursor);
            m_loadMoreButton->setStyleSheet(
                QStringLiteral("QPushButton {  background-color: %1;  color: %2;  border: 1px solid %3;  border-radius: 6px;"
                               "  padding: 8px 16px;  font-size: 13px;}QPushButton:hover {  background-color: %4;}")
                    .arg(QLatin1String(Palette::SubtleFill), QLatin1String(Palette::Primary),
                         QLatin1String(Palette::Border), QLatin1String(Palette::LightFill)));
            connect(m_loadMoreButton, &QPushButton::clicked, this, &CategoryWidget::onLoadMoreClicked);
        }
        m_contentLayout->addWidget(m_loadMoreButton);
        m_loadMoreButton->setText(tr("Load more (%n remaining)", "", remaining));

        // Needed when an earlier call hid the button.
        m_loadMoreButton->show();
    } else if (m_loadMoreButton) {
        m_loadMoreButton->hide();
    }
}

void CategoryWidget::paintEvent(QPaintEvent* event)
{
    // The card is painted on this widget first; Qt then paints the header and content over it.
    Q_UNUSED(event);
    StatCard::paintCard(this);
}
