#include "gui/pages/browsergroupwidget.h"

#include "core/registry.h"
#include "engine/scanresult.h"
#include "gui/common/palette.h"
#include "gui/common/svgicon.h"
#include "gui/pages/browsersubitem.h"
#include "gui/common/headerclicks.h"

#include <QCheckBox>
#include <QDir>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QStandardPaths>
#include <QVBoxLayout>

namespace {

// Both header styles need the same two placeholders, %1 for the normal background and %2 for
// hovering, because setExpanded fills whichever it picks with one pair of colours.
const char* const kHeaderFolded =
    "#browserGroupHeader { background: %1; border-radius: 12px; }#browserGroupHeader:hover { background: %2; }";
// The lower corners are square so that the header meets the unfolded content without a gap; the
// content rounds the card's lower corners instead.
const char* const kHeaderExpanded =
    "#browserGroupHeader { background: %1; border-top-left-radius: 12px; border-top-right-radius: 12px; "
    "border-bottom-left-radius: 0; border-bottom-right-radius: 0; }#browserGroupHeader:hover { background: %2; }";

// What the lookups need to know about one browser family.
struct Family
{
    const char* executable;    // registered program name
    const char* uninstallName; // text in the uninstall entry's display name
    // Starts with a slash and is joined to the install location as plain text.
    const char* relativeExe;   // program below the install location
    // Artwork that browserIcon falls back on when the program yields no usable icon.
    const char* icon;
};

// Families in the order a name is tested against them.
const Family* familyOf(const QString& name)
{
    // Static, so the pointers handed out stay valid after the return and callers must not delete
    // them.
    static const Family chrome{"chrome.exe", "Google Chrome", "/Application/chrome.exe", ":/icons/browser-chrome.svg"};
    static const Family edge{"msedge.exe", "Microsoft Edge", "/Application/msedge.exe", ":/icons/browser-edge.svg"};
    static const Family firefox{"firefox.exe", "Mozilla Firefox", "/firefox.exe", ":/icons/browser-firefox.svg"};
    static const Family brave{"brave.exe", "Brave", "/Application/brave.exe", ":/icons/browser-brave.svg"};
    static const Family opera{"opera.exe", "Opera", "/launcher.exe", ":/icons/browser-opera.svg"};
    const QString lower = name.toLower();
    auto has = [&](const char* word) { return lower.contains(QLatin1String(word)); };
    // One of the two words is enough and the first match wins. "Microsoft Edge" holds neither
    // "chrome" nor "google" and so reaches the second test, while a name with both "google" and
    // "edge" would count as Chrome.
    if (has("chrome") || has("google"))
        return &chrome;
    if (has("edge") || has("microsoft"))
        return &edge;
    if (has("firefox") || has("mozilla"))
        return &firefox;
    if (has("brave"))
        return &brave;
    if (has("opera"))
        return &opera;
    // Callers must expect null: the executable search then returns an empty path and the icon
    // lookup a null pixmap.
    return nullptr;
}

// False for a folder as well as for a missing path, so a stale registry entry fails here and the
// search moves on.
bool isFile(const QString& path)
{
    return !path.isEmpty() && QFileInfo(path).isFile();
}

// Lists candidate paths without testing whether they exist. findBrowserExecutable takes the first
// that does, so the order here is an order of preference.
QStringList fixedPlaces(const Family* family)
{
    const QString programFiles = qEnvironmentVariable("PROGRAMFILES");
    const QString programFilesX86 = qEnvironmentVariable("PROGRAMFILES(X86)");
    // On Windows this is the user's local application data folder, which covers installs made for
    // one user.
    const QString local = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    const QString home = QDir::homePath();
    struct Place { QString base; const char* rest; };
    QList<Place> places;
    const QString exe = QLatin1String(family->executable);
    if (exe == QLatin1String("chrome.exe")) {
        for (const QString& base : {programFiles, programFilesX86, local})
            places.append({base, "/Google/Chrome/Application/chrome.exe"});
    } else if (exe == QLatin1String("msedge.exe")) {
        for (const QString& base : {programFiles, programFilesX86})
            places.append({base, "/Microsoft/Edge/Application/msedge.exe"});
    } else if (exe == QLatin1String("firefox.exe")) {
        for (const QString& base : {programFiles, programFilesX86})
            places.append({base, "/Mozilla Firefox/firefox.exe"});
    } else if (exe == QLatin1String("brave.exe")) {
        for (const QString& base : {programFiles, programFilesX86, local})
            places.append({base, "/BraveSoftware/Brave-Browser/Application/brave.exe"});
    } else {
        // This branch takes whatever executable the tests above do not name, which is opera.exe
        // for the families defined here. A new family needs its own branch, or it would be looked
        // for in Opera's folders.
        places.append({programFiles, "/Opera/launcher.exe"});
        places.append({programFilesX86, "/Opera/launcher.exe"});
        places.append({home, "/AppData/Roaming/Opera Software/Opera Stable/opera.exe"});
        places.append({local, "/Programs/Opera/launcher.exe"});
    }
    QStringList paths;
    for (const Place& place : places) {
        // An unset variable must not turn the place into a path from the root.
        if (!place.base.isEmpty())
            paths.append(place.base + QLatin1String(place.rest));
    }
    return paths;
}

} // namespace

