/*
 * Builds the dashboard's two views and shows on them what its callers report. The welcome view is
 * built at once, the results view by results() when first needed, so the state setters call
 * results() before they touch its widgets. A scan goes through setScanning(true),
 * setScanProgress() and setScanning(false), a clean through setCleaning() and setCleanProgress()
 * in the same way, and setResults() fills in the figures and switches to the results view. Both
 * views share one busy or idle look. Clicks leave the page as signals; nothing is scanned or
 * cleaned here.
 */
#include "gui/dashboard/dashboardpage.h"

#include "gui/common/palette.h"
#include "gui/common/stackedpage.h"
#include "gui/common/svgicon.h"
#include "gui/common/textlook.h"
#include "engine/scanresult.h"
#include "gui/dashboard/circleprogresswidget.h"

#include <QEvent>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// Both the fixed width of the progress box and the length of its full bar, so 1% of a scan is 4
// pixels.
constexpr int kProgressBoxWidth = 400;
// The length of a card's full bar in pixels; the larger of the junk and browser sizes gets all of
// it.
constexpr int kCardBarWidth = 100;
// The shortest bar for a size above zero, so that a small amount beside a huge one can still be
// seen.
constexpr int kMinCardBar = 20;
// The registry has a count and no size to compare with the other cards, so its bar has this one
// length whenever entries were found.
constexpr int kRegistryBar = 60;
// The longest path shown, counted with the three dots that stand for its cut-off start.
constexpr int kPathChars = 60;
// A card's value before there is a figure for it.
const QLatin1String kNoFigure("--");

const char* const kSearchIcon = ":/icons/search.svg";
// The welcome view's icons: its badge's and its button's.
SvgIcon badgeIcon()
{
    return {QLatin1String(kSearchIcon), QColor(QLatin1String(Palette::PrimaryDark)), 52};
}
SvgIcon startIcon()
{
    return {QLatin1String(kSearchIcon), QColor(QLatin1String(Palette::InverseText)), 18};
}

// %1 to %4: gradient start, gradient end and hover, label, disabled fill.
const char* const kStartButtonStyle =
    "QPushButton {  background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 %1, stop:1 %2);"
    "  color: %3;  border: none;  border-radius: 12px;  font-size: 16px;  font-weight: 600;}"
    "QPushButton:hover { background: %2; }QPushButton:disabled { background: %4; }";
// Takes the same four placeholders in the same order as the start button's style, because
// filledButtonStyle() fills both.
const char* const kScanButtonStyle =
    "QPushButton {  background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 %1, stop:1 %2);"
    "  color: %3;  border: none;  border-radius: 10px;  font-size: 14px;  font-weight: 600;  padding-left: 5px;}"
    "QPushButton:hover { background: %2; }QPushButton:disabled { background: %4; }";
// %1 to %5: fill, outline and label, hover fill, disabled fill, disabled outline and label.
const char* const kCleanButtonStyle =
    "QPushButton {  background: %1;  color: %2;  border: 2px solid %2;  border-radius: 10px;"
    "  font-size: 14px;  font-weight: 600;  padding-left: 5px;}QPushButton:hover {  background: %3;}"
    "QPushButton:disabled {  background: %4;  color: %5;  border-color: %5;}";
// The radius is half of the dot's 10 pixels, which makes the square widget a circle; change both
// together.
const char* const kDotStyle = "background: %1; border-radius: 5px;";

QString colour(const char* paletteColour)
{
    return QLatin1String(paletteColour);
}

// The style has to use %1 to %4 in the order given above. A placeholder that occurs twice, such as
// %2 for the gradient's end and the hover fill, is replaced in both places.
QString filledButtonStyle(const char* style)
{
    return QLatin1String(style).arg(colour(Palette::Primary), colour(Palette::PrimaryDark),
                                    colour(Palette::InverseText), colour(Palette::DisabledDark));
}

QString dotStyle(const char* paletteColour)
{
    return QLatin1String(kDotStyle).arg(colour(paletteColour));
}

// Sets font and palette on the label instead of a style sheet, which spares the welcome view the
// cost of polishing one for each text.
QLabel* centredText(const QString& text, int pixels, QFont::Weight weight, const char* textColour, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignCenter);
    setTextLook(label, pixels, weight, QColor(QLatin1String(textColour)));
    return label;
}

