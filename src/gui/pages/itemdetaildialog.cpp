#include "gui/pages/itemdetaildialog.h"

#include "engine/scanresult.h"
#include "gui/common/elidedlabel.h"
#include "gui/common/filemanager.h"
#include "gui/common/palette.h"

#include <QDir>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

namespace {
const char* const kColumnStyle = "color: %1; font-size: 12px; font-weight: 500;";
}

DetailItemWidget::DetailItemWidget(const CleanItem& item, QWidget* parent)
    : QWidget(parent)
    , m_path(item.path)
{
    setFixedHeight(40);
    // Lets the row's own style sheet paint its background.
    setAttribute(Qt::WA_StyledBackground, true);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(16, 6, 16, 6);
    layout->setSpacing(12);

    // A long name must not push the size and the button out of view: it is
    // shortened in the middle, the whole path in its tooltip.
    m_nameLabel = new ElidedLabel(item.name, Qt::ElideMiddle, this);
    m_nameLabel->setStyleSheet(QStringLiteral("color: %1; font-size: 13px;").arg(QLatin1String(Palette::Text)));
    m_nameLabel->setToolTip(item.path);
    layout->addWidget(m_nameLabel, 1);

    m_secondColumn = formatSize(item.size);
    m_sizeLabel = new QLabel(m_secondColumn, this);
    m_sizeLabel->setStyleSheet(QStringLiteral("color: %1; font-size: 13px;").arg(QLatin1String(Palette::SecondaryText)));
    m_sizeLabel->setMinimumWidth(80);
    m_sizeLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    layout->addWidget(m_sizeLabel);

    m_openButton = new QPushButton(this);
    m_openButton->setIcon(QIcon(QStringLiteral(":/icons/folder-open.svg")));
    m_openButton->setIconSize(QSize(16, 16));
    m_openButton->setFixedSize(28, 28);
    m_openButton->setCursor(Qt::PointingHandCursor);
    m_openButton->setToolTip(tr("Open file location"));
    m_openButton->setStyleSheet(QStringLiteral("QPushButton { border: none; background: %1; border-radius: 6px; }"
                                               "QPushButton:hover { background: %2; }")
                                    .arg(QLatin1String(Palette::LightFill), QLatin1String(Palette::LightFillHover)));
    connect(m_openButton, &QPushButton::clicked, this, &DetailItemWidget::onOpenLocation);
    layout->addWidget(m_openButton);
}

DetailItemWidget::DetailItemWidget(const CleanEngine::Failure& failure, QWidget* parent)
    : QWidget(parent)
    , m_path(failure.path)
{
    setFixedHeight(40);
    setAttribute(Qt::WA_StyledBackground, true);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(16, 6, 16, 6);
    layout->setSpacing(12);

    // Paths keep their start and file name; the rest is in the tooltip.
    const QString shown = QDir::toNativeSeparators(failure.path);
    m_nameLabel = new ElidedLabel(shown, Qt::ElideMiddle, this);
    m_nameLabel->setStyleSheet(QStringLiteral("color: %1; font-size: 13px;").arg(QLatin1String(Palette::Text)));
    m_nameLabel->setToolTip(shown);
    layout->addWidget(m_nameLabel, 3);

    m_secondColumn = ItemDetailDialog::reasonText(failure.reason);
    m_sizeLabel = new ElidedLabel(m_secondColumn, Qt::ElideRight, this);
    m_sizeLabel->setStyleSheet(QStringLiteral("color: %1; font-size: 13px;").arg(QLatin1String(Palette::Danger)));
    m_sizeLabel->setToolTip(m_secondColumn);
    m_sizeLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    layout->addWidget(m_sizeLabel, 2);
}

QString DetailItemWidget::secondColumnText() const
{
    return m_secondColumn;
}

void DetailItemWidget::onOpenLocation()
{
    FileManager::showInFolder(m_path);
}

// Count and total in the header are worked out once, here. The items themselves are read later,
// batch by batch, so the category has to stay valid until the dialog is gone.
ItemDetailDialog::ItemDetailDialog(CleanCategory* category, QWidget* parent)
    : QDialog(parent)
    , m_category(category)
{
    setupUi(m_category->name,
            tr("%1  |  %n file(s)", "", int(m_category->items.size())).arg(formatSize(m_category->totalSize())),
            tr("Size"), true);
}

ItemDetailDialog::ItemDetailDialog(const QList<CleanEngine::Failure>& failures, QWidget* parent)
    : QDialog(parent)
    , m_failures(failures)
{
    setupUi(tr("Not removed"), tr("%n item(s) could not be removed", "", int(failures.size())), tr("Reason"), false);
}

ItemDetailDialog::~ItemDetailDialog() = default;