// Builds the card folded and without lines. The icon is looked up during construction, so for a
// known family this reads the registry and tests files on the calling thread.
BrowserGroupWidget::BrowserGroupWidget(const QString& displayName, QWidget* parent)
    : QWidget(parent)
    , m_displayName(displayName)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    m_header = new QWidget(this);
    // The style sheets select by this object name, which keeps the background and rounding off the
    // widgets inside the header.
    m_header->setObjectName(QStringLiteral("browserGroupHeader"));
    m_header->setCursor(Qt::PointingHandCursor);
    m_header->setAttribute(Qt::WA_StyledBackground, true);
    new HeaderClicks(m_header, [this] { onHeaderClicked(); });
    auto* headerLayout = new QHBoxLayout(m_header);
    headerLayout->setContentsMargins(16, 12, 24, 12);
    headerLayout->setSpacing(12);

    m_checkBox = new QCheckBox(m_header);
    m_checkBox->setStyleSheet(
        QStringLiteral("QCheckBox::indicator { width: 14px; height: 14px; }"
                       "QCheckBox::indicator:unchecked { border: 2px solid %1; border-radius: 4px; background: %2; }"
                       "QCheckBox::indicator:checked { border: 2px solid %3; border-radius: 4px; background: %3; "
                       "image: url(:/icons/check-white.svg); }"
                       "QCheckBox::indicator:indeterminate { border: 2px solid %3; border-radius: 4px; background: %3; "
                       "image: url(:/icons/minus-white.svg); }")
            .arg(QLatin1String(Palette::CheckBorder), QLatin1String(Palette::Card), QLatin1String(Palette::Primary)));
    // clicked, not toggled: a click on a partly ticked box does not toggle.
    connect(m_checkBox, &QCheckBox::clicked, this, &BrowserGroupWidget::onCheckBoxToggled);
    headerLayout->addWidget(m_checkBox);

    m_iconLabel = new QLabel(m_header);
    m_iconLabel->setFixedSize(32, 32);
    const QPixmap icon = browserIcon(m_displayName, 32);
    if (!icon.isNull()) {
        m_iconLabel->setPixmap(icon);
    } else {
        // Without an icon the first letter stands in, so a browser called "vivaldi" gets a "V" on
        // a coloured tile.
        m_iconLabel->setText(m_displayName.left(1).toUpper());
        m_iconLabel->setAlignment(Qt::AlignCenter);
        m_iconLabel->setStyleSheet(
            QStringLiteral("background: %1; border-radius: 8px; color: %2; font-size: 16px; font-weight: bold;")
                .arg(QLatin1String(Palette::Primary), QLatin1String(Palette::InverseText)));
    }
    headerLayout->addWidget(m_iconLabel);

    m_nameLabel = new QLabel(m_displayName, m_header);
    m_nameLabel->setStyleSheet(
        QStringLiteral("color: %1; font-size: 13px; font-weight: 600;").arg(QLatin1String(Palette::Text)));
    headerLayout->addWidget(m_nameLabel, 1);

    m_countBadge = new QLabel(m_header);
    m_countBadge->setStyleSheet(
        QStringLiteral("color: %1; font-size: 12px; background: %2; padding: 4px 10px; border-radius: 6px;")
            .arg(QLatin1String(Palette::TertiaryText), QLatin1String(Palette::LightFill)));
    headerLayout->addWidget(m_countBadge);

    m_sizeLabel = new QLabel(m_header);
    m_sizeLabel->setStyleSheet(
        QStringLiteral("color: %1; font-size: 15px; font-weight: 600;").arg(QLatin1String(Palette::Primary)));
    m_sizeLabel->setMinimumWidth(100);
    m_sizeLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    headerLayout->addWidget(m_sizeLabel);

    m_expandButton = new QPushButton(m_header);
    m_expandButton->setObjectName(QStringLiteral("expandBtn"));
    m_expandButton->setFixedSize(24, 24);
    m_expandButton->setCursor(Qt::PointingHandCursor);
    m_expandButton->setStyleSheet(QStringLiteral("QPushButton { border: none; background: transparent; }"));
    connect(m_expandButton, &QPushButton::clicked, this, &BrowserGroupWidget::onExpandClicked);
    headerLayout->addWidget(m_expandButton);
    layout->addWidget(m_header);

    m_content = new QWidget(this);
    m_content->setObjectName(QStringLiteral("browserGroupContent"));
    m_content->setAttribute(Qt::WA_StyledBackground, true);
    m_content->setStyleSheet(QStringLiteral("#browserGroupContent { background: %1; border-bottom-left-radius: 12px; "
                                            "border-bottom-right-radius: 12px; }")
                                 .arg(QLatin1String(Palette::Card)));
    m_contentLayout = new QVBoxLayout(m_content);
    m_contentLayout->setContentsMargins(0, 0, 0, 8);
    m_contentLayout->setSpacing(0);
    layout->addWidget(m_content);

    // Needed although m_expanded already starts false: this call hides the content and gives the
    // header its first style sheet.
    setExpanded(false);
    updateExpandIcon();
    updateSummary();
}