// The style-sheet counterpart of centredText(), used in the results view, which is built later.
QLabel* centredLabel(const QString& text, const QString& style, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(style);
    return label;
}

// The welcome view's round badge, its icon drawn when first painted.
class WelcomeBadge : public SvgIconView
{
public:
    // The 120 by 120 size is also the area of the circle, since paintEvent() fills the whole
    // rect().
    explicit WelcomeBadge(QWidget* parent)
        : SvgIconView(badgeIcon(), QSize(120, 120), parent)
    {
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        {
            // The inner block ends this painter before the base class paints the icon. Two
            // painters must not be active on one widget at once, and the icon has to come second
            // or the circle would cover it.
            QPainter painter(this);
            painter.setRenderHint(QPainter::Antialiasing);
            QLinearGradient fill(rect().topLeft(), rect().bottomRight());
            fill.setColorAt(0, QColor(QLatin1String(Palette::WelcomeBadgeStart)));
            fill.setColorAt(1, QColor(QLatin1String(Palette::WelcomeBadgeEnd)));
            painter.setPen(Qt::NoPen);
            painter.setBrush(fill);
            painter.drawEllipse(rect());
        }
        SvgIconView::paintEvent(event);
    }
};

// The widget takes ownership of the effect and holds one at a time, so a second call replaces the
// first shadow.
void addShadow(QWidget* widget, int blur, int alpha, int offsetY)
{
    auto* shadow = new QGraphicsDropShadowEffect(widget);
    shadow->setBlurRadius(blur);
    shadow->setColor(Palette::shadow(alpha));
    shadow->setOffset(0, offsetY);
    widget->setGraphicsEffect(shadow);
}

} // namespace

// Made by the same functions the welcome view draws from, so a changed icon, colour or size
// reaches both.
QList<SvgIcon> DashboardPage::welcomeIcons()
{
    return {badgeIcon(), startIcon()};
}

// Only the welcome view is created here; the widgets of the results view do not exist until
// results() has run.
DashboardPage::DashboardPage(QWidget* parent)
    : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_viewStack = new QStackedWidget(this);
    addPageUnmeasured(m_viewStack, createWelcomeView());
    layout->addWidget(m_viewStack);
}

// Builds the results view on the first call and does nothing more on later ones. It is const so
// that const callers can reach the view too, hence the cast for the building. Methods that use the
// gauge, cards or status line rely on it having run before.
DashboardPage* DashboardPage::results() const
{
    auto* self = const_cast<DashboardPage*>(this);
    if (!m_resultsView) {
        self->createResultsView();
        // Gives the new gauge a worded zero and an empty arc, so it has a valid state before the
        // first setResults(). This calls the helper directly, as the view's widgets exist by now.
        self->showGaugeTotal(0);
        m_gauge->setValue(0);
        // Joins the stack when first shown, so that nothing measures its
        // texts before.
        m_resultsView->hide();
    }
    return self;
}

bool DashboardPage::showsResults() const
{
    // The null check comes first because asking must not build the view; before the first results
    // the answer is simply false.
    return m_resultsView && m_viewStack->currentWidget() == m_resultsView;
}

