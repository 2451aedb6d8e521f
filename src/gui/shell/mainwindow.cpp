/*
 * Builds and runs the program's frameless main window: a navigation column beside a title bar and
 * a stack of pages, with a painted drop shadow and a tray icon. The constructor makes just the
 * dashboard; the other pages are made one by one after the first frame, or sooner when page() is
 * asked for them, so m_pages holds null until then. A page's id is at once its index in m_pages,
 * in the stack, in kNavEntries and in m_navButtons, and these must stay in step. Dashboard scans
 * start the engines together, and each engine's end leads to checkDashboardScanComplete, which
 * shows the results once none is still running. Closing either hides the window to the tray or
 * ends with the icon hidden, depending on the setting and on the tray.
 */
#include "gui/shell/mainwindow.h"

#include "gui/common/appservices.h"
#include "gui/common/settingkeys.h"
#include "gui/common/linkmanager.h"
#include "gui/dashboard/cleanallrunner.h"
#include "gui/dashboard/dashboardpage.h"
#include "gui/pages/browserpage.h"
#include "gui/pages/junkpage.h"
#include "gui/pages/registrypage.h"
#include "gui/largefiles/largefilepage.h"
#include "gui/shell/navbutton.h"
#include "gui/common/palette.h"
#include "gui/common/stackedpage.h"
#include "gui/common/svgicon.h"
#include "gui/common/textlook.h"
#include "gui/shell/settingsdialog.h"
#include "gui/shell/titlebar.h"
#include "gui/startup/startuppage.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QFrame>
#include <QGraphicsDropShadowEffect>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <QTimer>
#include <QtDebug>

namespace {

// One navigation button, with text and icon as plain literals so that the table needs no
// construction at start-up.
struct NavEntry
{
    // The untranslated source text; navText() looks it up when a button is built.
    const char* text;
    const char* icon;
};

// Indexed by page id, so the order must follow the ids that makePage() switches on. Settings has
// no page and stands last, at index PageCount.
const NavEntry kNavEntries[] = {
    {QT_TRANSLATE_NOOP("MainWindow", "Dashboard"), ":/icons/dashboard.svg"},
    {QT_TRANSLATE_NOOP("MainWindow", "Junk Cleaner"), ":/icons/trash.svg"},
    {QT_TRANSLATE_NOOP("MainWindow", "Browser Cleaner"), ":/icons/browser.svg"},
    {QT_TRANSLATE_NOOP("MainWindow", "Registry Cleaner"), ":/icons/registry.svg"},
    {QT_TRANSLATE_NOOP("MainWindow", "Startup Manager"), ":/icons/startup.svg"},
    {QT_TRANSLATE_NOOP("MainWindow", "Large Files"), ":/icons/largefile.svg"},
    {QT_TRANSLATE_NOOP("MainWindow", "Settings"), ":/icons/settings.svg"},
};

// %1 fill, %2 text, %3 button, %4 button label, %5 button hover.
const char* const kAboutStyle = R"(
        QMessageBox {
            background-color: %1;
        }
        QMessageBox QLabel {
            color: %2;
            font-size: 13px;
        }
        QPushButton {
            background: %3;
            color: %4;
            border: none;
            border-radius: 6px;
            padding: 8px 24px;
            font-size: 13px;
            min-width: 80px;
        }
        QPushButton:hover {
            background: %5;
        }
    )";

const char* const kAppIcon = ":/icons/app.svg";

// The context given here must equal the one in the table's QT_TRANSLATE_NOOP marks, or the lookup
// falls back to the English text. An id of PageCount is valid and gives the settings text.
QString navText(int id)
{
    return QCoreApplication::translate("MainWindow", kNavEntries[id].text);
}

// The container's drop shadow.
constexpr int kShadowBlur = 20;
constexpr int kShadowDrop = 5;
constexpr int kShadowAlpha = 50;
// Room the shadow takes beyond the container, as the effect pads it.
constexpr int kShadowPad = kShadowBlur + kShadowDrop;
// The corner's share of the shadow: past it, along an edge, the shadow is one
// line repeated (the blur's reach from a corner ends well inside it).
constexpr int kShadowCorner = 64;