// Adding the widget to the layout makes it a child of m_content, so the line is deleted with the
// card. Its category is read at once and again on later updates, so it must be set beforehand and
// outlive the card.
void BrowserGroupWidget::addSubItem(BrowserSubItem* item)
{
    m_subItems.append(item);
    m_contentLayout->addWidget(item);
    connect(item, &BrowserSubItem::checkStateChanged, this, &BrowserGroupWidget::onSubItemCheckChanged);
    updateSummary();
    updateCheckState();
}

// The one place that changes m_expanded, which keeps the content's visibility, the chevron and the
// header's corners in step.
void BrowserGroupWidget::setExpanded(bool expanded)
{
    m_expanded = expanded;
    m_content->setVisible(expanded);
    updateExpandIcon();
    m_header->setStyleSheet(QLatin1String(expanded ? kHeaderExpanded : kHeaderFolded)
                                .arg(QLatin1String(Palette::Card), QLatin1String(Palette::SubtleFill)));
}

void BrowserGroupWidget::updateExpandIcon()
{
    m_expandButton->setIcon(expandArrow(m_expanded));
    m_expandButton->setIconSize(QSize(20, 20));
}

// The two figures cover different sets: the badge counts the items of ticked and unticked
// categories alike, the size adds up selected categories. With 40 items in a ticked cache and 5 in
// unticked cookies, the badge says 45 and the size is the cache's alone.
void BrowserGroupWidget::updateSummary()
{
    int count = 0;
    qint64 size = 0;
    for (BrowserSubItem* item : std::as_const(m_subItems)) {
        count += item->category()->items.size();
        if (item->category()->selected)
            size += item->category()->selectedSize();
    }
    m_countBadge->setText(tr("%n item(s)", "", count));

    m_countBadge->setVisible(count >= 1);
    m_sizeLabel->setText(formatSize(size));
}

// Derives the header's tick from the lines: 0 of 3 ticked gives unchecked, 3 of 3 checked, and 1
// or 2 of 3 partial.
void BrowserGroupWidget::updateCheckState()
{
    int checked = 0;
    for (BrowserSubItem* item : std::as_const(m_subItems))
        checked += item->checkBox()->isChecked() ? 1 : 0;
    Qt::CheckState state = Qt::PartiallyChecked;
    // Tested before the comparison with the line count, so a card without lines shows unchecked
    // although 0 equals 0.
    if (checked == 0)
        state = Qt::Unchecked;
    else if (checked == m_subItems.size())
        state = Qt::Checked;
    // The box's signals are held back because this change mirrors the lines and is not a choice by
    // the user.
    const QSignalBlocker blocker(m_checkBox);
    m_checkBox->setCheckState(state);
    m_shownState = state;
}

void BrowserGroupWidget::onHeaderClicked()
{
    setExpanded(!m_expanded);
}

void BrowserGroupWidget::onExpandClicked()
{
    setExpanded(!m_expanded);
}

// Qt has already moved the box to its next state when this runs, and a box that has shown the
// partial state steps through three states. The argument therefore says little about the user's
// intent, and the state shown before the click decides instead.
void BrowserGroupWidget::onCheckBoxToggled(bool checked)
{
    Q_UNUSED(checked);
    // Unchecked and partial both lead to ticking everything, and a full tick to clearing it: with
    // 2 of 5 lines ticked, a click ticks all 5 and the next click clears them.
    const bool choice = m_shownState != Qt::Checked;
    setAllChecked(choice);
    Q_EMIT checkStateChanged(choice);
}

