/*
 * Tests the title bar: its window buttons, its menu, and the choice of a language, which stores
 * the code, emits signals, shows a message and starts the program again. init() puts a recording
 * function in place of the real process starter, so a restart only adds an entry to m_starts, and
 * cleanup() takes it out again. The stored language and the installed translation outlive a single
 * test, so they are reset around each one. main() gives the application two more arguments than Qt
 * Test sees, which the restart test expects to be passed on.
 */
#include "gui/shell/titlebar.h"

#include "core/identity.h"
#include "core/language.h"

#include "gui/common/linkmanager.h"
#include "gui/shell/modalwatcher.h"
#include "gui/shell/winbutton.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QImage>
#include <QMenu>
#include <QSettings>
#include <QSignalSpy>

#include "support/testmain.h"

#include <vector>

namespace {
// The arguments after the program that this process was started with; a
// restart must hand exactly these to its successor.
QStringList s_extraArguments;

// One call of the process starter, kept so that a test can compare what a restart would have
// launched.
struct StartRecord
{
    QString program;
    QStringList arguments;
};

// Reads the settings directly instead of asking the title bar, so a test sees what was really
// stored. A missing key gives an empty string. Settings objects in one process share their values,
// so no sync is needed after a write.
QString storedLanguage()
{
    return QSettings(QStringLiteral("Tolvek"), QStringLiteral("Quillmont")).value(QStringLiteral("language")).toString();
}

void storeLanguage(const QString& code)
{
    QSettings native(QStringLiteral("Tolvek"), QStringLiteral("Quillmont"));
    // Removing the key is not the same as storing an empty text: only then is there truly nothing
    // stored.
    if (code.isEmpty())
        native.remove(QStringLiteral("language"));
    else
        native.setValue(QStringLiteral("language"), code);
}

// The menu, and with it the language entries, is made when first asked for.
QActionGroup* languageGroup(TitleBar& bar)
{
    bar.menu();
    // Searches the whole tree by type alone, so it relies on the language group being the first
    // action group found under the bar.
    return bar.findChild<QActionGroup*>();
}

// Looks an entry up by its code, since its text is the language's own name. The result is null for
// a code not in the menu, and most callers use it at once, so they must pass one that is.
QAction* languageEntry(TitleBar& bar, const QString& code)
{
    for (QAction* entry : languageGroup(bar)->actions())
        if (entry->data().toString() == code)
            return entry;
    return nullptr;
}

QImage paint(QWidget* widget)
{
    QImage image(widget->size(), QImage::Format_ARGB32);
    // A new image holds undefined pixels. Together with leaving out the window background in
    // render(), the fill makes alpha 0 mean that the widget painted nothing there.
    image.fill(Qt::transparent);
    widget->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}
} // namespace

class TestTitleBar : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void buttonsAndTooltips();
    void setMaximizedSwitchesGlyphAndTooltip();
    void winButtonPainting_data();
    void winButtonPainting();
    void menuEntriesEmit();
    void languageEntries();
    void checkedLanguageDoesNothing();
    void otherLanguageStoresEmitsAndRestarts();
    void failedRestartKeepsRunning();
    void languageInUseIsTicked_data();
    void languageInUseIsTicked();
    void unknownStoredLanguageChecksNothing();

private:
    // Filled by the starter that init() installs, in the order of the calls.
    QList<StartRecord> m_starts;
    // What the starter returns. A test sets it to false to play a failed start; init() sets it
    // back, as one object runs all the tests.
    bool m_startSucceeds = true;
};

// Qt Test calls this before each test function and each data row, so every row begins with nothing
// stored and no starts recorded.
void TestTitleBar::init()
{
    Identity::apply();
    storeLanguage(QString());
    m_starts.clear();
    m_startSucceeds = true;
    // The starter is set on the class, not on one bar, so it serves every bar a test creates.
    TitleBar::setProcessStarter([this](const QString& program, const QStringList& arguments) {
        m_starts.append({program, arguments});
        return m_startSucceeds;
    });
}

void TestTitleBar::cleanup()
{
    // Drops the function that holds this object's address.
    TitleBar::setProcessStarter({});
    // Back to an English run with nothing stored.
    storeLanguage(QString());
    Language::installTranslation(QStringLiteral("en_US"));
}