// The corner radius the style sheet gives the container.
int containerRadius(const QString& styleSheet)
{
    // Static, so the pattern is compiled once. [^}]* keeps the match inside the one rule:
    // "#mainContainer { border-radius: 16px; }" gives 16, while a sheet without such a radius
    // gives 0, which means square corners.
    static const QRegularExpression rule(QStringLiteral("#mainContainer\\s*\\{[^}]*border-radius:\\s*(\\d+)px"));
    const QRegularExpressionMatch match = rule.match(styleSheet);
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

// What a drop shadow effect on the container drew beneath it, for a container
// whose sides are kShadowCorner*2+1 long: its corners, padded by kShadowPad.
// The effect itself rendered and blurred the whole container at every repaint.
QImage shadowTile(int radius, qreal dpr)
{
    // Two corners of 64 and one line between them, 129 in all. That single middle line is what
    // drawShadow stretches along the sides.
    const int side = 2 * kShadowCorner + 1;
    QImage shape(QSize(side, side) * dpr, QImage::Format_ARGB32_Premultiplied);
    shape.setDevicePixelRatio(dpr);
    shape.fill(Qt::transparent);
    {
        // The inner scope ends the painter before the image is turned into a pixmap.
        QPainter painter(&shape);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        // The shadow is made from the shape's alpha alone, and the shape's own colour is taken out
        // again below, so any opaque colour would serve here.
        painter.setBrush(Qt::white);
        painter.drawRoundedRect(QRectF(0, 0, side, side), radius, radius);
    }

    // 129 plus 25 on each side, 179: room for the blur to fade out, with the downward offset
    // included.
    const QSize padded(side + 2 * kShadowPad, side + 2 * kShadowPad);
    QGraphicsScene scene(QRectF(QPointF(0, 0), padded));
    QGraphicsPixmapItem* item = scene.addPixmap(QPixmap::fromImage(shape));
    item->setPos(kShadowPad, kShadowPad);
    // The item takes ownership of the effect and the scene owns the item, so both go when the
    // function returns.
    auto* effect = new QGraphicsDropShadowEffect;
    effect->setBlurRadius(kShadowBlur);
    effect->setColor(Palette::shadow(kShadowAlpha));
    effect->setOffset(0, kShadowDrop);
    item->setGraphicsEffect(effect);
    // Renders the scene at one logical unit to one, onto a transparent image at the screen's
    // ratio. It is called twice with the same geometry, so the two results match pixel for pixel.
    const auto draw = [&] {
        QImage image(padded * dpr, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(dpr);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        scene.render(&painter, scene.sceneRect(), scene.sceneRect());
        return image;
    };
    QImage shadow = draw();
    // With the effect off, the second rendering holds just the shape, which is what has to be
    // subtracted from the first.
    effect->setEnabled(false);
    const QImage alone = draw();

    // The effect drew the container over its shadow; taking it back off
    // leaves the shadow that the container's edge, painted later, blends with.
    for (int y = 0; y < shadow.height(); ++y) {
        auto* out = reinterpret_cast<QRgb*>(shadow.scanLine(y));
        const auto* in = reinterpret_cast<const QRgb*>(alone.constScanLine(y));
        for (int x = 0; x < shadow.width(); ++x) {
            const int cover = qAlpha(in[x]);
            // Nothing of the shape lies on this pixel, so it is pure shadow already.
            if (cover == 0)
                continue;
            // Under an opaque pixel the shadow cannot be recovered, and the division below would
            // be by zero. The container hides this area anyway.
            if (cover == 255) {
                out[x] = 0;
                continue;
            }
            // Undoes source-over blending on premultiplied values, where both = own + shadow *
            // (255 - cover) / 255. With a cover of 128 and a shadow alpha of 50, the drawn alpha
            // is about 153, and (153 - 128) * 255 / 127 gives 50 back. The bounds catch rounding
            // that would leave 0 to 255.
            const auto lift = [&](int both, int own) { return qBound(0, (both - own) * 255 / (255 - cover), 255); };
            out[x] = qRgba(lift(qRed(out[x]), qRed(in[x])), lift(qGreen(out[x]), qGreen(in[x])),
                           lift(qBlue(out[x]), qBlue(in[x])), lift(qAlpha(out[x]), cover));
        }
    }
    return shadow;
}

// One axis of the tile: its near part, its middle line and its far part, and
// where each goes along a side of the container, from origin, length long.
struct ShadowSpan
{
    // from and size are measured in the tile, to and length in the window; all four are logical
    // pixels.
    int from;
    int size;
    int to;
    int length;
};

// Cuts the tile's 179 into 90 + 89, with the middle line being the last one of the near part. For
// a container starting at 10 and 950 long, the near part covers -15 to 75, the line at 89 is
// stretched over the 821 from 75 to 896, and the far part covers 896 to 985. The pieces meet
// without gap or overlap; what lies outside the window is clipped.
std::array<ShadowSpan, 3> shadowSpans(int origin, int length)
{
    const int nearSize = kShadowPad + kShadowCorner + 1;
    const int farSize = kShadowCorner + kShadowPad;
    return {{{0, nearSize, origin - kShadowPad, nearSize},
             {nearSize - 1, 1, origin + kShadowCorner + 1, length - 2 * kShadowCorner - 1},
             {nearSize, farSize, origin + length - kShadowCorner, farSize}}};
}

// Draws the tile around the container: corners as they are, the middle line
// stretched along each side. The container covers the rest.
void drawShadow(QPainter& painter, const QImage& tile, const QRect& container)
{
    // A source rectangle in drawImage counts the image's real pixels while the target counts
    // logical ones, so only the source is scaled by the ratio.
    const qreal dpr = tile.devicePixelRatio();
    const auto columns = shadowSpans(container.x(), container.width());
    const auto rows = shadowSpans(container.y(), container.height());
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            const ShadowSpan& x = columns[i];
            const ShadowSpan& y = rows[j];
            // The centre lies under the container. A middle length of zero or less occurs when the
            // container is 129 or shorter on that axis, and then there is nothing to stretch.
            if ((i == 1 && j == 1) || x.length <= 0 || y.length <= 0)
                continue;
            painter.drawImage(QRect(x.to, y.to, x.length, y.length), tile,
                              QRectF(x.from * dpr, y.from * dpr, x.size * dpr, y.size * dpr));
        }
    }
}

