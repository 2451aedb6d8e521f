/*
 * Lays out the title bar's buttons and its menu, and carries a change of language through to a
 * restart of the program. Window buttons and most menu entries are only passed on as signals, so
 * the owner acts on them. The language entries are handled here: the choice is stored, announced
 * by a signal, and put into effect by starting a new process and quitting this one. The menu is
 * built on first use, with the current language checked.
 */
#include "gui/shell/titlebar.h"

#include "core/language.h"
#include "gui/common/linkmanager.h"
#include "gui/common/palette.h"
#include "gui/shell/winbutton.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QSettings>
#include <QtDebug>

namespace {

// %1 fill, %2 lines, %3 text, %4 and %5 the highlighted entry.
const char* const kMenuStyle = R"(
        QMenu {
            background-color: %1;
            border: 1px solid %2;
            border-radius: 8px;
            padding: 8px 4px;
            min-width: 180px;
        }
        QMenu::item {
            padding: 10px 16px;
            border-radius: 6px;
            margin: 2px 4px;
            color: %3;
        }
        QMenu::item:selected {
            background-color: %4;
            color: %5;
        }
        QMenu::separator {
            height: 1px;
            background: %2;
            margin: 6px 8px;
        }
    )";

// The code is what gets stored and compared with the current language; the text is UTF-8 and only
// shown.
struct LanguageEntry
{
    const char* code;
    const char* text;
};

// Each language in its own words; no flag emoji, which Windows draws as two
// letters, and a language is not a country.
const LanguageEntry kLanguages[] = {
    {"en", "English"},
    {"fr", "Français"},
    {"de", "Deutsch"},
    {"ja", "日本語"},
    {"es", "Español"},
    {"ko", "한국어"},
    {"nl", "Nederlands"},
    {"pt", "Português"},
    {"it", "Italiano"},
};

// All five colours go into one arg() call, so their order must follow the numbers in the style
// text. %2 occurs twice there, for the border and the separator, and both places get the same
// colour.
QString menuStyle()
{
    return QString::fromUtf8(kMenuStyle)
        .arg(QLatin1String(Palette::Card), QLatin1String(Palette::MenuLine), QLatin1String(Palette::MenuText),
             QLatin1String(Palette::MenuHover), QLatin1String(Palette::MenuHoverText));
}

// One starter shared by all title bars, made on first use. It is empty until setProcessStarter
// fills it, and an empty one means QProcess is used.
TitleBar::ProcessStarter& processStarter()
{
    static TitleBar::ProcessStarter starter;
    return starter;
}

} // namespace

TitleBar::TitleBar(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("titleBar"));
    setFixedHeight(48);
    // A QWidget subclass paints its style-sheet background and border only with this.
    setAttribute(Qt::WA_StyledBackground);

    // What the interface shows, also when nothing is stored and the system
    // locale chose it.
    m_currentLanguage = Language::current();

    buildWidgets();
}

QMenu* TitleBar::menu()
{
    // Made when first opened: nothing of it shows before.
    if (!m_menu)
        buildMenu();
    return m_menu;
}

// Replaces how restart() launches the program, for every title bar in the process. Passing an
// empty function brings back the QProcess way.
void TitleBar::setProcessStarter(ProcessStarter starter)
{
    processStarter() = std::move(starter);
}

void TitleBar::buildWidgets()
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(16, 0, 1, 0);
    layout->setSpacing(0);

    m_titleIcon = new QLabel(this);
    m_titleIcon->setObjectName(QStringLiteral("titleIcon"));
    m_titleIcon->hide();
    m_titleLabel = new QLabel(this);
    m_titleLabel->setObjectName(QStringLiteral("titleLabel"));
    m_titleLabel->hide();
    layout->addWidget(m_titleIcon);
    layout->addWidget(m_titleLabel);
    // The stretch takes up the free width, which keeps the four buttons at the right edge whatever
    // the window's size.
    layout->addStretch();
    layout->addSpacing(8);

    m_menuButton = new WinButton(WinButton::Menu, this);
    m_menuButton->setToolTip(tr("Menu"));
    connect(m_menuButton, &QPushButton::clicked, this, &TitleBar::showMenu);

    m_minimizeButton = new WinButton(WinButton::Minimize, this);
    m_minimizeButton->setToolTip(tr("Minimize"));
    connect(m_minimizeButton, &QPushButton::clicked, this, &TitleBar::minimizeClicked);

    m_maximizeButton = new WinButton(WinButton::Maximize, this);
    m_maximizeButton->setToolTip(tr("Maximize"));
    connect(m_maximizeButton, &QPushButton::clicked, this, &TitleBar::maximizeClicked);

    m_closeButton = new WinButton(WinButton::Close, this);
    m_closeButton->setToolTip(tr("Close"));
    connect(m_closeButton, &QPushButton::clicked, this, &TitleBar::closeClicked);

    for (WinButton* button : {m_menuButton, m_minimizeButton, m_maximizeButton, m_closeButton})
        layout->addWidget(button);
}