void TestTitleBar::buttonsAndTooltips()
{
    TitleBar bar(nullptr);
    QCOMPARE(bar.objectName(), QStringLiteral("titleBar"));
    QCOMPARE(bar.height(), 48);
    // The tooltips are the English texts, so the test needs English to be in force; cleanup()
    // leaves it that way after each test.
    const QList<QPair<WinButton*, QPair<int, QString>>> buttons = {
        {bar.menuButton(), {WinButton::Menu, "Menu"}},
        {bar.minimizeButton(), {WinButton::Minimize, "Minimize"}},
        {bar.maximizeButton(), {WinButton::Maximize, "Maximize"}},
        {bar.closeButton(), {WinButton::Close, "Close"}},
    };
    for (const auto& button : buttons) {
        QCOMPARE(button.first->type(), button.second.first);
        QCOMPARE(button.first->toolTip(), button.second.second);
        QCOMPARE(button.first->size(), QSize(46, 32));
    }

    QSignalSpy minimize(&bar, &TitleBar::minimizeClicked);
    QSignalSpy maximize(&bar, &TitleBar::maximizeClicked);
    QSignalSpy close(&bar, &TitleBar::closeClicked);
    bar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bar));
    QTest::mouseClick(bar.minimizeButton(), Qt::LeftButton);
    QTest::mouseClick(bar.closeButton(), Qt::LeftButton);
    QCOMPARE(minimize.count(), 1);
    // Spied on but not clicked: zero shows that neither of the two clicks ends up at the wrong
    // signal.
    QCOMPARE(maximize.count(), 0);
    QCOMPARE(close.count(), 1);
}

void TestTitleBar::setMaximizedSwitchesGlyphAndTooltip()
{
    TitleBar bar(nullptr);
    WinButton* button = bar.maximizeButton();
    // Kept as the reference: after the change and back, the button must paint the same image pixel
    // for pixel.
    const QImage square = paint(button);

    bar.setMaximized(true);
    QVERIFY(bar.isMaximized());
    QCOMPARE(button->type(), int(WinButton::Restore));
    QCOMPARE(button->toolTip(), QStringLiteral("Restore"));
    const QImage squares = paint(button);
    QVERIFY(squares != square);
    // The front square of the restore glyph is filled white; the maximise
    // square is only an outline.
    QCOMPARE(QColor(squares.pixel(22, 17)), QColor(Qt::white));
    // The pixel lies next to the centre of the 46 by 32 button, inside the outline, where the
    // transparent fill from paint() still shows.
    QCOMPARE(qAlpha(square.pixel(22, 17)), 0);

    bar.setMaximized(false);
    QCOMPARE(button->type(), int(WinButton::Maximize));
    QCOMPARE(button->toolTip(), QStringLiteral("Maximize"));
    QCOMPARE(paint(button), square);
}

void TestTitleBar::winButtonPainting_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("hovered");
    QTest::addColumn<QColor>("corner");
    QTest::addColumn<QColor>("glyph");
    // Fully transparent: the row expects the button to leave its background unpainted.
    const QColor none(0, 0, 0, 0);
    const QColor grey(QStringLiteral("#6B7280"));
    QTest::newRow("close hovered") << int(WinButton::Close) << true << QColor(QStringLiteral("#E81123")) << QColor(Qt::white);
    QTest::newRow("close") << int(WinButton::Close) << false << none << grey;
    // Alpha 13 of 255 is black at about 5 percent.
    QTest::newRow("minimize hovered") << int(WinButton::Minimize) << true << QColor(0, 0, 0, 13) << grey;
    QTest::newRow("menu") << int(WinButton::Menu) << false << none << grey;
}