// The program's mark above its name: the logo on a card, a sparkle on a
// badge. Drawn from the SVGs, so no emoji font is loaded for it.
class LogoMark : public QWidget
{
public:
    // Static and public so that drawIconsAhead can name the same icon, colour and size that
    // paintEvent uses; a change here reaches both.
    static SvgIcon logoIcon() { return {QLatin1String(kAppIcon), QColor(QLatin1String(Palette::Primary)), 32}; }
    static SvgIcon sparkleIcon()
    {
        return {QStringLiteral(":/icons/sparkle.svg"), QColor(QLatin1String(Palette::InverseText)), 14};
    }

    explicit LogoMark(QWidget* parent)
        : QWidget(parent)
    {
        setFixedSize(72, 72);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const qreal ratio = devicePixelRatioF();
        // The pixmaps are kept between paints and made anew when the window moves to a screen with
        // another ratio. Both are set together, so checking one is enough.
        if (m_logo.isNull() || m_logo.devicePixelRatio() != ratio) {
            m_logo = tintedSvg(logoIcon(), ratio);
            m_sparkle = tintedSvg(sparkleIcon(), ratio);
        }
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        const QRectF card(4, 12, 52, 52);
        painter.setBrush(QColor(QLatin1String(Palette::Card)));
        painter.drawRoundedRect(card, 12, 12);
        drawCentred(painter, m_logo, card);
        // Overlaps the card's top right corner, 48 to 56 across and 12 to 24 down, so it has to be
        // drawn after the card.
        const QRectF badge(48, 0, 24, 24);
        painter.setBrush(QColor(QLatin1String(Palette::Accent)));
        painter.drawEllipse(badge);
        drawCentred(painter, m_sparkle, badge);
    }

private:
    QPixmap m_logo;
    QPixmap m_sparkle;
};

} // namespace