QWidget* DashboardPage::createWelcomeView()
{
    m_welcomeView = new QWidget(m_viewStack);
    auto* layout = new QVBoxLayout(m_welcomeView);
    layout->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    layout->setContentsMargins(0, 100, 0, 0);
    layout->setSpacing(16);

    // The first screen draws its icons from SVGs: no emoji font is loaded
    // before the window appears.
    layout->addWidget(new WelcomeBadge(m_welcomeView), 0, Qt::AlignHCenter);
    layout->addWidget(centredText(tr("Ready to Clean Your PC"), 20, QFont::DemiBold, Palette::Text, m_welcomeView), 0,
                      Qt::AlignHCenter);
    layout->addWidget(centredText(tr("Click the button below to scan for junk files and free up space"), 14,
                                  QFont::Normal, Palette::SecondaryText, m_welcomeView),
                      0, Qt::AlignHCenter);
    layout->addSpacing(16);

    m_startButton = new QPushButton(tr("Start Full Scan"), m_welcomeView);
    // The icon is kept because setScanning() takes it off the button during a scan and
    // setIdleLook() puts it back.
    m_startIcon = setSvgButtonIcon(m_startButton, startIcon());
    m_startButton->setFixedSize(200, 50);
    m_startButton->setCursor(Qt::PointingHandCursor);
    m_startButton->setStyleSheet(filledButtonStyle(kStartButtonStyle));
    connect(m_startButton, &QPushButton::clicked, this, &DashboardPage::onScanClicked);
    layout->addWidget(m_startButton, 0, Qt::AlignHCenter);

    m_progressBox = new QWidget(m_welcomeView);
    m_progressBox->setFixedWidth(kProgressBoxWidth);
    auto* boxLayout = new QVBoxLayout(m_progressBox);
    boxLayout->setContentsMargins(0, 0, 0, 0);
    boxLayout->setSpacing(12);
    m_percentLabel = centredText(QStringLiteral("0%"), 24, QFont::Bold, Palette::Primary, m_progressBox);
    boxLayout->addWidget(m_percentLabel);
    // The fill is a plain child of the track without a layout, so its width can be set directly to
    // show progress. The track spans the box, whose layout has no margins.
    auto* track = new QWidget(m_progressBox);
    track->setFixedHeight(8);
    track->setStyleSheet(QStringLiteral("background: %1; border-radius: 4px;").arg(colour(Palette::Track)));
    m_barFill = new QWidget(track);
    m_barFill->setStyleSheet(
        QStringLiteral("background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 %1, stop:1 %2);border-radius: 4px;")
            .arg(colour(Palette::Primary), colour(Palette::PrimaryDark)));
    m_barFill->setGeometry(0, 0, 0, 8);
    boxLayout->addWidget(track);
    m_pathLabel = centredText(tr("Preparing..."), 12, QFont::Normal, Palette::TertiaryText, m_progressBox);
    m_pathLabel->setWordWrap(true);
    boxLayout->addWidget(m_pathLabel);
    // Stays hidden until setScanning(true) shows it; the layout gives a hidden widget no room.
    m_progressBox->hide();
    layout->addWidget(m_progressBox, 0, Qt::AlignHCenter);
    return m_welcomeView;
}

QWidget* DashboardPage::createResultsView()
{
    m_resultsView = new QWidget(m_viewStack);
    auto* layout = new QVBoxLayout(m_resultsView);
    layout->setContentsMargins(24, 20, 24, 16);
    layout->setSpacing(6);

    auto* header = new QWidget(m_resultsView);
    // A style sheet without a selector also applies to child widgets. The same holds below, which
    // is why labels inside styled cards set their own transparent background.
    header->setStyleSheet(QStringLiteral("background: transparent;"));
    auto* headerLayout = new QVBoxLayout(header);
    headerLayout->setContentsMargins(0, 10, 0, 0);
    headerLayout->setSpacing(4);
    headerLayout->setAlignment(Qt::AlignCenter);
    headerLayout->addWidget(centredLabel(
        tr("Quillmont %1").arg(QStringLiteral(QUILLMONT_VERSION)),
        QStringLiteral("font-size: 22px;font-weight: 700;color: %1;background: transparent;").arg(colour(Palette::Text)),
        header));
    headerLayout->addWidget(centredLabel(
        tr("Keep Your PC Running at Peak Performance"),
        QStringLiteral("font-size: 14px;color: %1;background: transparent;").arg(colour(Palette::SecondaryText)), header));
    layout->addWidget(header);

    auto* row = new QHBoxLayout;
    row->setSpacing(20);
    row->addWidget(createGaugeCard(), 1);

    auto* column = new QWidget(m_resultsView);
    column->setFixedWidth(230);
    auto* columnLayout = new QVBoxLayout(column);
    // The top margin pushes the cards down beside the gauge card, and the stretch after them takes
    // up the height left over.
    columnLayout->setContentsMargins(0, 55, 0, 0);
    columnLayout->setSpacing(14);
    m_junkCard = createCategoryCard(QStringLiteral(":/icons/trash.svg"), tr("Junk Files"), Palette::JunkTile,
                                    Palette::JunkBar, &m_junkValue, &m_junkBar);
    m_browserCard = createCategoryCard(QStringLiteral(":/icons/browser.svg"), tr("Browser Data"), Palette::BrowserTile,
                                       Palette::BrowserBar, &m_browserValue, &m_browserBar);
    m_registryCard = createCategoryCard(QStringLiteral(":/icons/registry.svg"), tr("Registry Issues"), Palette::RegistryTile,
                                        Palette::RegistryBar, &m_registryValue, &m_registryBar);
    // The cards are created without a parent; adding them to this layout makes the column their
    // owner.
    for (QWidget* card : {m_junkCard, m_browserCard, m_registryCard})
        columnLayout->addWidget(card);
    columnLayout->addStretch();
    row->addWidget(column);
    layout->addLayout(row, 1);

    layout->addWidget(createTipBar());
    return m_resultsView;
}