void TestTitleBar::winButtonPainting()
{
    QFETCH(int, type);
    QFETCH(bool, hovered);
    QFETCH(QColor, corner);
    QFETCH(QColor, glyph);
    WinButton button(type);
    // Stands in for a real pointer: underMouse() reads this attribute, so no mouse event is
    // needed.
    button.setAttribute(Qt::WA_UnderMouse, hovered);
    const QImage image = paint(&button);
    QCOMPARE(image.size(), QSize(46, 32));
    const QColor cornerPixel = QColor::fromRgba(image.pixel(0, 0));
    QCOMPARE(cornerPixel.alpha(), corner.alpha());
    // The colour is compared only for an opaque fill; in a fully transparent pixel it means
    // nothing.
    if (corner.alpha() == 255)
        QCOMPARE(cornerPixel.rgb(), corner.rgb());

    // The glyph: the most opaque pixel that differs from the background
    // carries the pen colour.
    QColor strongest;
    int best = -1;
    // The 16 by 16 square in the middle: (46 - 16) / 2 is 15 and (32 - 16) / 2 is 8.
    for (int y = 8; y < 24; ++y) {
        for (int x = 15; x < 31; ++x) {
            const QColor pixel = QColor::fromRgba(image.pixel(x, y));
            if (pixel.rgba() == cornerPixel.rgba())
                continue;
            // On a hover fill the glyph stands out by lightness, on a transparent background by
            // opacity. On the red close button the fill has a lightness of about 124 and white has
            // 255, so a full stroke scores about 130.
            const int strength = hovered ? qAbs(pixel.lightness() - cornerPixel.lightness()) : pixel.alpha();
            if (strength > best) {
                best = strength;
                strongest = pixel;
            }
        }
    }
    // Fails if nothing was drawn in the square. For the faint hover fill this is the only check of
    // the glyph.
    QVERIFY(best > 0);
    // Without hover each channel must be less than 40 off: for a pen red of 107, from 68 to 146.
    // On the red fill, green is 17 and the pen 255, 238 apart, so the strongest pixel may be at
    // most 119 from white, a green of 136 or more.
    if (!hovered) {
        QVERIFY2(qAbs(strongest.red() - glyph.red()) < 40 && qAbs(strongest.green() - glyph.green()) < 40
                     && qAbs(strongest.blue() - glyph.blue()) < 40,
                 qPrintable(strongest.name()));
    } else if (corner.alpha() == 255) {
        // Thin antialiased strokes on an opaque fill: at least halfway from
        // the fill to the pen colour in every channel.
        QVERIFY2(qAbs(strongest.red() - glyph.red()) <= qAbs(corner.red() - glyph.red()) / 2
                     && qAbs(strongest.green() - glyph.green()) <= qAbs(corner.green() - glyph.green()) / 2
                     && qAbs(strongest.blue() - glyph.blue()) <= qAbs(corner.blue() - glyph.blue()) / 2,
                 qPrintable(strongest.name()));
    }
}

void TestTitleBar::menuEntriesEmit()
{
    TitleBar bar(nullptr);
    QSignalSpy about(&bar, &TitleBar::aboutClicked);
    QSignalSpy help(&bar, &TitleBar::helpClicked);
    QSignalSpy support(&bar, &TitleBar::supportClicked);

    // Separators are actions too, so they count towards the six and take up positions 1 and 3.
    const QList<QAction*> entries = bar.menu()->actions();
    QCOMPARE(entries.size(), 6);
    QCOMPARE(entries.at(0)->text(), QStringLiteral("ℹ️  About"));
    QVERIFY(entries.at(1)->isSeparator());
    QCOMPARE(entries.at(2)->text(), QStringLiteral("🌐  Language"));
    QVERIFY(entries.at(2)->menu());
    QCOMPARE(entries.at(2)->menu()->styleSheet(), bar.menu()->styleSheet());
    QVERIFY(bar.menu()->styleSheet().contains(QStringLiteral("min-width: 180px;")));
    QVERIFY(entries.at(3)->isSeparator());
    QCOMPARE(entries.at(4)->text(), QStringLiteral("❓  Help"));
    QCOMPARE(entries.at(5)->text(), QStringLiteral("💬  Support"));

    // trigger() fires the action without opening the menu. Help is triggered twice, so that its
    // count differs from the others and shows one signal for each trigger.
    entries.at(0)->trigger();
    entries.at(4)->trigger();
    entries.at(4)->trigger();
    entries.at(5)->trigger();
    QCOMPARE(about.count(), 1);
    QCOMPARE(help.count(), 2);
    QCOMPARE(support.count(), 1);
}