MainWindow::MainWindow(QWidget* parent)
    : QWidget(parent)
{
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    // Lets the desktop show through the margin around the container, which the soft shadow and the
    // rounded corners need.
    setAttribute(Qt::WA_TranslucentBackground);
    // The frameless window still has a title and an icon: the task bar shows
    // them. The icon, drawn from its SVG at every size, follows the first frame.
    setWindowTitle(QStringLiteral("Quillmont"));
    setMinimumSize(970, 670);
    resize(970, 670);

    // Before the widgets, so that each is polished once, under the sheet.
    loadStyleSheet();
    buildUi();
    // The texts now, in the language of the window; the icon itself comes
    // after the first frame.
    createTrayMenu();

    connect(m_titleBar, &TitleBar::minimizeClicked, this, &MainWindow::onMinimizeClicked);
    connect(m_titleBar, &TitleBar::maximizeClicked, this, &MainWindow::onMaximizeClicked);
    connect(m_titleBar, &TitleBar::closeClicked, this, &MainWindow::onCloseClicked);
    connect(m_titleBar, &TitleBar::aboutClicked, this, &MainWindow::onAboutClicked);
    connect(m_titleBar, &TitleBar::helpClicked, this, &MainWindow::onHelpClicked);
    connect(m_titleBar, &TitleBar::supportClicked, this, &MainWindow::onSupportClicked);
    connect(m_titleBar, &TitleBar::languageChanged, this, &MainWindow::onLanguageChanged);
    // Includes the settings button, whose index is PageCount; onNavButtonClicked tells it apart.
    for (int i = 0; i < m_navButtons.size(); ++i)
        connect(m_navButtons.at(i), &NavButton::clicked, this, [this, i] { onNavButtonClicked(i); });
    // Needs the dashboard that buildUi made, and must exist before the switchToPage below, which
    // can lead to checkDashboardScanComplete and its use of m_cleanAll.
    m_cleanAll = new CleanAllRunner(dashboardPage(), this);
    connect(dashboardPage(), &DashboardPage::scanRequested, this, &MainWindow::onDashboardScanRequested);
    connect(dashboardPage(), &DashboardPage::navigateToPage, this, &MainWindow::onDashboardNavigate);
    connect(dashboardPage(), &DashboardPage::cleanRequested, this, &MainWindow::onDashboardCleanRequested);
    connect(LinkManager::instance(), &LinkManager::languageChanged, this, &MainWindow::onLanguageChanged);

    switchToPage(DashboardPageId);
}

void MainWindow::drawIconsAhead()
{
    // The dashboard's icon is requested in both variants: with true here and with false in the
    // loop, which runs over the whole table, settings included.
    QList<SvgIcon> icons{LogoMark::logoIcon(), LogoMark::sparkleIcon(),
                         NavButton::iconOf(QLatin1String(kNavEntries[DashboardPageId].icon), true)};
    for (const NavEntry& entry : kNavEntries)
        icons << NavButton::iconOf(QLatin1String(entry.icon), false);
    icons << DashboardPage::welcomeIcons();
    drawSvgIconsAhead(icons);
}

void MainWindow::buildUi()
{
    auto* outer = new QVBoxLayout(this);
    // Narrower than the 25 the shadow can reach, so its faintest outer part is cut off at the
    // window's edge.
    outer->setContentsMargins(10, 10, 10, 10);
    outer->setSpacing(0);

    // Its shadow is painted by the window (paintEvent): an effect on it
    // would render and blur the whole container at every repaint.
    m_container = new QWidget(this);
    m_container->setObjectName(QStringLiteral("mainContainer"));
    auto* containerLayout = new QHBoxLayout(m_container);
    containerLayout->setContentsMargins(0, 0, 0, 0);
    containerLayout->setSpacing(0);
    outer->addWidget(m_container);

    containerLayout->addWidget(buildNavigation());

    auto* right = new QWidget(m_container);
    right->setObjectName(QStringLiteral("rightContent"));
    auto* rightLayout = new QVBoxLayout(right);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    rightLayout->setSpacing(0);
    m_titleBar = new TitleBar(right);
    rightLayout->addWidget(m_titleBar);
    m_pageStack = new QStackedWidget(right);
    m_pageStack->setObjectName(QStringLiteral("pageStack"));
    rightLayout->addWidget(m_pageStack, 1);
    containerLayout->addWidget(right, 1);

    // The dashboard has to be first in the stack, since its index there must equal its id.
    m_pages[DashboardPageId] = makePage(DashboardPageId);
    addPageUnmeasured(m_pageStack, m_pages[DashboardPageId]);
    // Empty placeholders hold the remaining indexes, so setCurrentIndex(id) is right whichever
    // pages exist so far. page() swaps them out.
    for (int id = DashboardPageId + 1; id < PageCount; ++id)
        m_pageStack->addWidget(new QWidget(m_pageStack));
}