QString ItemDetailDialog::reasonText(const QString& reason)
{
    struct Known
    {
        const char* english;
        QString shown;
    };
    const Known known[] = {
        {"changed since the scan", tr("changed since the scan")},
        {"access denied", tr("access denied")},
        {"in use", tr("in use")},
        {"not found", tr("not found")},
        {"could not be removed", tr("could not be removed")},
        {"could not be deleted", tr("could not be removed")},
        {"the Recycle Bin did not take it", tr("the Recycle Bin did not take it")},
    };
    for (const Known& entry : known) {
        const QLatin1String english(entry.english);
        if (reason == english)
            return entry.shown;
        if (reason.startsWith(english + QLatin1String(" (")))
            return entry.shown + reason.mid(english.size());
    }
    return reason;
}

int ItemDetailDialog::totalCount() const
{
    return m_category ? int(m_category->items.size()) : int(m_failures.size());
}

// Builds everything but the rows. withAction adds the third column title and has to match the kind
// of row the source produces, as those titles are placed by the rows' measurements.
void ItemDetailDialog::setupUi(const QString& title, const QString& info, const QString& secondColumn, bool withAction)
{
    setWindowTitle(title);
    setMinimumSize(600, 400);
    setMaximumSize(800, 600);
    resize(650, 450);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setStyleSheet(QStringLiteral("QDialog { background: %1; }").arg(QLatin1String(Palette::Card)));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto* header = new QWidget(this);
    header->setAttribute(Qt::WA_StyledBackground, true);
    header->setStyleSheet(QStringLiteral("background: %1;").arg(QLatin1String(Palette::Primary)));
    header->setFixedHeight(48);
    auto* headerLayout = new QHBoxLayout(header);
    headerLayout->setContentsMargins(12, 0, 16, 0);
    headerLayout->setSpacing(10);
    auto* back = new QPushButton(header);
    back->setObjectName(QStringLiteral("backBtn"));
    back->setIcon(QIcon(QStringLiteral(":/icons/chevron-left.svg")));
    back->setIconSize(QSize(18, 18));
    back->setFixedSize(28, 28);
    back->setCursor(Qt::PointingHandCursor);
    back->setStyleSheet(QStringLiteral("QPushButton { border: none; background: %1; border-radius: 6px; }"
                                       "QPushButton:hover { background: %2; }")
                            .arg(QLatin1String(Palette::HeaderButton), QLatin1String(Palette::HeaderButtonHover)));
    connect(back, &QPushButton::clicked, this, &QDialog::close);
    headerLayout->addWidget(back);
    m_titleLabel = new QLabel(title, header);
    m_titleLabel->setStyleSheet(
        QStringLiteral("color: %1; font-size: 14px; font-weight: 500;").arg(QLatin1String(Palette::InverseText)));
    headerLayout->addWidget(m_titleLabel);
    headerLayout->addStretch();
    m_infoLabel = new QLabel(info, header);
    m_infoLabel->setStyleSheet(QStringLiteral("color: %1; font-size: 12px;").arg(QLatin1String(Palette::HeaderSubtext)));
    headerLayout->addWidget(m_infoLabel);
    layout->addWidget(header);

    auto* columns = new QWidget(this);
    columns->setAttribute(Qt::WA_StyledBackground, true);
    columns->setStyleSheet(QStringLiteral("background: %1;").arg(QLatin1String(Palette::SubtleFill)));
    columns->setFixedHeight(32);
    auto* columnLayout = new QHBoxLayout(columns);
    // No automatic spacing: the gaps are added one by one below, since the last one depends on the
    // width of the action title.
    columnLayout->setSpacing(0);
    const QString columnStyle = QLatin1String(kColumnStyle).arg(QLatin1String(Palette::SecondaryText));
    auto* nameColumn = new QLabel(tr("Name"), columns);
    nameColumn->setStyleSheet(columnStyle);
    auto* sizeColumn = new QLabel(secondColumn, columns);
    sizeColumn->setStyleSheet(columnStyle);
    sizeColumn->setMinimumWidth(80);
    sizeColumn->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    if (!withAction) {
        // The same 3 : 2 split as the lines below.
        columnLayout->setContentsMargins(16, 0, m_columnRightMargin, 0);
        columnLayout->addWidget(nameColumn, 3);
        columnLayout->addSpacing(12);
        columnLayout->addWidget(sizeColumn, 2);
    } else {
        auto* actionColumn = new QLabel(tr("Action"), columns);
        actionColumn->setStyleSheet(columnStyle);
        actionColumn->setAlignment(Qt::AlignCenter);
        // The titles line up with the rows' name, size and 28-pixel button; a
        // title wider than the button stays centred over it.
        actionColumn->ensurePolished();
        // With a title text 36 wide, actionWidth is 40 and overhang 6. The right margin becomes 10
        // and the gap before the title 6, so the size column ends 10 + 40 + 6 = 56 from the edge,
        // just as in a row with 16 + 28 + 12.
        const int actionWidth = qMax(28, actionColumn->fontMetrics().horizontalAdvance(actionColumn->text()) + 4);
        const int overhang = (actionWidth - 28) / 2;
        actionColumn->setFixedWidth(actionWidth);
        m_columnRightMargin = 16 - overhang;
        columnLayout->setContentsMargins(16, 0, m_columnRightMargin, 0);
        columnLayout->addWidget(nameColumn, 1);
        columnLayout->addSpacing(12);
        columnLayout->addWidget(sizeColumn);
        columnLayout->addSpacing(12 - overhang);
        columnLayout->addWidget(actionColumn);
    }
    // Kept because the margin changes again whenever the scroll bar comes or goes.
    m_columnLayout = columnLayout;
    layout->addWidget(columns);

    m_scrollArea = new QScrollArea(this);
    // The container follows the width of the view, so rows are fitted to it instead of scrolling
    // sideways.
    m_scrollArea->setWidgetResizable(true);
    m_scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scrollArea->setFrameShape(QFrame::NoFrame);
    m_scrollArea->setStyleSheet(
        QStringLiteral("QScrollArea { background: %1; border: none; }").arg(QLatin1String(Palette::Card)));
    // Made without a parent; setWidget hands it over to the scroll area.
    m_listContainer = new QWidget;
    m_listContainer->setStyleSheet(QStringLiteral("background: %1;").arg(QLatin1String(Palette::Card)));
    m_listLayout = new QVBoxLayout(m_listContainer);
    m_listLayout->setContentsMargins(0, 0, 0, 0);
    m_listLayout->setSpacing(0);
    // Keeps a few rows together at the top instead of spreading them over the height.
    m_listLayout->setAlignment(Qt::AlignTop);
    m_scrollArea->setWidget(m_listContainer);
    layout->addWidget(m_scrollArea, 1);

    connect(m_scrollArea->verticalScrollBar(), &QScrollBar::valueChanged, this, &ItemDetailDialog::onScrollChanged);
    // The rows lose the scroll bar's width; the column titles follow them.
    connect(m_scrollArea->verticalScrollBar(), &QScrollBar::rangeChanged, this, [this](int, int maximum) {
        // A maximum of 0 means that everything fits and no bar is shown. Otherwise its width is
        // added to the stored margin, which itself stays unchanged, so repeated range changes do
        // not add up.
        const int bar = maximum > 0 ? m_scrollArea->verticalScrollBar()->sizeHint().width() : 0;
        m_columnLayout->setContentsMargins(16, 0, m_columnRightMargin + bar, 0);
    });
    // The first rows are made from the event loop, after the constructor has returned. With this
    // as context the call is dropped if the dialog is destroyed first.
    QTimer::singleShot(50, this, &ItemDetailDialog::loadMoreItems);
}