void TestTitleBar::languageEntries()
{
    // The stored language differs from the installed one on purpose: the tick must follow the
    // stored one.
    storeLanguage(QStringLiteral("ja"));
    Language::installTranslation(QStringLiteral("en_US"));
    TitleBar bar(nullptr);
    const QList<QAction*> entries = languageGroup(bar)->actions();
    QStringList codes;
    QStringList checked;
    for (QAction* entry : entries) {
        codes << entry->data().toString();
        if (entry->isChecked())
            checked << entry->data().toString();
    }
    // The order is compared as well, so position 3 below is sure to be Japanese.
    QCOMPARE(codes, QStringList({"en", "fr", "de", "ja", "es", "ko", "nl", "pt", "it"}));
    QCOMPARE(checked, QStringList{"ja"});
    QCOMPARE(entries.at(3)->text(), QStringLiteral("日本語"));
    // No flag emoji: regional indicator letters read "JP" on Windows.
    for (QAction* entry : entries)
        for (const char32_t code : entry->text().toUcs4())
            QVERIFY2(code < 0x1F1E6 || code > 0x1F1FF, qPrintable(entry->text()));
    // An exclusive group unticks the old entry when another is chosen.
    QVERIFY(languageGroup(bar)->isExclusive());
}

void TestTitleBar::checkedLanguageDoesNothing()
{
    // Nothing stored: the language detected for this run, English here.
    Language::installTranslation(QStringLiteral("en_US"));
    TitleBar bar(nullptr);
    QSignalSpy changed(&bar, &TitleBar::languageChanged);
    ModalWatcher watcher;
    QAction* english = languageEntry(bar, QStringLiteral("en"));
    QVERIFY(english->isChecked());
    english->trigger();
    // Leaves time for a message or restart that comes late through the event loop, before the
    // checks below rule them out.
    QTest::qWait(50);
    QCOMPARE(changed.count(), 0);
    QVERIFY(watcher.seen().isEmpty());
    QVERIFY(m_starts.isEmpty());
    QVERIFY(storedLanguage().isEmpty());
}

void TestTitleBar::otherLanguageStoresEmitsAndRestarts()
{
    // The bar gets a parent here so that the test can check which window the message belongs to.
    // The window owns the bar and deletes it.
    QWidget window;
    auto* bar = new TitleBar(&window);
    QSignalSpy changed(bar, &TitleBar::languageChanged);
    QSignalSpy linksChanged(LinkManager::instance(), &LinkManager::languageChanged);
    // The link manager is shared by all tests and may hold German already, in which case no signal
    // is due. This has to be read before the choice is made.
    const bool linksWereOther = LinkManager::instance()->currentLanguage() != QLatin1String("de");
    QString storedWhenAsked;
    // Runs while the message is open, inside the trigger() call below, and so catches the state at
    // that moment: the language already stored, the restart not yet begun. It also has to answer
    // the message itself, so that trigger() can return.
    ModalWatcher watcher([&](QWidget* modal) {
        storedWhenAsked = storedLanguage();
        // No restart before the user has read the message.
        QVERIFY(m_starts.isEmpty());
        ModalWatcher::answer(modal);
    });

    languageEntry(*bar, QStringLiteral("de"))->trigger();

    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.first().first().toString(), QStringLiteral("de"));
    QCOMPARE(linksChanged.count(), linksWereOther ? 1 : 0);
    QCOMPARE(LinkManager::instance()->currentLanguage(), QStringLiteral("de"));
    QCOMPARE(storedLanguage(), QStringLiteral("de"));
    QCOMPARE(storedWhenAsked, QStringLiteral("de"));
    QCOMPARE(bar->currentLanguage(), QStringLiteral("de"));

    QCOMPARE(watcher.seen().size(), 1);
    QCOMPARE(watcher.seen().first().title, QStringLiteral("Language Changed"));
    QCOMPARE(watcher.seen().first().text, QStringLiteral("Language has been changed.\n\nThe application will restart now."));
    QCOMPARE(watcher.seen().first().parent.data(), static_cast<QWidget*>(&window));

    QCOMPARE(m_starts.size(), 1);
    QCOMPARE(m_starts.first().program, QCoreApplication::applicationFilePath());
    // The program's own name is not among the arguments. One of them contains a space and must
    // arrive in one piece.
    QCOMPARE(m_starts.first().arguments, s_extraArguments);

    // Choosing it again is no change any more.
    languageEntry(*bar, QStringLiteral("de"))->trigger();
    QCOMPARE(changed.count(), 1);
    QCOMPARE(m_starts.size(), 1);
}