// Called through menu(), which makes sure it runs once; a second run would build another menu and
// group. If the current language is not in the table, no entry is checked and each one can be
// chosen.
void TitleBar::buildMenu()
{
    m_menu = new QMenu(this);
    m_menu->setStyleSheet(menuStyle());

    QAction* about = m_menu->addAction(QStringLiteral("ℹ️  ") + tr("About"));
    connect(about, &QAction::triggered, this, &TitleBar::aboutClicked);
    m_menu->addSeparator();

    QMenu* languages = m_menu->addMenu(QStringLiteral("🌐  ") + tr("Language"));
    languages->setStyleSheet(menuStyle());
    m_menu->addSeparator();

    QAction* help = m_menu->addAction(QStringLiteral("❓  ") + tr("Help"));
    connect(help, &QAction::triggered, this, &TitleBar::helpClicked);
    QAction* support = m_menu->addAction(QStringLiteral("💬  ") + tr("Support"));
    connect(support, &QAction::triggered, this, &TitleBar::supportClicked);

    m_languageGroup = new QActionGroup(this);
    m_languageGroup->setExclusive(true);
    for (const LanguageEntry& language : kLanguages) {
        QAction* entry = languages->addAction(QString::fromUtf8(language.text));
        entry->setCheckable(true);
        entry->setData(QString::fromLatin1(language.code));
        m_languageGroup->addAction(entry);
        if (m_currentLanguage == QLatin1String(language.code))
            entry->setChecked(true);
        // Connected to triggered, which comes from a user's choice and not from setChecked, so
        // marking the current language above cannot start a restart.
        connect(entry, &QAction::triggered, this, [this, entry] { changeLanguage(entry); });
    }
}

void TitleBar::showMenu()
{
    // The menu opens with its corner at the button's lower left, as (0, height) is the point just
    // below the button in its own coordinates.
    menu()->exec(m_menuButton->mapToGlobal(QPoint(0, m_menuButton->height())));
}

// Changes only the button's look and tooltip. The window itself is resized by whoever handles
// maximizeClicked, who then has to report the new state here.
void TitleBar::setMaximized(bool maximized)
{
    m_maximized = maximized;
    m_maximizeButton->setType(maximized ? WinButton::Restore : WinButton::Maximize);
    m_maximizeButton->setToolTip(maximized ? tr("Restore") : tr("Maximize"));
}

void TitleBar::changeLanguage(QAction* entry)
{
    const QString code = entry->data().toString();
    // Choosing the checked entry again still triggers it, so without this test the program would
    // restart for nothing.
    if (code == m_currentLanguage)
        return;
    m_currentLanguage = code;
    {
        QSettings native(QStringLiteral("Tolvek"), QStringLiteral("Quillmont"));
        native.setValue(QStringLiteral("language"), code);
        // Written out now, because the new process is started while this one still runs and must
        // find the new language in the store.
        native.sync();
    }
    LinkManager::instance()->setLanguage(code);
    // Directly connected receivers run before the message appears, so they finish their work while
    // the program is still fully alive. The message offers only OK; closing it leads to the
    // restart either way.
    Q_EMIT languageChanged(code);

    QMessageBox::information(window(), tr("Language Changed"),
                             tr("Language has been changed.\n\nThe application will restart now."),
                             QMessageBox::Ok);
    restart();
}

void TitleBar::restart()
{
    const QString program = QCoreApplication::applicationFilePath();
    // The first argument is the program's own name and is passed separately. A start with "app
    // --tray" hands on just "--tray".
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    const ProcessStarter& starter = processStarter();
    const bool started = starter ? starter(program, arguments)
                                 : QProcess::startDetached(program, arguments, QString());
    if (!started) {
        // Quitting now would leave the user with no program at all.
        qWarning().noquote() << "[TitleBar] Restart failed:" << program;
        QMessageBox::warning(window(), tr("Language Changed"),
                             tr("The application could not be restarted.\n\nPlease start it again to use the new language."),
                             QMessageBox::Ok);
        // The program goes on running in the old language. The choice is already stored, so it
        // counts at the next start.
        return;
    }
    // Reached only once the new process has been started, so for a moment both run side by side.
    QCoreApplication::quit();
}