void ItemDetailDialog::onScrollChanged(int value)
{
    // Loads more when less than 100 pixels remain below the view: at a maximum of 1000, a value of
    // 901 does and 900 does not.
    if (m_scrollArea->verticalScrollBar()->maximum() - value < 100 && !m_loading)
        loadMoreItems();
}

// Appends one batch and may be called at any time: it returns at once while a batch is being added
// or when everything is shown. The last batch is cut to what is left.
void ItemDetailDialog::loadMoreItems()
{
    if (m_loading)
        return;
    const int total = totalCount();
    if (m_loadedCount >= total)
        return;
    // Guards against a scroll signal raised while rows are being added, which would start a second
    // batch from the same m_loadedCount.
    m_loading = true;
    const int end = qMin(m_loadedCount + m_batchSize, total);
    for (int i = m_loadedCount; i < end; ++i) {
        auto* row = m_category ? new DetailItemWidget(m_category->items.at(i), m_listContainer)
                               : new DetailItemWidget(m_failures.at(i), m_listContainer);
        // The shade follows the index in the whole list, so the stripes continue across batches.
        row->setStyleSheet(
            QStringLiteral("background: %1;").arg(QLatin1String(i % 2 == 1 ? Palette::AlternateRow : Palette::Card)));
        m_listLayout->addWidget(row);
    }
    m_loadedCount = end;
    m_loading = false;
    // The check waits for the event loop because the container gets its new height from a layout
    // pass, not from addWidget.
    if (end < total)
        QTimer::singleShot(10, this, &ItemDetailDialog::fillWhileShort);
}

void ItemDetailDialog::fillWhileShort()
{
    // The rows' own height: the container's may still be the one from before
    // the last batch when its layout has not run yet.
    if (m_listLayout->sizeHint().height() < m_scrollArea->height() + 50)
        loadMoreItems();
}