void TestTitleBar::failedRestartKeepsRunning()
{
    m_startSucceeds = false;
    TitleBar bar(nullptr);
    ModalWatcher watcher;
    languageEntry(bar, QStringLiteral("fr"))->trigger();
    // The start is tried once and not repeated.
    QCOMPARE(m_starts.size(), 1);
    // The user learns that the restart did not happen.
    QCOMPARE(watcher.seen().size(), 2);
    // The choice stays stored although the restart failed.
    QCOMPARE(storedLanguage(), QStringLiteral("fr"));
}

void TestTitleBar::languageInUseIsTicked_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("systemLocale");
    QTest::addColumn<QString>("ticked");
    QTest::addColumn<QString>("chosen");
    QTest::newRow("detected German, English chosen") << QString() << "de_DE" << "de" << "en";
    QTest::newRow("detected Korean, French chosen") << QString() << "ko_KR" << "ko" << "fr";
    QTest::newRow("detected English, Dutch chosen") << QString() << "en_GB" << "en" << "nl";
    // The one row in which stored and system language disagree: the stored one wins.
    QTest::newRow("stored Italian on a Spanish system, English chosen") << "it" << "es_ES" << "it" << "en";
}

// Stored or detected at start-up, the language in use is the ticked one,
// and any other, English included, is a change: stored, then a restart.
void TestTitleBar::languageInUseIsTicked()
{
    QFETCH(QString, stored);
    QFETCH(QString, systemLocale);
    QFETCH(QString, ticked);
    QFETCH(QString, chosen);
    storeLanguage(stored);
    Language::installTranslation(systemLocale);
    TitleBar bar(nullptr);
    QStringList checked;
    for (QAction* entry : languageGroup(bar)->actions())
        if (entry->isChecked())
            checked << entry->data().toString();
    // Comparing the whole list also finds a missing or a second tick.
    QCOMPARE(checked, QStringList{ticked});
    QCOMPARE(bar.currentLanguage(), ticked);
    // Nothing detected is ever stored by itself.
    QCOMPARE(storedLanguage(), stored);

    ModalWatcher watcher;
    languageEntry(bar, chosen)->trigger();
    QCOMPARE(storedLanguage(), chosen);
    QCOMPARE(m_starts.size(), 1);
}

void TestTitleBar::unknownStoredLanguageChecksNothing()
{
    // This code is not in the menu, so no entry is ticked even though English is installed.
    // Choosing English is then a change, with a restart, unlike in checkedLanguageDoesNothing().
    storeLanguage(QStringLiteral("zh_TW"));
    Language::installTranslation(QStringLiteral("en_US"));
    TitleBar bar(nullptr);
    for (QAction* entry : languageGroup(bar)->actions())
        QVERIFY(!entry->isChecked());
    ModalWatcher watcher;
    languageEntry(bar, QStringLiteral("en"))->trigger();
    QCOMPARE(m_starts.size(), 1);
    QCOMPARE(storedLanguage(), QStringLiteral("en"));
}

// Like QUILLMONT_WIDGET_TEST_MAIN, but the application object sees two
// extra arguments that Qt Test must not parse.
int main(int argc, char* argv[])
{
    QUILLMONT_TEST_REPORT_TO_STREAMS();
    TestSandbox sandbox;
    // Must come before the application object, which picks its platform when it is built. A
    // platform set from outside is kept.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Starts at 1 to leave out the program. The real arguments come first and the two extras last,
    // the same order as in appArgv.
    for (int i = 1; i < argc; ++i)
        s_extraArguments << QString::fromLocal8Bit(argv[i]);
    s_extraArguments << QStringLiteral("--first-extra") << QStringLiteral("second extra");
    // These own the characters that appArgv points to, and QApplication wants writable ones, so
    // both must live as long as the application.
    QByteArray first("--first-extra");
    QByteArray second("second extra");
    std::vector<char*> appArgv(argv, argv + argc);
    appArgv.push_back(first.data());
    appArgv.push_back(second.data());
    // The null pointer that ends an argument array. It is not counted: with argc 1, appArgc is 3
    // and the vector holds 4 pointers.
    appArgv.push_back(nullptr);
    // A variable and not an expression, because QApplication keeps a reference to the count and
    // may change it.
    int appArgc = argc + 2;
    QApplication app(appArgc, appArgv.data());
    TestTitleBar tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_titlebar.moc"