QWidget* MainWindow::buildNavigation()
{
    m_navWidget = new QWidget(m_container);
    m_navWidget->setObjectName(QStringLiteral("navWidget"));
    m_navWidget->setFixedWidth(240);
    auto* layout = new QVBoxLayout(m_navWidget);
    layout->setContentsMargins(16, 20, 16, 20);
    layout->setSpacing(6);

    auto* logo = new QWidget(m_navWidget);
    logo->setObjectName(QStringLiteral("logoWidget"));
    auto* logoLayout = new QVBoxLayout(logo);
    logoLayout->setContentsMargins(0, 8, 0, 16);
    logoLayout->setSpacing(10);
    logoLayout->setAlignment(Qt::AlignCenter);

    auto* iconBox = new LogoMark(logo);
    logoLayout->addWidget(iconBox, 0, Qt::AlignCenter);

    auto* logoLabel = new QLabel(QStringLiteral("Quillmont " QUILLMONT_VERSION), logo);
    logoLabel->setObjectName(QStringLiteral("logoLabel"));
    logoLabel->setAlignment(Qt::AlignCenter);
    setTextLook(logoLabel, 20, QFont::Bold, QColor(QLatin1String(Palette::InverseText)));
    logoLayout->addWidget(logoLabel);
    layout->addWidget(logo);

    auto* separator = new QFrame(m_navWidget);
    separator->setObjectName(QStringLiteral("navSeparator"));
    separator->setFrameShape(QFrame::HLine);
    separator->setStyleSheet(
        QStringLiteral("background-color: %1; max-height: 1px; border: none;").arg(QLatin1String(Palette::NavSeparator)));
    layout->addWidget(separator);
    layout->addSpacing(10);

    for (int id = 0; id < PageCount; ++id) {
        auto* button = new NavButton(navText(id), QLatin1String(kNavEntries[id].icon), m_navWidget);
        layout->addWidget(button);
        m_navButtons.append(button);
    }
    layout->addStretch();

    // Appended after the page buttons, which gives it index PageCount. switchToPage relies on its
    // being last when it leaves it out.
    auto* settings = new NavButton(navText(PageCount), QLatin1String(kNavEntries[PageCount].icon), m_navWidget);
    settings->setProperty("isSettings", true);
    settings->setContentCentered(true);
    layout->addWidget(settings);
    m_navButtons.append(settings);
    return m_navWidget;
}

// Makes a page without storing it or adding it to the stack; the callers do that. Needs
// m_pageStack as parent, and gives null for an id that is not a page.
QWidget* MainWindow::makePage(int pageId)
{
    switch (pageId) {
    case DashboardPageId: return new DashboardPage(m_pageStack);
    case JunkPageId: return new JunkPage(m_pageStack);
    case BrowserPageId: return new BrowserPage(m_pageStack);
    case RegistryPageId: return new RegistryPage(m_pageStack);
    case StartupPageId: return new StartupPage(m_pageStack);
    case LargeFilePageId: return new LargeFilePage(m_pageStack);
    default: return nullptr;
    }
}

// Returns the page, making it on first request, or null when the id is out of range. PageCount
// itself, the settings button's index, is out of range too.
QWidget* MainWindow::page(int pageId)
{
    if (pageId < 0 || pageId >= PageCount)
        return nullptr;
    if (!m_pages[pageId]) {
        QWidget* made = makePage(pageId);
        QWidget* placeholder = m_pageStack->widget(pageId);
        // Inserting first pushes the placeholder to pageId + 1, and removing it brings the later
        // pages back to their own indexes. For page 2, the new widget takes 2, the placeholder
        // moves to 3, and page 3 goes to 4 and back.
        m_pageStack->insertWidget(pageId, made);
        m_pageStack->removeWidget(placeholder);
        // removeWidget only takes the widget out of the stack; it does not delete it.
        delete placeholder;
        m_pages[pageId] = made;
    }
    return m_pages[pageId];
}

// Unlike page(), this asks without making anything.
bool MainWindow::hasPage(int pageId) const
{
    return pageId >= 0 && pageId < PageCount && m_pages[pageId];
}

void MainWindow::makeAllPages()
{
    for (int id = 0; id < PageCount; ++id)
        page(id);
}

// Makes the first missing page and then queues itself again, so the chain ends on the turn that
// finds none missing. Pages that a click made in the meantime are passed over.
void MainWindow::makeNextPageLater()
{
    // One page per turn of the event loop, so input in between is not held up.
    QTimer::singleShot(0, this, [this] {
        for (int id = 0; id < PageCount; ++id) {
            if (!m_pages[id]) {
                page(id);
                makeNextPageLater();
                return;
            }
        }
    });
}

// Work put off until the window is visible. It can be called by the timer from paintEvent and by
// the one from showEvent, and the flag lets just the first call through.
void MainWindow::onFirstFrame()
{
    if (m_firstFrameShown)
        return;
    m_firstFrameShown = true;
    setWindowIcon(QIcon(QLatin1String(kAppIcon)));
    // An early close may have made the icon already, through trayIcon().
    if (!m_trayIcon)
        createTray();
    makeNextPageLater();
    Q_EMIT firstFrameShown();
}