void BrowserGroupWidget::setAllChecked(bool checked)
{
    for (BrowserSubItem* item : std::as_const(m_subItems)) {
        {
            // Blocked so that a card with many lines does not set off a header update and a signal
            // for each box.
            const QSignalBlocker blocker(item->checkBox());
            item->checkBox()->setChecked(checked);
        }
        // With the box's signals blocked, the category has to be given the choice by hand.
        item->category()->setSelected(checked);
        item->updateSize();
    }
    // Also overwrites the state Qt gave the box on a click and renews m_shownState for the next
    // one.
    updateCheckState();
    updateSummary();
}

// The header is brought up to date first, so a listener to the signal finds the card consistent.
void BrowserGroupWidget::onSubItemCheckChanged()
{
    updateCheckState();
    updateSummary();
    Q_EMIT subItemCheckChanged();
}


// Prefers the installed program's icon and moves on to the artwork if the file, the icon or the
// pixmap turns out empty.
QPixmap BrowserGroupWidget::browserIcon(const QString& name, int size)
{
    const QString exe = findBrowserExecutable(name);
    if (isFile(exe)) {
        const QIcon icon = QFileIconProvider().icon(QFileInfo(exe));
        if (!icon.isNull()) {
            const QPixmap pixmap = icon.pixmap(size, size, QIcon::Normal, QIcon::Off);
            if (!pixmap.isNull() && pixmap.width() > 0)
                return pixmap;
        }
    }
    const Family* family = familyOf(name);
    if (!family)
        return QPixmap();
    const QPixmap artwork(QLatin1String(family->icon));
    if (artwork.isNull())
        return QPixmap();
    // Fits the artwork into the square without distortion, so artwork that is not square comes out
    // smaller than size on one side.
    return artwork.scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

// Searches from the most direct source to the least: the registered program path, then the
// uninstall entries, then fixed folders. A hit counts only if the file exists, so leftovers of a
// removed browser do not end the search.
QString BrowserGroupWidget::findBrowserExecutable(const QString& name)
{
    if (name.isEmpty())
        return QString();
    const Family* family = familyOf(name);
    if (!family)
        return QString();
    const QString exeName = QLatin1String(family->executable);

    const QString appPaths = QStringLiteral("SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\") + exeName;
    for (RegistryHive hive : {RegistryHive::LocalMachine, RegistryHive::CurrentUser}) {
        // The empty value name asks for the key's default value, which in App Paths holds the
        // program's full path.
        const QString registered = Registry::readString(hive, appPaths, QString());
        if (isFile(registered))
            return registered;
    }

    const struct { RegistryHive hive; const char* path; } uninstallKeys[] = {
        {RegistryHive::LocalMachine, "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall"},
        {RegistryHive::LocalMachine, "SOFTWARE\\WOW6432Node\\Microsoft\\Windows\\CurrentVersion\\Uninstall"},
        {RegistryHive::CurrentUser, "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall"},
    };
    // The 32-bit view under WOW6432Node is listed separately because installers of 32-bit programs
    // register there on 64-bit Windows.
    for (const auto& key : uninstallKeys) {
        const QString base = QLatin1String(key.path);
        for (const QString& sub : Registry::backend().subKeys(key.hive, base)) {
            const QString entry = base + QLatin1Char('\\') + sub;
            const QString displayName = Registry::readString(key.hive, entry, QStringLiteral("DisplayName"));
            const QString location = Registry::readString(key.hive, entry, QStringLiteral("InstallLocation"));
            // The name is matched as a part of the text, so related products can pass as well; the
            // file tests below sort out those without the program.
            if (displayName.isEmpty() || location.isEmpty()
                || !displayName.contains(QLatin1String(family->uninstallName), Qt::CaseInsensitive))
                continue;
            const bool separated = location.endsWith(QLatin1Char('/')) || location.endsWith(QLatin1Char('\\'));
            // cleanPath folds the doubled slash: "C:/Opera" becomes "C:/Opera//launcher.exe" and
            // then "C:/Opera/launcher.exe".
            const QString candidate = QDir::cleanPath(location + (separated ? QString() : QStringLiteral("/"))
                                                      + QLatin1String(family->relativeExe));
            if (isFile(candidate))
                return candidate;
            // Some entries name the program's own folder. For "C:/Chrome/Application" the
            // candidate above would repeat "Application", while this finds chrome.exe directly
            // inside.
            const QDir folder(location);
            if (folder.exists() && isFile(folder.filePath(exeName)))
                return folder.filePath(exeName);
        }
    }

    for (const QString& place : fixedPlaces(family)) {
        if (isFile(place))
            return place;
    }
    return QString();
}
