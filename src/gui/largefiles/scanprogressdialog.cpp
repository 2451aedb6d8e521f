/*
 * Builds a frameless dialog as a fixed-size column of title, busy bar, path, count and Cancel
 * button, and repaints its two changing labels through updateProgress. As there is no system
 * frame, paintEvent draws the card and its border, and the three mouse handlers share m_dragging
 * and m_dragOffset to move the window. The dialog does no scanning itself: it is told of progress
 * from outside, and reports a click on Cancel through cancelRequested.
 */
#include "gui/largefiles/scanprogressdialog.h"

#include "engine/scanresult.h"
#include "gui/common/dialogfit.h"
#include "gui/common/palette.h"
#include "gui/common/svgicon.h"
#include "gui/common/textelide.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

ScanProgressDialog::ScanProgressDialog(QWidget* parent)
    : QDialog(parent)
{
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    // Lets what is behind the window show through outside the rounded card of paintEvent; without
    // it the corners would be filled.
    setAttribute(Qt::WA_TranslucentBackground);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 20, 20, 20);
    layout->setSpacing(16);

    auto* titleRow = new QHBoxLayout;
    auto* magnifier =
        new SvgIconView({QStringLiteral(":/icons/search.svg"), QColor(QLatin1String(Palette::Primary)), 24}, QSize(28, 28), this);
    m_titleLabel = new QLabel(tr("Scanning for large files..."), this);
    m_titleLabel->setStyleSheet(QStringLiteral("font-size: 18px; font-weight: 600; color: %1;").arg(QLatin1String(Palette::Text)));
    titleRow->addWidget(magnifier);
    titleRow->addWidget(m_titleLabel);
    titleRow->addStretch();
    layout->addLayout(titleRow);

    m_progressBar = new QProgressBar(this);
    // A range of 0 to 0 turns the bar into Qt's busy indicator, so updateProgress has no
    // percentage to set.
    m_progressBar->setRange(0, 0);
    m_progressBar->setFixedHeight(6);
    m_progressBar->setTextVisible(false);
    m_progressBar->setStyleSheet(QStringLiteral("QProgressBar {  background-color: %1;  border: none;  border-radius: 3px;}"
                                                "QProgressBar::chunk {  background-color: %2;  border-radius: 3px;}")
                                     .arg(QLatin1String(Palette::Track), QLatin1String(Palette::Primary)));
    layout->addWidget(m_progressBar);

    m_pathLabel = new QLabel(tr("Preparing..."), this);
    m_pathLabel->setStyleSheet(QStringLiteral("font-size: 12px; color: %1;").arg(QLatin1String(Palette::TertiaryText)));
    m_pathLabel->setWordWrap(true);
    layout->addWidget(m_pathLabel);

    m_countLabel = new QLabel(tr("Found 0 large files (0 B)"), this);
    m_countLabel->setStyleSheet(QStringLiteral("font-size: 15px; font-weight: 500; color: %1;").arg(QLatin1String(Palette::Primary)));
    // The count grows while the scan runs; a second line beats a cut one.
    m_countLabel->setWordWrap(true);
    layout->addWidget(m_countLabel);
    layout->addStretch();

    auto* buttonRow = new QHBoxLayout;
    buttonRow->addStretch();
    m_cancelButton = new QPushButton(tr("Cancel"), this);
    m_cancelButton->setMinimumSize(100, 36);
    m_cancelButton->setCursor(Qt::PointingHandCursor);
    m_cancelButton->setStyleSheet(
        QStringLiteral("QPushButton {  background-color: %1;  color: %2;  border: none;"
                       "  border-radius: 8px;  font-size: 13px;  padding: 0 16px;}QPushButton:hover { background-color: %3; }")
            .arg(QLatin1String(Palette::DangerFill), QLatin1String(Palette::DangerText),
                 QLatin1String(Palette::DangerHover)));
    // The signal goes out first, so directly connected slots run while the dialog is still open;
    // close() follows.
    connect(m_cancelButton, &QPushButton::clicked, this, [this] {
        Q_EMIT cancelRequested();
        close();
    });
    buttonRow->addWidget(m_cancelButton);
    buttonRow->addStretch();
    layout->addLayout(buttonRow);
    // The title is one line; where a language's is longer, the window widens.
    fixSizeToContents(this, QSize(420, 220));
}

void ScanProgressDialog::updateProgress(const QString& currentPath, int foundCount, qint64 totalSize)
{
    m_pathLabel->setText(tr("Scanning: %1").arg(elideMiddle(currentPath, 50, 25, 22)));
    // tr fills %n from foundCount and picks the plural form by it; %1 stays in the text for arg to
    // fill with the size.
    m_countLabel->setText(tr("Found %n large file(s) (%1)", "", foundCount).arg(formatSize(totalSize)));

}

void ScanProgressDialog::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        m_dragging = true;
        // Keeps the cursor's distance from the window's corner. Cursor at (500, 300) and window at
        // (400, 200) give (100, 100); a move to (510, 300) then puts the window at (410, 200).
        m_dragOffset = event->globalPosition().toPoint() - frameGeometry().topLeft();
        event->accept();
    }
}

void ScanProgressDialog::mouseMoveEvent(QMouseEvent* event)
{
    // In a move event button() is Qt::NoButton, so the buttons still held are tested instead.
    if (m_dragging && (event->buttons() & Qt::LeftButton)) {
        move(event->globalPosition().toPoint() - m_dragOffset);
        event->accept();
    }
}

void ScanProgressDialog::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_dragging = false;
}

void ScanProgressDialog::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(QLatin1String(Palette::Card)));
    painter.drawRoundedRect(rect(), 16, 16);
    painter.setPen(QPen(QColor(QLatin1String(Palette::Border)), 1));
    painter.setBrush(Qt::NoBrush);
    // A stroked rectangle reaches one pixel past its width and height, so the right and bottom are
    // pulled in to keep the border inside the window.
    painter.drawRoundedRect(rect().adjusted(0, 0, -1, -1), 16, 16);
}