// Has to run before createTray, which uses both the tool tip and the menu made here. The window
// owns the menu, as a tray icon does not take ownership of it.
void MainWindow::createTrayMenu()
{
    m_trayToolTip = tr("Quillmont - PC Cleaning Tool");
    m_trayMenu = new QMenu(this);
    QAction* show = m_trayMenu->addAction(tr("Show Main Window"));
    m_trayMenu->addSeparator();
    QAction* exit = m_trayMenu->addAction(tr("Exit"));
    connect(show, &QAction::triggered, this, &MainWindow::onTrayShowWindow);
    connect(exit, &QAction::triggered, this, &MainWindow::onTrayExit);
}

void MainWindow::createTray()
{
    m_trayIcon = new QSystemTrayIcon(this);
    m_trayIcon->setIcon(QIcon(QLatin1String(kAppIcon)));
    m_trayIcon->setToolTip(m_trayToolTip);
    m_trayIcon->setContextMenu(m_trayMenu);
    connect(m_trayIcon, &QSystemTrayIcon::activated, this, &MainWindow::onTrayIconActivated);
    // A window closed for good leaves no icon behind.
    if (!m_closed)
        m_trayIcon->show();
}

// Makes the icon if the first frame has not done so yet, so callers get a valid pointer at any
// time after construction.
QSystemTrayIcon* MainWindow::trayIcon()
{
    if (!m_trayIcon)
        createTray();
    return m_trayIcon;
}

void MainWindow::loadStyleSheet()
{
    setStyleSheet(Palette::styleSheet());
}

void MainWindow::switchToPage(int pageId)
{
    // Makes the page if needed, so a placeholder is never the one shown. An invalid id leaves
    // buttons and stack as they were.
    if (!page(pageId))
        return;
    // Stops before the last button, settings, which opens a dialog and has no page to mark.
    for (int i = 0; i < m_navButtons.size() - 1; ++i)
        m_navButtons.at(i)->setChecked(i == pageId);
    m_pageStack->setCurrentIndex(pageId);
    // Ticks changed on a cleaning page move the gauge's arc.
    DashboardPage* dashboard = dashboardPage();
    // Refreshes only when results are on show and the scan button is enabled, so a dashboard still
    // at work is left alone.
    if (pageId == DashboardPageId && dashboard->showsResults() && dashboard->scanButton()->isEnabled())
        checkDashboardScanComplete();
}

int MainWindow::currentPage() const
{
    return m_pageStack->currentIndex();
}

void MainWindow::onNavButtonClicked(int index)
{
    if (index == PageCount)
        onSettingsClicked();
    else
        switchToPage(index);
}

void MainWindow::onMinimizeClicked()
{
    showMinimized();
}

void MainWindow::onMaximizeClicked()
{
    if (!isMaximized()) {
        showMaximized();
        m_titleBar->setMaximized(true);
    } else {
        showNormal();
        m_titleBar->setMaximized(false);
    }
}

void MainWindow::onCloseClicked()
{
    close();
}

void MainWindow::onSettingsClicked()
{
    // Made at the first click and kept for later ones, so the same dialog object is shown again.
    if (!m_settingsDialog)
        m_settingsDialog = new SettingsDialog(this);
    m_settingsDialog->exec();
}