QWidget* DashboardPage::createGaugeCard()
{
    auto* card = new QWidget(m_resultsView);
    card->setStyleSheet(QStringLiteral("background: %1;border: none;border-radius: 16px;").arg(colour(Palette::Card)));
    addShadow(card, 20, 25, 4);
    card->setMaximumHeight(350);
    auto* layout = new QVBoxLayout(card);
    layout->setAlignment(Qt::AlignCenter);
    layout->setContentsMargins(40, 15, 40, 15);
    layout->setSpacing(12);

    m_gauge = new CircleProgressWidget(card);
    m_gauge->setFixedSize(180, 180);
    layout->addWidget(m_gauge, 0, Qt::AlignCenter);

    auto* status = new QWidget(card);
    status->setStyleSheet(QStringLiteral("background: transparent;"));
    auto* statusLayout = new QHBoxLayout(status);
    statusLayout->setContentsMargins(0, 0, 0, 0);
    statusLayout->setSpacing(8);
    statusLayout->setAlignment(Qt::AlignCenter);
    m_statusDot = new QWidget(status);
    m_statusDot->setFixedSize(10, 10);
    // Primary marks idle and Warning busy; setBusyLook(), setIdleLook() and setResults() switch
    // between them.
    m_statusDot->setStyleSheet(dotStyle(Palette::Primary));
    m_statusLabel = new QLabel(tr("Ready to scan"), status);
    m_statusLabel->setStyleSheet(
        QStringLiteral("font-size: 14px; color: %1; background: transparent;").arg(colour(Palette::SecondaryText)));
    statusLayout->addWidget(m_statusDot);
    statusLayout->addWidget(m_statusLabel);
    layout->addWidget(status, 0, Qt::AlignCenter);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(16);
    m_scanButton = new QPushButton(tr("Start Scan"), card);
    setSvgButtonIcon(m_scanButton, {QLatin1String(kSearchIcon), QColor(QLatin1String(Palette::InverseText)), 16});
    m_scanButton->setStyleSheet(filledButtonStyle(kScanButtonStyle));
    // Both scan buttons lead to the same slot, so a scan can be asked for from either view with
    // the same signal.
    connect(m_scanButton, &QPushButton::clicked, this, &DashboardPage::onScanClicked);
    m_cleanButton = new QPushButton(tr("Clean All"), card);
    setSvgButtonIcon(m_cleanButton, {QStringLiteral(":/icons/trash.svg"), QColor(QLatin1String(Palette::Danger)), 16});
    m_cleanButton->setStyleSheet(QLatin1String(kCleanButtonStyle)
                                     .arg(colour(Palette::Card), colour(Palette::Danger), colour(Palette::DangerFaint),
                                          colour(Palette::SubtleFill), colour(Palette::Disabled)));
    connect(m_cleanButton, &QPushButton::clicked, this, &DashboardPage::onCleanClicked);
    for (QPushButton* button : {m_scanButton, m_cleanButton}) {
        button->setFixedSize(145, 44);
        button->setCursor(Qt::PointingHandCursor);
        buttons->addWidget(button);
    }
    layout->addLayout(buttons);
    return card;
}

QWidget* DashboardPage::createTipBar()
{
    auto* bar = new QWidget(m_resultsView);
    bar->setStyleSheet(QStringLiteral("background: %1;border: 1px solid %2;border-radius: 12px;")
                           .arg(colour(Palette::TipFill), colour(Palette::TipBorder)));
    bar->setFixedHeight(50);
    auto* layout = new QHBoxLayout(bar);
    layout->setContentsMargins(20, 0, 20, 0);
    layout->setSpacing(10);
    auto* bulb = new SvgIconView({QStringLiteral(":/icons/bulb.svg"), QColor(QLatin1String(Palette::SuccessText)), 20},
                                 QSize(20, 20), bar);
    auto* tip = new QLabel(
        tr("<span style='font-weight:600;'>Tip:</span> Regular cleaning can improve your PC performance by up to 30%"),
        bar);
    tip->setStyleSheet(QStringLiteral("font-size: 13px; color: %1; background: transparent; border: none;")
                           .arg(colour(Palette::SuccessText)));
    layout->addWidget(bulb);
    layout->addWidget(tip, 1);
    return bar;
}

