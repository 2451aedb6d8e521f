#include "gui/pages/progressdialog.h"

#include "engine/scanresult.h"
#include "gui/common/dialogfit.h"
#include "gui/common/elidedlabel.h"
#include "gui/common/filemanager.h"
#include "gui/common/palette.h"
#include "gui/common/svgicon.h"
#include "gui/common/tint.h"
#include "gui/pages/itemdetaildialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
const QSize kDesignedSize(400, 280);

const char* const kSearchMark = ":/icons/search.svg";
const char* const kBroomMark = ":/icons/app.svg";
const char* const kTickMark = ":/icons/check.svg";
const char* const kCrossMark = ":/icons/x.svg";

SvgIcon markIcon(const char* path, const char* colour)
{
    return {QLatin1String(path), QColor(QLatin1String(colour)), 28};
}

QString badgeStyle(const QString& colour)
{
    return QStringLiteral("background-color: %1; border-radius: 32px; color: %2;")
        .arg(tinted(colour, 0x20), colour);
}
}

ProgressDialog::ProgressDialog(int mode, QWidget* parent)
    : FramelessDialog(parent)
    , m_mode(mode)
{
    const bool scan = mode == Scan;
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 24, 24, 24);
    // Six lines, a bar and the buttons need more than the fixed height holds
    // at a spacing of 16; at 8 nothing overlaps.
    layout->setSpacing(8);

    m_iconLabel = new QLabel(this);
    m_iconLabel->setFixedSize(64, 64);
    m_iconLabel->setStyleSheet(badgeStyle(QLatin1String(Palette::Primary)));
    auto* badgeLayout = new QVBoxLayout(m_iconLabel);
    badgeLayout->setContentsMargins(0, 0, 0, 0);
    m_mark = new SvgIconView(markIcon(scan ? kSearchMark : kBroomMark, Palette::Primary), QSize(28, 28), m_iconLabel);
    badgeLayout->addWidget(m_mark, 0, Qt::AlignCenter);
    layout->addWidget(m_iconLabel, 0, Qt::AlignCenter);

    m_titleLabel = new QLabel(scan ? tr("Scanning...") : tr("Cleaning..."), this);
    m_titleLabel->setAlignment(Qt::AlignCenter);
    m_titleLabel->setStyleSheet(
        QStringLiteral("color: %1; font-size: 18px; font-weight: 600;").arg(QLatin1String(Palette::Text)));
    layout->addWidget(m_titleLabel);

    m_statusLabel = new QLabel(scan ? tr("正在分析系统...") : tr("正在删除文件..."), this);
    m_statusLabel->setAlignment(Qt::AlignCenter);
    // A result or an error may run to several lines; the dialog grows for them.
    m_statusLabel->setWordWrap(true);
    m_statusLabel->setStyleSheet(QStringLiteral("color: %1; font-size: 13px;").arg(QLatin1String(Palette::SecondaryText)));
    layout->addWidget(m_statusLabel);

    // The path being scanned changes many times a second: shortened in the
    // middle to the card's width, never wrapped or cut at the edge.
    m_detailLabel = new ElidedLabel(QString(), Qt::ElideMiddle, this);
    m_detailLabel->setAlignment(Qt::AlignCenter);
    m_detailLabel->setStyleSheet(QStringLiteral("color: %1; font-size: 12px;").arg(QLatin1String(Palette::TertiaryText)));
    layout->addWidget(m_detailLabel);

    m_progressBar = new QProgressBar(this);
    m_progressBar->setObjectName(QStringLiteral("progressBar"));
    m_progressBar->setRange(0, 100);
    m_progressBar->setValue(0);
    m_progressBar->setFixedHeight(8);
    m_progressBar->setTextVisible(false);
    m_progressBar->setStyleSheet(QStringLiteral("QProgressBar { background-color: %1; border-radius: 4px; }"
                                                "QProgressBar::chunk { background-color: %2; border-radius: 4px; }")
                                     .arg(QLatin1String(Palette::Track), QLatin1String(Palette::Primary)));
    layout->addWidget(m_progressBar);

    m_percentLabel = new QLabel(tr("0%"), this);
    m_percentLabel->setAlignment(Qt::AlignCenter);
    m_percentLabel->setStyleSheet(QStringLiteral("color: %1; font-size: 12px;").arg(QLatin1String(Palette::TertiaryText)));
    layout->addWidget(m_percentLabel);

    layout->addStretch();

    auto* buttons = new QHBoxLayout;
    m_buttons = buttons;
    buttons->setSpacing(12);
    m_cancelButton = new QPushButton(tr("Cancel"), this);
    m_cancelButton->setObjectName(QStringLiteral("cancelBtn"));
    m_cancelButton->setFixedSize(100, 36);
    m_cancelButton->setCursor(Qt::PointingHandCursor);
    m_cancelButton->setStyleSheet(
        QStringLiteral("QPushButton { background-color: %1; color: %2; border: none; border-radius: 8px; font-size: 14px; }"
                       "QPushButton:hover { background-color: %3; }")
            .arg(QLatin1String(Palette::LightFill), QLatin1String(Palette::Text), QLatin1String(Palette::LightFillHover)));
    connect(m_cancelButton, &QPushButton::clicked, this, &ProgressDialog::cancelRequested);
    buttons->addWidget(m_cancelButton);

    m_closeButton = new QPushButton(tr("完成"), this);
    m_closeButton->setObjectName(QStringLiteral("closeBtn"));
    m_closeButton->setFixedSize(100, 36);
    m_closeButton->setCursor(Qt::PointingHandCursor);
    m_closeButton->setStyleSheet(
        QStringLiteral("QPushButton { background-color: %1; color: %2; border: none; border-radius: 8px; font-size: 14px; }"
                       "QPushButton:hover { background-color: %3; }")
            .arg(QLatin1String(Palette::Primary), QLatin1String(Palette::InverseText),
                 QLatin1String(Palette::PrimaryDark)));
    m_closeButton->hide();
    connect(m_closeButton, &QPushButton::clicked, this, &QDialog::accept);
    buttons->addWidget(m_closeButton);
    layout->addLayout(buttons);
    fitToTexts();
}