void MainWindow::onAboutClicked()
{
    QMessageBox box(this);
    box.setWindowTitle(tr("About Quillmont"));
    box.setTextFormat(Qt::RichText);
    box.setText(tr("<h3>Quillmont - PC Cleaning Tool</h3><p>Version %1</p><p>Clean your PC with one click!<br>Remove junk files, browser data, and registry issues.</p>")
                    .arg(QStringLiteral(QUILLMONT_VERSION)));
    const QString iconPath = QLatin1String(kAppIcon);
    if (QFile::exists(iconPath))
        box.setIconPixmap(QPixmap(iconPath).scaled(64, 64, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    // The colours must come in the order of kAboutStyle's markers %1 to %5.
    box.setStyleSheet(QString::fromUtf8(kAboutStyle)
                          .arg(QLatin1String(Palette::Card), QLatin1String(Palette::MessageBoxText),
                               QLatin1String(Palette::Primary), QLatin1String(Palette::InverseText),
                               QLatin1String(Palette::PrimaryDark)));
    box.exec();
}

void MainWindow::onHelpClicked()
{
    LinkManager::instance()->openLink(QStringLiteral("support"), QStringLiteral("help"), this);
}

void MainWindow::onSupportClicked()
{
    LinkManager::instance()->openLink(QStringLiteral("support"), QStringLiteral("contact"), this);
}

// The cast holds because this slot is filled from makePage(DashboardPageId) alone. The pointer is
// null until buildUi has run.
DashboardPage* MainWindow::dashboardPage() const
{
    return static_cast<DashboardPage*>(m_pages[DashboardPageId]);
}

// Starts a scan on each engine at once and merges their progress into one figure. The handlers
// stay connected afterwards, so a later scan started from a page also ends in
// checkDashboardScanComplete.
void MainWindow::onDashboardScanRequested()
{
    makeAllPages();
    DashboardPage* dashboard = dashboardPage();
    dashboard->setScanning(true);
    m_dashboardScanErrors.clear();
    m_junkPercent = 0;
    m_browserPercent = 0;
    m_registryPercent = 0;

    const auto engines = dashboardEngines();
    // Paired with the engines by position, so dashboardEngines() has to keep the order junk,
    // browser, registry.
    int* const percents[] = {&m_junkPercent, &m_browserPercent, &m_registryPercent};
    for (int i = 0; i < int(engines.size()); ++i) {
        CleanEngine* engine = engines[i];
        int* percent = percents[i];
        // A missing engine counts as done; otherwise the average could not reach 100.
        if (!engine) {
            *percent = 100;
            continue;
        }
        // Repeated requests must never stack handlers.
        disconnect(engine, &CleanEngine::scanProgress, this, nullptr);
        disconnect(engine, &CleanEngine::scanFinished, this, nullptr);
        disconnect(engine, &CleanEngine::errorOccurred, this, nullptr);
        connect(engine, &CleanEngine::scanProgress, this,
                [this, percent](int current, int total, const QString& currentPath) {
                    *percent = total >= 1 ? int(qint64(current) * 100 / total) : 0;
                    // The mean of the three: 100, 50 and 0 show as 50.
                    dashboardPage()->setScanProgress((m_junkPercent + m_browserPercent + m_registryPercent) / 3,
                                                     currentPath);
                });
        connect(engine, &CleanEngine::scanFinished, this, [this, percent] {
            *percent = 100;
            checkDashboardScanComplete();
        });
        // Only while this scan runs: a clean's error is the clean's to report.
        connect(engine, &CleanEngine::errorOccurred, this, [this, engine, percent](const QString& error) {
            // An error that leaves the engine in another state than Error does not end its scan
            // and is passed over. 100 doubles as the mark for done, so a second error from the
            // same engine adds no second line.
            if (*percent == 100 || m_cleanAll->isRunning() || engine->state() != CleanEngine::Error)
                return;
            *percent = 100;
            m_dashboardScanErrors << error;
            checkDashboardScanComplete();
        });
        engine->startScan();
    }
}

// Called at each engine's end, and by switchToPage to refresh the figures. It goes on only when
// each engine present is in state Finished or Error, so of several ends the last one shows the
// results.
void MainWindow::checkDashboardScanComplete()
{
    // A page's scan that ends while "Clean All" runs must not hand the
    // dashboard back its buttons.
    if (m_cleanAll->isRunning())
        return;
    const auto engines = dashboardEngines();
    for (const CleanEngine* engine : engines)
        if (engine && engine->state() != CleanEngine::Finished && engine->state() != CleanEngine::Error)
            return;
    dashboardPage()->setScanning(false);
    dashboardPage()->setResults(m_cleanAll->figures());
    if (m_dashboardScanErrors.isEmpty())
        return;
    auto* box = new QMessageBox(QMessageBox::Warning, tr("Scan"), m_dashboardScanErrors.join(QLatin1Char('\n')),
                                QMessageBox::Ok, this);
    // The box has its own copy of the text. Emptying the list keeps the next call from showing the
    // same errors again.
    m_dashboardScanErrors.clear();
    box->setAttribute(Qt::WA_DeleteOnClose);
    // Not exec(): this runs inside an engine's signal.
    box->open();
}

void MainWindow::onDashboardNavigate(int pageId)
{
    switchToPage(pageId);
}

void MainWindow::onDashboardCleanRequested()
{
    // The runner works across the cleaning pages, so they are made before it starts.
    makeAllPages();
    m_cleanAll->start();
}

void MainWindow::onTrayIconActivated(QSystemTrayIcon::ActivationReason reason)
{
    // Trigger is a single click. Other reasons, such as the right click that opens the menu, must
    // not bring the window up.
    if (reason == QSystemTrayIcon::DoubleClick || reason == QSystemTrayIcon::Trigger)
        restoreWindow();
}

void MainWindow::onTrayShowWindow()
{
    restoreWindow();
}

void MainWindow::restoreWindow()
{
    show();
    raise();
    activateWindow();
    // show() on a window that was minimized when hidden leaves it minimized, so that state is
    // cleared separately.
    if (isMinimized())
        showNormal();
}

void MainWindow::onTrayExit()
{
    // Has to come before quit(), which in Qt 6 first asks the windows to close and gives up if one
    // refuses. With the icon hidden, closeEvent finds no visible tray icon and accepts; otherwise
    // the minimize setting would turn the exit into a hide.
    if (m_trayIcon)
        m_trayIcon->hide();
    QApplication::quit();
}

void MainWindow::onLanguageChanged(const QString& language)
{
    qDebug().noquote() << "[MainWindow] 语言已切换为:" << language;
}

bool MainWindow::inDragArea(const QPoint& pos) const
{
    // Both areas are nested inside the container, so their corners are mapped to window
    // coordinates before comparing. The casts give the list a single element type.
    for (const QWidget* area : {static_cast<const QWidget*>(m_navWidget), static_cast<const QWidget*>(m_titleBar)}) {
        if (QRect(area->mapTo(this, QPoint(0, 0)), area->size()).contains(pos))
            return true;
    }
    return false;
}

void MainWindow::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && inDragArea(event->position().toPoint())) {
        m_dragging = true;
        // The distance from the window's corner to the pointer, kept through the drag. Pressed at
        // (500, 300) with the window at (400, 280), it is (100, 20); a move to (520, 310) then
        // puts the window at (420, 290).
        m_dragOffset = event->globalPosition().toPoint() - frameGeometry().topLeft();
        event->accept();
    }
}