// Makes one clickable card and hands back, through the two pointers, the label and bar that
// setResults() updates later. Both pointers must be valid. The caller has to place the card in a
// layout, as it has no parent yet.
QWidget* DashboardPage::createCategoryCard(const QString& icon, const QString& title, const char* iconBackground,
                                           const char* barColour, QLabel** valueLabel, QWidget** barFill)
{
    auto* card = new QWidget;
    card->setCursor(Qt::PointingHandCursor);
    card->setStyleSheet(QStringLiteral("background: %1;border: 1px solid %2;border-radius: 14px;")
                            .arg(colour(Palette::Card), colour(Palette::Border)));
    card->setFixedHeight(95);
    addShadow(card, 15, 20, 3);
    auto* layout = new QHBoxLayout(card);
    layout->setContentsMargins(14, 14, 14, 14);
    layout->setSpacing(12);

    auto* tile = new QLabel(card);
    tile->setFixedSize(50, 50);
    tile->setStyleSheet(
        QStringLiteral("background: %1;border: none;border-radius: 12px;").arg(QLatin1String(iconBackground)));
    auto* tileLayout = new QVBoxLayout(tile);
    tileLayout->setContentsMargins(0, 0, 0, 0);
    tileLayout->addWidget(new SvgIconView({icon, QColor(QLatin1String(barColour)), 24}, QSize(24, 24), tile), 0,
                          Qt::AlignCenter);
    layout->addWidget(tile);

    auto* column = new QVBoxLayout;
    column->setSpacing(3);
    column->setContentsMargins(0, 2, 0, 2);
    auto* titleLabel = new QLabel(title, card);
    // Clears the border as well, because the card's one-pixel border would otherwise be passed on
    // to the label.
    titleLabel->setStyleSheet(QStringLiteral("font-size: 13px; color: %1; background: transparent; border: none;")
                                  .arg(colour(Palette::SecondaryText)));
    column->addWidget(titleLabel);
    *valueLabel = new QLabel(kNoFigure, card);
    (*valueLabel)
        ->setStyleSheet(
            QStringLiteral("font-size: 15px; font-weight: 700; color: %1; background: transparent; border: none;")
                .arg(colour(Palette::Text)));
    column->addWidget(*valueLabel);
    // The track keeps its fixed width of 100 pixels while the fill inside it changes, so the bars
    // of the cards can be compared.
    auto* track = new QWidget(card);
    track->setFixedSize(kCardBarWidth, 5);
    track->setStyleSheet(QStringLiteral("background: %1; border-radius: 2px;").arg(colour(Palette::LightFill)));
    *barFill = new QWidget(track);
    (*barFill)->setStyleSheet(QStringLiteral("background: %1; border-radius: 2px;").arg(QLatin1String(barColour)));
    (*barFill)->setGeometry(0, 0, kRegistryBar, 5);
    column->addWidget(track);
    layout->addLayout(column, 1);

    layout->addWidget(new SvgIconView({QStringLiteral(":/icons/chevron-right.svg"),
                                       QColor(QLatin1String(Palette::TertiaryText)), 14},
                                      QSize(6, 14), card));

    // A card is a plain QWidget without a clicked signal, so eventFilter() turns mouse releases on
    // it into clicks.
    card->installEventFilter(this);
    return card;
}