void ProgressDialog::fitToTexts()
{
    // A dialog already on screen grows around its centre.
    const QPoint centre = geometry().center();
    fixSizeToContents(this, kDesignedSize);
    if (isVisible())
        move(pos() + centre - geometry().center());
}

QPushButton* ProgressDialog::addSideButton(const QString& text, const char* objectName)
{
    auto* button = new QPushButton(text, this);
    button->setObjectName(QLatin1String(objectName));
    button->setFixedHeight(36);
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(
        QStringLiteral("QPushButton { background-color: %1; color: %2; border: none; border-radius: 8px; font-size: 14px; padding: 0 12px; }"
                       "QPushButton:hover { background-color: %3; }")
            .arg(QLatin1String(Palette::LightFill), QLatin1String(Palette::Text), QLatin1String(Palette::Border)));
    keepTextWidth(button, 100);
    m_buttons->insertWidget(m_buttons->indexOf(m_closeButton), button);
    // Three buttons of a long language do not fit the usual width.
    fitToTexts();
    return button;
}

void ProgressDialog::addShowInFolderButton(const QString& text, const QString& path)
{
    QPushButton* button = addSideButton(text, "showInFolderBtn");
    // The path is captured by value, since the caller's string may be gone when the button is
    // clicked.
    connect(button, &QPushButton::clicked, this, [path] { FileManager::showInFolder(path); });
}

void ProgressDialog::addFailureDetailsButton(const QList<CleanEngine::Failure>& failures)
{
    QPushButton* button = addSideButton(tr("Details"), "failureDetailsBtn");
    // The lambda holds its own copy of the list, so the details stay the same even if the source
    // changes later. exec() blocks in a nested event loop, which lets the dialog live on the
    // stack.
    connect(button, &QPushButton::clicked, this, [this, failures] {
        ItemDetailDialog dialog(failures, this);
        dialog.exec();
    });
}

// Turns a count into whole percent, rounded down: 7 of 9 gives 700 / 9 = 77. A total of 0 would
// divide by zero, so a call with a total below 1 leaves bar and label as they were.
void ProgressDialog::setProgress(int current, int total)
{
    if (total < 1)
        return;
    // 64-bit so that very large counts cannot overflow the product.
    const int percent = int(qint64(current) * 100 / total);
    m_progressBar->setValue(percent);
    m_percentLabel->setText(tr("%1%").arg(percent));
}

void ProgressDialog::setCurrentPath(const QString& text)
{
    m_detailLabel->setFullText(text);
    m_detailLabel->setToolTip(text);
}

void ProgressDialog::setCleanedSize(qint64 bytes)
{
    m_statusLabel->setText(tr("已清理: %1").arg(formatSize(bytes)));
    fitToTexts();
}

void ProgressDialog::setFinished(bool success, const QString& message)
{
    m_finished = true;
    m_titleLabel->setText(success ? tr("完成!") : tr("操作失败"));
    m_mark->setIcon(success ? markIcon(kTickMark, Palette::Primary) : markIcon(kCrossMark, Palette::Danger));
    m_iconLabel->setStyleSheet(badgeStyle(QLatin1String(success ? Palette::Primary : Palette::Danger)));
    if (!message.isEmpty())
        m_statusLabel->setText(message);
    m_detailLabel->hide();
    m_progressBar->setValue(100);
    m_percentLabel->hide();
    m_cancelButton->hide();
    m_closeButton->show();
    fitToTexts();
}

// Draws the window's visible card. It is inset by 8 pixels on each side, so 400 by 280 leaves 384
// by 264, and the layout margin of 24 puts the content 16 inside its edge. Fill and outline share
// one path so that the corners match.
void ProgressDialog::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF card = QRectF(rect()).adjusted(8, 8, -8, -8);
    QPainterPath path;
    path.addRoundedRect(card, 16, 16);
    painter.fillPath(path, QColor(QLatin1String(Palette::Card)));
    painter.setPen(QPen(QColor(QLatin1String(Palette::Border)), 1));
    painter.drawPath(path);
}