void MainWindow::mouseMoveEvent(QMouseEvent* event)
{
    // The button is checked as well, so a drag whose release never arrived here does not go on
    // with the next move.
    if (m_dragging && (event->buttons() & Qt::LeftButton)) {
        move(event->globalPosition().toPoint() - m_dragOffset);
        event->accept();
    }
}

void MainWindow::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_dragging = false;
}

void MainWindow::paintEvent(QPaintEvent*)
{
    const qreal dpr = devicePixelRatioF();
    // The tile is built on the first paint and again when the screen's ratio changes. The radius
    // is read at those moments only, so a style sheet replaced later would also need m_shadow
    // cleared.
    if (m_shadow.isNull() || m_shadow.devicePixelRatio() != dpr)
        m_shadow = shadowTile(containerRadius(styleSheet()), dpr);
    QPainter painter(this);
    drawShadow(painter, m_shadow, m_container->geometry());
    if (!m_painted) {
        m_painted = true;
        // Queued: runs once this frame is flushed to the screen.
        QTimer::singleShot(0, this, &MainWindow::onFirstFrame);
    }
}

void MainWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Shown again, the window may have a visible tray icon once more.
    m_closed = false;
    // A window shown minimized may not paint for a long time.
    if (!m_firstFrameShown)
        QTimer::singleShot(1000, this, &MainWindow::onFirstFrame);
}

// All three must hold, because hiding the window without a visible icon in a working tray would
// leave the user no way back to it. It depends on its arguments alone.
bool MainWindow::closesToTray(bool minimizeToTray, bool trayIconVisible, bool systemTrayAvailable)
{
    return minimizeToTray && trayIconVisible && systemTrayAvailable;
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    const bool minimizeToTray = SettingKeys::isOn(SettingKeys::MinimizeToTray);
    // Closed before its first frame, the window still goes to the tray.
    if (minimizeToTray)
        trayIcon();
    // m_trayIcon may still be null when the setting is off and no frame was shown, hence the check
    // before isVisible().
    if (closesToTray(minimizeToTray, m_trayIcon && m_trayIcon->isVisible(), QSystemTrayIcon::isSystemTrayAvailable())) {
        hide();
        m_trayIcon->showMessage(tr("Quillmont"), tr("Program minimized to system tray. Double-click the icon to restore."),
                                QSystemTrayIcon::Information, 2000);
        // Refusing the event keeps the window object alive, merely hidden, for restoreWindow to
        // show again.
        event->ignore();
        return;
    }
    if (m_trayIcon)
        m_trayIcon->hide();
    // A first-frame timer may still be pending; createTray reads this flag and then leaves the new
    // icon hidden.
    m_closed = true;
    event->accept();
}