// Tells the cards apart by pointer, so each member has to hold the widget the filter was installed
// on. A release that a child such as a text label ignores moves up to the card and counts too.
// Returning true ends the handling of the event; other events go on to the base class.
bool DashboardPage::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        if (watched == m_junkCard) {
            onJunkCardClicked();
            return true;
        }
        if (watched == m_browserCard) {
            onBrowserCardClicked();
            return true;
        }
        if (watched == m_registryCard) {
            onRegistryCardClicked();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void DashboardPage::onScanClicked()
{
    Q_EMIT scanRequested();
}

void DashboardPage::onCleanClicked()
{
    Q_EMIT cleanRequested();
}

void DashboardPage::onJunkCardClicked()
{
    // The receiver's page numbers are fixed here: 1 for junk, 2 for browser data and 3 for the
    // registry, in the order of the cards. They have to change together with the order of the
    // pages.
    Q_EMIT navigateToPage(1);
}

void DashboardPage::onBrowserCardClicked()
{
    Q_EMIT navigateToPage(2);
}

void DashboardPage::onRegistryCardClicked()
{
    Q_EMIT navigateToPage(3);
}

// Touches buttons of both views, so the results view must exist. Disabling the scan and clean
// buttons together keeps one job from being asked for here while another runs.
void DashboardPage::setBusyLook(const QString& status)
{
    m_startButton->setEnabled(false);
    m_scanButton->setEnabled(false);
    m_cleanButton->setEnabled(false);
    m_statusLabel->setText(status);
    m_statusDot->setStyleSheet(dotStyle(Palette::Warning));
}

// Undoes setBusyLook() and also the text and icon that setScanning() changed on the start button.
// After a clean those two are set to what they already were. The gauge is left alone.
void DashboardPage::setIdleLook()
{
    m_startButton->setEnabled(true);
    m_startButton->setText(tr("Start Full Scan"));
    m_startButton->setIcon(m_startIcon);
    m_scanButton->setEnabled(true);
    m_cleanButton->setEnabled(true);
    m_statusLabel->setText(tr("Ready to scan"));
    m_statusDot->setStyleSheet(dotStyle(Palette::Primary));
}

void DashboardPage::showGaugeProgress(int percent, const QString& label)
{
    // The arc is held between 0 and 100, while the number in the middle shows the percentage as it
    // was passed in, with one decimal: 45 appears as 45.0.
    m_gauge->setValue(qBound(0, percent, 100));
    m_gauge->setDisplayValue(percent);
    m_gauge->setUnit(tr("%"));
    m_gauge->setLabel(label);
}

void DashboardPage::showGaugeTotal(qint64 bytes)
{
    // The number and its unit go on two lines.
    const QString text = formatSize(bytes);
    // Splits at the last space, so a space inside the number stays with it: "1.5 GB" becomes the
    // number "1.5" and the unit "GB".
    const int space = text.lastIndexOf(QLatin1Char(' '));
    m_gauge->setDisplayText(text.left(space));
    m_gauge->setUnit(text.mid(space + 1));
    m_gauge->setLabel(tr("Can be cleaned"));
}

// Switches the look of both views but not the view itself. During a first scan the welcome view
// therefore stays in front with its progress box until setResults() is called. With false, the
// gauge keeps its last percentage until new figures come.
void DashboardPage::setScanning(bool scanning)
{
    results();
    if (!scanning) {
        setIdleLook();
        m_progressBox->hide();
        return;
    }
    setBusyLook(tr("Scanning..."));
    m_startButton->setText(tr("Scanning..."));
    m_startButton->setIcon(QIcon());
    m_progressBox->show();
    // Clears what an earlier scan left in the box, so its last percentage and path do not show
    // again.
    m_percentLabel->setText(tr("0%"));
    m_barFill->setFixedWidth(0);
    m_pathLabel->setText(tr("Preparing..."));
    fitProgressBox();
    showGaugeProgress(0, tr("Scanning..."));
}

// To be called after each change of the path label's text, since a longer path can wrap onto
// another line. Needs the box's layout and its labels in place.
void DashboardPage::fitProgressBox()
{
    // The page's layout asks the box for its height at the layout's width,
    // not at the box's own fixed one, where a wrapped path may need a line
    // more.
    m_progressBox->ensurePolished();
    // Measured after polishing, so that the final fonts count. A minimum height is enough: the
    // layout may give more but can no longer cut off a line.
    m_progressBox->setMinimumHeight(m_progressBox->layout()->totalHeightForWidth(kProgressBoxWidth));
}

void DashboardPage::setScanProgress(int percent, const QString& currentPath)
{
    results();
    m_percentLabel->setText(tr("%1%").arg(percent));
    // Whole-number arithmetic: 45% gives 45 * 400 / 100 = 180 pixels. A negative percentage gives
    // an empty bar, and one above 100 is clipped by the track.
    m_barFill->setFixedWidth(qMax(0, percent * kProgressBoxWidth / 100));
    // Keeps the end of a long path, where the file name is. A path of 80 characters becomes three
    // dots and its last 57, 60 in total; one of exactly 60 is shown whole.
    const QString path = currentPath.size() > kPathChars
                             ? QLatin1String("...") + currentPath.right(kPathChars - 3)
                             : currentPath;
    m_pathLabel->setText(path);
    fitProgressBox();
    showGaugeProgress(percent, tr("Scanning..."));
}

// The part of the junk and browser bytes that is selected, in whole percent. With 400 MB of junk,
// 200 MB of browser data and 150 MB selected it is 25. Registry entries have no size and do not
// count.
int DashboardPage::selectedShare(const Figures& figures)
{
    const qint64 total = figures.junkSize + figures.browserSize;
    // Nothing found means an empty ring, and the division below is not reached.
    if (total <= 0)
        return 0;
    // Worked out in double, so large byte counts times 100 cannot overflow, then rounded and held
    // to 100 should more be selected than the total.
    return qBound(0, qRound(double(figures.selectedSize) * 100.0 / double(total)), 100);
}

// Fills the whole results view from one set of figures and brings it to the front. The gauge's
// number is the total that was found, while its ring shows the selected share, hence the tooltip
// that explains the two.
void DashboardPage::setResults(const Figures& figures)
{
    results();
    const qint64 total = figures.junkSize + figures.browserSize;
    showGaugeTotal(total);
    const int share = selectedShare(figures);
    m_gauge->setValue(share);
    // The selected size is capped at the total to match the share, which stops at 100%, so the
    // tooltip cannot name more than the whole.
    m_gauge->setToolTip(tr("The ring shows what is ticked for Clean All: %1% (%2 of %3)")
                            .arg(share)
                            .arg(formatSize(qMin(figures.selectedSize, total)), formatSize(total)));

    m_junkValue->setText(formatSize(figures.junkSize));
    m_browserValue->setText(formatSize(figures.browserSize));
    // Without a registry result the card shows two dashes; a result with no entries shows a count
    // of 0. Both leave the bar empty.
    m_registryValue->setText(figures.registryFound ? tr("%n item(s)", "", figures.registryCount) : QString(kNoFigure));

    // Nothing left shows an empty track; anything else at least a sliver.
    const qint64 largest = qMax(figures.junkSize, figures.browserSize);
    // Scaled to the larger of the two sizes. With 300 MB and 30 MB the bars are 100 and 10 pixels,
    // and the second is raised to 20. A size above zero means that largest is above zero too, so
    // the division is only reached with a valid divisor.
    const auto barWidth = [largest](qint64 bytes) {
        return bytes > 0 ? int(qMax<qint64>(kMinCardBar, bytes * kCardBarWidth / largest)) : 0;
    };
    m_junkBar->setFixedWidth(barWidth(figures.junkSize));
    m_browserBar->setFixedWidth(barWidth(figures.browserSize));
    m_registryBar->setFixedWidth(figures.registryFound && figures.registryCount > 0 ? kRegistryBar : 0);

    // Resets the status line but not the buttons; setScanning(false) or setCleaning(false) enables
    // those.
    m_statusLabel->setText(tr("Ready to scan"));
    m_statusDot->setStyleSheet(dotStyle(Palette::Primary));
    // The view joins the stack on the first results and keeps its place afterwards. It has to be
    // in the stack before it can be made the current one.
    if (m_viewStack->indexOf(m_resultsView) < 0)
        m_viewStack->addWidget(m_resultsView);
    m_viewStack->setCurrentWidget(m_resultsView);
}

// Like setScanning() but without the welcome view's progress box: a clean shows its progress on
// the gauge and in the status line. With false, the figures stay as they are until setResults()
// brings new ones.
void DashboardPage::setCleaning(bool cleaning)
{
    results();
    if (!cleaning) {
        setIdleLook();
        return;
    }
    setBusyLook(tr("Cleaning..."));
    showGaugeProgress(0, tr("Cleaning..."));
}

void DashboardPage::setCleanProgress(int percent, const QString& text)
{
    results();
    // The gauge's caption stays the same through the whole clean, while the status line below
    // names the phase given in text.
    showGaugeProgress(percent, tr("Cleaning..."));
    m_statusLabel->setText(text);
}
