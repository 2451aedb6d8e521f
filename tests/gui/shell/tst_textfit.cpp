/*
 * Shows dialogs and pages in nine languages and collects one line for each text that has less room
 * than it needs. A data-driven test opens a widget and passes it to cutsIn(), which walks the
 * visible labels, buttons, group boxes and combo boxes and hands each to the check for its kind.
 * The checks append to one string list, and the test fails at its end with the whole list, so a
 * single run reports all cuts of a language. Two orders matter: initTestCase() seeds the registry
 * before the application is initialised, and each row installs its language before it builds the
 * window.
 */
#include "gui/shell/mainwindow.h"

#include "app/application.h"
#include "cleaners/browser/browsercleaner.h"
#include "cleaners/junk/junkcleaner.h"
#include "cleaners/registry/registrybackup.h"
#include "cleaners/registry/registrycleaner.h"
#include "cleaners/ruletexts.h"
#include "core/identity.h"
#include "core/language.h"
#include "engine/scanresult.h"
#include "gui/common/elidedlabel.h"
#include "gui/dashboard/dashboardpage.h"
#include "gui/largefiles/filecardlist.h"
#include "gui/largefiles/largefilepage.h"
#include "gui/largefiles/scanprogressdialog.h"
#include "gui/pages/basepage.h"
#include "gui/pages/browsergroupwidget.h"
#include "gui/pages/browserpage.h"
#include "gui/pages/itemdetaildialog.h"
#include "gui/pages/progressdialog.h"
#include "gui/startup/startuppage.h"
#include "gui/registry/registrybackupdialog.h"
#include "gui/registry/restoredialog.h"
#include "gui/shell/aboutdialog.h"
#include "gui/shell/settingsdialog.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QTextDocument>

#include <iterator>

#include "support/registrydata.h"
#include "support/testmain.h"

// Every dialog and page, in every language, at the size the program gives
// it: no label, button or title may be cut or squeezed below its text.
class TestTextFit : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void dialogsFit_data();
    void dialogsFit();
    void pagesFit_data();
    void pagesFit();
    void resultsFit_data();
    void resultsFit();

private:
    static void addLanguages();
};

namespace {

// Returns the words a reader sees, without markup, so that a rich text label with tags but no
// words comes out blank and checkLabel() can skip it.
QString plain(const QString& text, Qt::TextFormat format)
{
    // AutoText is decided by mightBeRichText(), the same guess QLabel makes when it draws the
    // text.
    if (format == Qt::PlainText || (format == Qt::AutoText && !Qt::mightBeRichText(text)))
        return text;
    QTextDocument document;
    document.setHtml(text);
    return document.toPlainText();
}

// Names a widget by class, object name and text. The result becomes part of the line by which
// addNewCuts() recognises a cut it has met before, so it holds no screen position.
QString describe(const QWidget* widget, const QString& text)
{
    // simplified() turns line breaks into spaces, which keeps each cut on one line of the report.
    // A text of 41 characters is shown as its first 40 and three dots.
    QString shown = text.simplified();
    if (shown.size() > 40)
        shown = shown.left(40) + QStringLiteral("...");
    return QStringLiteral("%1 %2 \"%3\"")
        .arg(QString::fromLatin1(widget->metaObject()->className()), widget->objectName(), shown);
}

// The part of the widget its ancestors leave on screen. A scroll area's
// viewport may hide rows above and below, and so the scroll area and what
// holds it; sideways they clip like any other.
QRect visiblePart(const QWidget* widget)
{
    // Global coordinates let the rectangles of widgets at different depths be intersected
    // directly.
    QRect visible(widget->mapToGlobal(QPoint(0, 0)), widget->size());
    bool scrolled = false;
    // The walk ends at the window: a dialog has a parent widget too, but is not clipped by it.
    for (const QWidget* child = widget; child->parentWidget() && !child->isWindow(); child = child->parentWidget()) {
        const QWidget* parent = child->parentWidget();
        const QRect area(parent->mapToGlobal(QPoint(0, 0)), parent->size());
        // Scrolled content is a child of the viewport, and the viewport a child of the scroll
        // area. So the parent is a viewport exactly when its own parent is a scroll area that
        // names it as such.
        const auto* scroll = qobject_cast<const QAbstractScrollArea*>(parent->parentWidget());
        scrolled = scrolled || (scroll && scroll->viewport() == parent);
        // Once a viewport is passed the flag stays set for all outer ancestors, and only left and
        // right are clipped. A label 900 pixels down in a viewport 400 high keeps its full height,
        // but loses 20 of its width if it sticks out 20 to the right.
        if (scrolled)
            visible.setCoords(qMax(visible.left(), area.left()), visible.top(), qMin(visible.right(), area.right()),
                              visible.bottom());
        else
            visible &= area;
    }
    // Where an ancestor misses the widget altogether the width is zero, or negative on the
    // scrolled branch. Both compare as too small in checkBounds().
    return visible;
}

// Linux fonts round differently from Windows' by a pixel here and there.
constexpr int kSlack = 1;

// Finds the widget that is large enough for its text but clipped by something around it. With the
// slack of one, a widget 100 wide passes with 99 on screen and is reported with 98.
void checkBounds(const QWidget* widget, const QString& what, QStringList* cuts)
{
    const QRect visible = visiblePart(widget);
    if (visible.width() + kSlack < widget->width() || visible.height() + kSlack < widget->height())
        cuts->append(QStringLiteral("%1: %2x%3 of %4x%5 on screen")
                         .arg(what)
                         .arg(visible.width())
                         .arg(visible.height())
                         .arg(widget->width())
                         .arg(widget->height()));
}

// Uses one of three measures: the minimum hint for an elided label, the longest word and the
// wrapped height for a wrapping one, the full size hint for the rest.
void checkLabel(const QLabel* label, QStringList* cuts)
{
    // Cut on purpose, the full text in its tooltip, but never below the part
    // it must keep whole.
    if (qobject_cast<const ElidedLabel*>(label)) {
        // An elided label is judged by this width alone. The return below comes before
        // checkBounds(), so clipping by its ancestors is not looked at.
        const int kept = label->minimumSizeHint().width();
        if (label->width() + kSlack < kept)
            cuts->append(
                QStringLiteral("%1: keeps %2 wide, has %3").arg(describe(label, label->text())).arg(kept).arg(label->width()));
        return;
    }
    const QString text = plain(label->text(), label->textFormat());
    if (text.trimmed().isEmpty())
        return;
    // Described by its plain text, so the report shows the words rather than the markup.
    const QString what = describe(label, text);
    if (label->wordWrap()) {
        // The longest word must fit on a line and every line below the other.
        const int word = label->minimumSizeHint().width();
        // Asked for the width the label really has. A translation that wraps to three lines at
        // this width needs the height of three, even if the layout left room for two.
        const int height = label->heightForWidth(label->width());
        if (word > label->width() + kSlack || height > label->height() + kSlack)
            cuts->append(QStringLiteral("%1: needs %2 wide (longest word), %3 high; has %4x%5")
                             .arg(what)
                             .arg(word)
                             .arg(height)
                             .arg(label->width())
                             .arg(label->height()));
    } else {
        // Without wrapping, the size hint covers the whole text with its own line breaks, so both
        // directions can be compared directly.
        const QSize needed = label->sizeHint();
        if (needed.width() > label->width() + kSlack || needed.height() > label->height() + kSlack)
            cuts->append(QStringLiteral("%1: needs %2x%3, has %4x%5")
                             .arg(what)
                             .arg(needed.width())
                             .arg(needed.height())
                             .arg(label->width())
                             .arg(label->height()));
    }
    // The measures above look only at the label's own size. This adds the case where that size is
    // enough but a parent hides part of it.
    checkBounds(label, what, cuts);
}

// Compares the width with the style's hint. The height is only checked for clipping, against the
// button's own height. A button without text, such as one with just an icon, is skipped.
void checkButton(const QAbstractButton* button, QStringList* cuts)
{
    const QString text = button->text();
    if (text.trimmed().isEmpty())
        return;
    const QString what = describe(button, text);
    // The style's size for the text, icon and the style sheet's padding.
    const QSize needed = button->sizeHint();
    if (needed.width() > button->width() + kSlack)
        cuts->append(QStringLiteral("%1: needs %2 wide, has %3").arg(what).arg(needed.width()).arg(button->width()));
    checkBounds(button, what, cuts);
}

// The style's size for the longest choice, its arrow and padding.
void checkCombo(const QComboBox* combo, QStringList* cuts)
{
    if (combo->count() == 0)
        return;
    // The report names the choice now shown, though the width measured is that of the longest one.
    // The two may be different texts.
    const QString what = describe(combo, combo->currentText());
    const QSize needed = combo->sizeHint();
    if (needed.width() > combo->width() + kSlack)
        cuts->append(QStringLiteral("%1: needs %2 wide, has %3").arg(what).arg(needed.width()).arg(combo->width()));
}

// The title is painted by the group box and is no widget of its own, so the style is asked where
// it would put it. The option is filled by hand because QGroupBox keeps initStyleOption()
// protected.
void checkGroupTitle(const QGroupBox* group, QStringList* cuts)
{
    if (group->title().isEmpty())
        return;
    QStyleOptionGroupBox option;
    option.initFrom(group);
    option.text = group->title();
    option.subControls = QStyle::SC_GroupBoxLabel;
    option.lineWidth = 1;
    option.features = QStyleOptionFrame::None;
    option.textAlignment = group->alignment();
    const QRect title = group->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, group);
    // Only the left edge comes from the style, the width from the font. A title that starts at 12
    // and needs 190 ends at 202: a box 201 wide still passes with the slack, one of 200 is
    // reported.
    const int needed = group->fontMetrics().horizontalAdvance(group->title());
    const QString what = describe(group, group->title());
    if (title.left() + needed > group->width() + kSlack)
        cuts->append(QStringLiteral("%1: title needs %2 from %3, box is %4")
                         .arg(what)
                         .arg(needed)
                         .arg(title.left())
                         .arg(group->width()));
}

// Every visible text under root that is cut, one line each.
QStringList cutsIn(QWidget* root)
{
    // Delivers waiting layout and resize events first. Without this the checks could read the
    // geometry from before the last change of text.
    QCoreApplication::processEvents();
    QStringList cuts;
    // isVisibleTo() leaves out what is hidden itself or sits in a hidden panel. Such widgets may
    // not have been laid out yet, and their sizes would give false cuts.
    for (const QLabel* label : root->findChildren<QLabel*>())
        if (label->isVisibleTo(root))
            checkLabel(label, &cuts);
    for (const QAbstractButton* button : root->findChildren<QAbstractButton*>())
        if (button->isVisibleTo(root))
            checkButton(button, &cuts);
    for (const QGroupBox* group : root->findChildren<QGroupBox*>())
        if (group->isVisibleTo(root))
            checkGroupTitle(group, &cuts);
    for (const QComboBox* combo : root->findChildren<QComboBox*>())
        if (combo->isVisibleTo(root))
            checkCombo(combo, &cuts);
    return cuts;
}

// The cuts found not seen before, named after where they were seen.
void addNewCuts(const QStringList& found, const QString& where, QStringList* seen, QStringList* cuts)
{
    // The whole line is the key, sizes included, but not where it was seen. The same button cut on
    // two pages is reported once; if it has another width on the second page it is reported again.
    for (const QString& cut : found) {
        if (!seen->contains(cut)) {
            seen->append(cut);
            cuts->append(QStringLiteral("%1: %2").arg(where, cut));
        }
    }
}

// Uses show() and not exec(), so the test keeps control while the dialog is open. Callers may pass
// the same dialog several times and change its state in between.
QStringList shownCuts(QWidget* dialog, const QString& name)
{
    dialog->show();
    // A dialog that does not appear in time counts as a cut itself, so the row fails instead of
    // passing with nothing measured.
    if (!QTest::qWaitForWindowExposed(dialog))
        return {name + QStringLiteral(": never shown")};
    QStringList cuts = cutsIn(dialog);
    for (QString& cut : cuts)
        cut.prepend(name + QStringLiteral(": "));
    dialog->close();
    return cuts;
}

// One category per rule of the table, named as the engines name them, with
// one item and several in turn so that both plural forms show, and every
// risk level so that the badges show.
QList<CleanCategory> ruleCategories(RuleTexts::Table table, const QString& idPrefix, const QString& namePrefix)
{
    QList<CleanCategory> categories;
    const QList<RuleTexts::Entry> entries = RuleTexts::entries(table);
    for (int i = 0; i < entries.size(); ++i) {
        const RuleTexts::Entry& entry = entries.at(i);
        CleanCategory category(idPrefix + entry.id, namePrefix + RuleTexts::name(table, entry.id, entry.name));
        category.description = RuleTexts::description(table, entry.id, entry.description);
        // The level runs 0, 1, 2 and the item count 1, 3, so six rules in a row pair each level
        // with both counts: rule 0 has level 0 and one item, rule 3 has level 0 and three. Three
        // rules are the least that show all levels.
        category.riskLevel = i % 3;
        const int count = i % 2 == 0 ? 1 : 3;
        // Sizes are 1, 2 and 3 MiB, each plus 12345 bytes, so the first item has 1060921 bytes and
        // no size is a round number.
        for (int n = 0; n < count; ++n)
            category.items.append(CleanItem(QStringLiteral("%1_%2.tmp").arg(entry.id).arg(n),
                                            QStringLiteral("/fixture/%1/%1_%2.tmp").arg(entry.id).arg(n),
                                            (qint64(1) << 20) * (n + 1) + 12345));
        categories.append(category);
    }
    // Opens one category, so that item rows are measured as well as the category rows. first()
    // needs a table with at least one rule.
    categories.first().expanded = true;
    return categories;
}

// Two entries of each kind, so that the counts have two digits, the first
// one's program missing.
QList<StartupEntry> startupEntries()
{
    QList<StartupEntry> entries;
    const StartupSource sources[] = {StartupSource::UserRun,
                                     StartupSource::MachineRun,
                                     StartupSource::MachineRun32,
                                     StartupSource::UserStartupFolder,
                                     StartupSource::CommonStartupFolder,
                                     StartupSource::XdgAutostart,
                                     StartupSource::NoEntry};
    for (int i = 0; i < 2 * int(std::size(sources)); ++i) {
        // Seven sources give 14 entries. Integer division pairs them: 0 and 1 are UserRun, 12 and
        // 13 are NoEntry.
        const StartupSource source = sources[i / 2];
        StartupEntry entry;
        entry.source = source;
        // The size is read before the entry is appended, so it equals the loop index: Tool0 to
        // Tool13.
        entry.name = QStringLiteral("Tool%1").arg(entries.size());
        entry.displayName = entry.name;
        entry.exePath = QStringLiteral("/opt/tools/tool%1").arg(entries.size());
        entry.command = entry.exePath + QStringLiteral(" --background");
        // The list is empty only on the first turn, so Tool0 alone is marked as missing. This
        // relies on the append coming last.
        entry.exists = !entries.isEmpty();
        entry.enabled = source != StartupSource::NoEntry;
        entries.append(entry);
    }
    return entries;
}

LargeFileInfo largeFile(const QString& folder, const QString& name, const QString& type, qint64 size)
{
    LargeFileInfo info;
    info.fileName = name;
    info.folderPath = folder;
    // resultsFit() later ticks a file by this path, so it has to be the one the model was given.
    info.filePath = folder + QLatin1Char('/') + name;
    info.size = size;
    info.fileType = type;
    info.lastModified = QDateTime::currentDateTime();
    return info;
}

} // namespace

void TestTextFit::initTestCase()
{
    Identity::apply();
    // Programs that are gone, for the registry scan and the startup page,
    // in place before the engines read the registry.
    const QString apps = QStringLiteral("SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\");
    PortableRegistry* registry = RegistryData::installMissingProgram(
        apps + QStringLiteral("fit-gone.exe"), QStringLiteral("Software\\Microsoft\\Windows\\CurrentVersion\\Run"),
        QStringLiteral("FitGhost"));
    const QString missing = QDir::toNativeSeparators(TestSandbox::current()->path(QStringLiteral("apps/other.exe")));
    // Two more keys naming one path. It lies in the sandbox, so what is installed on the machine
    // does not decide whether the program exists.
    for (const char* name : {"fit-old.exe", "fit-older.exe"})
        registry->setValue(RegistryHive::LocalMachine, apps + QLatin1String(name),
                           {QString(), RegistryType::String, RegistryData::text(missing)});
    Application::instance()->initialize();
}

void TestTextFit::cleanupTestCase()
{
    // The installed language holds for the whole process, and the last data row leaves it at
    // Portuguese.
    Language::installLanguage(QStringLiteral("en"));
}

// Shared by the three data functions. The column name and type must match the QFETCH in each test.
// The code is also the row name, so one language can be run alone, as in dialogsFit:de.
void TestTextFit::addLanguages()
{
    QTest::addColumn<QString>("code");
    for (const char* code : {"en", "de", "es", "fr", "it", "ja", "ko", "nl", "pt"})
        QTest::newRow(code) << QString::fromLatin1(code);
}

void TestTextFit::dialogsFit_data()
{
    addLanguages();
}

// Each dialog has a block of its own, so it is destroyed before the next is built and before the
// window that is its parent.
void TestTextFit::dialogsFit()
{
    QFETCH(QString, code);
    // Installed before any widget is built: a text translated in a constructor keeps the language
    // of that moment.
    QVERIFY(Language::installLanguage(code));
    // Parented as the program parents them, so the window's style sheet applies.
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QStringList cuts;
    {
        SettingsDialog dialog(&window);
        cuts << shownCuts(&dialog, QStringLiteral("settings"));
    }
    {
        AboutDialog dialog(&window);
        cuts << shownCuts(&dialog, QStringLiteral("about"));
    }
    {
        RegistryBackupDialog dialog(1234, &window, true);
        cuts << shownCuts(&dialog, QStringLiteral("registry backup"));
    }
    {
        ProgressDialog dialog(ProgressDialog::Scan, &window);
        dialog.setProgress(37, 100);
        dialog.setCurrentPath(QStringLiteral("/home/user/.cache/thumbnails/large/0a1b2c3d4e5f.png"));
        cuts << shownCuts(&dialog, QStringLiteral("scan progress"));
        // The same dialog again, with a path of more than a hundred characters and no spaces.
        // However the path is shown, the other texts must keep their room.
        dialog.setCurrentPath(QStringLiteral("C:\\Users\\Administrator\\AppData\\Local\\Microsoft\\Windows\\"
                                             "INetCache\\IE\\0A1B2C3D\\ThumbnailCacheEntry_4096[1].js"));
        cuts << shownCuts(&dialog, QStringLiteral("scan progress, long path"));
    }
    {
        // One dialog is taken through running, finished and failed, so the later states are
        // measured on top of what the earlier ones left in it.
        ProgressDialog dialog(ProgressDialog::Clean, &window);
        dialog.setCleanedSize(123456789);
        cuts << shownCuts(&dialog, QStringLiteral("clean progress"));
        dialog.setFinished(true, QString());
        // The context and source text must match those of the program. translate() returns the
        // English text when it finds no entry, and the translation would then go unmeasured
        // without any error.
        dialog.addShowInFolderButton(QCoreApplication::translate("RegistryPage", "Open backup folder"),
                                     QStringLiteral("/tmp/backup.reg"));
        cuts << shownCuts(&dialog, QStringLiteral("finished progress"));
        dialog.setFinished(false, QString());
        cuts << shownCuts(&dialog, QStringLiteral("failed progress"));
    }
    // The longest results and errors the pages put into it.
    const QString backup = QDir::toNativeSeparators(QDir::homePath()
                                                    + QStringLiteral("/Desktop/registry_backup_20261218_232053.reg"));
    {
        ProgressDialog dialog(ProgressDialog::Clean, &window);
        dialog.setFinished(
            false, QCoreApplication::translate("RegistryCleaner",
                                               "The registry backup could not be written to %1 (%2). Nothing was deleted.")
                       .arg(backup, RegistryBackup::reasonText(QStringLiteral("the folder does not exist"))));
        cuts << shownCuts(&dialog, QStringLiteral("backup failed"));
    }
    {
        ProgressDialog dialog(ProgressDialog::Clean, &window);
        // Three lines: the count, the backup path and the failures. The numbers 24 and 2 fill %n
        // and also choose the plural form, which differs between languages.
        dialog.setFinished(true,
                           QCoreApplication::translate("RegistryPage", "Cleaned %n registry entries.", "", 24)
                               + QLatin1Char('\n')
                               + QCoreApplication::translate("RegistryPage", "Backup: %1").arg(backup) + QLatin1Char('\n')
                               + QCoreApplication::translate("BasePage", "%n item(s) could not be removed.", "", 2));
        dialog.addShowInFolderButton(QCoreApplication::translate("RegistryPage", "Open backup folder"), backup);
        dialog.addFailureDetailsButton({{backup, QStringLiteral("access denied")}});
        cuts << shownCuts(&dialog, QStringLiteral("registry cleaned"));
    }
    {
        const QString deep = QDir::toNativeSeparators(
            QDir::homePath() + QStringLiteral("/AppData/Local/Google/Chrome/User Data/Default/Cache/Cache_Data/f_00a1b2"));
        ItemDetailDialog dialog({{deep, QStringLiteral("access denied (Permission denied)")},
                                 {deep + QStringLiteral("3"), QStringLiteral("the Recycle Bin did not take it")}},
                                &window);
        dialog.loadMoreItems();
        cuts << shownCuts(&dialog, QStringLiteral("not removed"));
    }
    {
        const QString folder = TestSandbox::current()->path(QStringLiteral("fit-backups"));
        // The dialog is given a folder, so the backup has to be a real file there. It begins with
        // the header line of a .reg file.
        QVERIFY(TestSandbox::writeFile(folder + QStringLiteral("/registry_backup_20261218_232053.reg"),
                                       "Windows Registry Editor Version 5.00\r\n\r\n[HKEY_CURRENT_USER\\Software\\Fit]\r\n"
                                       "\"Value\"=\"data\"\r\n"));
        RestoreDialog dialog(folder, {}, &window);
        cuts << shownCuts(&dialog, QStringLiteral("restore"));
    }
    {
        // Declared before the dialog, which gets its address, so that it is destroyed after it.
        CleanCategory category(QStringLiteral("thumbnails"), QStringLiteral("Thumbnails"));
        for (int i = 0; i < 5; ++i)
            category.items.append(CleanItem(QStringLiteral("thumb%1.png").arg(i),
                                            QStringLiteral("/tmp/thumb%1.png").arg(i), 1024 * 1024 * (i + 1)));
        ItemDetailDialog dialog(&category, &window);
        dialog.loadMoreItems();
        cuts << shownCuts(&dialog, QStringLiteral("item detail"));
    }
    {
        ScanProgressDialog dialog(&window);
        cuts << shownCuts(&dialog, QStringLiteral("large file scan"));
        // 56 GiB. The cast comes before the shift because 56 shifted by 30 does not fit in an int.
        dialog.updateProgress(QStringLiteral("/home/user/Videos/2023/holiday"), 1234, qint64(56) << 30);
        cuts << shownCuts(&dialog, QStringLiteral("large file scan under way"));
    }
    // Lines carry the name of the dialog's state, so this only drops repeats within one state,
    // such as two like widgets with the same text and size.
    cuts.removeDuplicates();
    QVERIFY2(cuts.isEmpty(), qPrintable(cuts.join(QLatin1Char('\n'))));
}

void TestTextFit::pagesFit_data()
{
    addLanguages();
}

void TestTextFit::pagesFit()
{
    QFETCH(QString, code);
    QVERIFY(Language::installLanguage(code));
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The checks mean something only at the size the program opens with; a larger window would
    // hide cuts.
    QCOMPARE(window.size(), QSize(970, 670));

    // The navigation and title bar are checked with every page; named once.
    QStringList seen;
    QStringList cuts;
    for (int id = 0; id < 6; ++id) {
        window.switchToPage(id);
        // Makes sure the switch took place. Otherwise the former page would be measured again
        // under the new number.
        QCOMPARE(window.currentPage(), id);
        addNewCuts(cutsIn(&window), QStringLiteral("page %1").arg(id), &seen, &cuts);
    }
    QVERIFY2(cuts.isEmpty(), qPrintable(cuts.join(QLatin1Char('\n'))));
}

void TestTextFit::resultsFit_data()
{
    addLanguages();
}

// The pages with what a scan found, the dashboard while it scans and cleans,
// and the large file results as list and as map.
void TestTextFit::resultsFit()
{
    QFETCH(QString, code);
    QVERIFY(Language::installLanguage(code));
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QStringList seen;
    QStringList cuts;
    // Measures the whole window and files new cuts under the state's name. Both lists are captured
    // by reference and grow from state to state, so a cut is named after the first state that
    // showed it.
    const auto check = [&](const QString& state) {
        // A changed text relays its layout over a few event turns.
        QTest::qWait(50);
        addNewCuts(cutsIn(&window), state, &seen, &cuts);
    };

    window.switchToPage(MainWindow::DashboardPageId);
    DashboardPage* dashboard = window.dashboardPage();
    dashboard->setScanning(true);
    dashboard->setScanProgress(37, QStringLiteral("/home/user/.cache/thumbnails/large/0a1b2c3d4e5f6a7b8c9d.png"));
    check(QStringLiteral("dashboard scanning"));
    dashboard->setScanning(false);
    // One and twelve, so that a text with a singular and a plural form is measured in both.
    for (int registryCount : {1, 12}) {
        DashboardPage::Figures figures;
        // 1536 MiB is 1.5 GiB, and the browser size below is 700 KiB, so the two figures differ
        // widely in scale.
        figures.junkSize = qint64(1536) << 20;
        figures.browserSize = qint64(700) << 10;
        figures.registryCount = registryCount;
        figures.selectedSize = figures.junkSize;
        dashboard->setResults(figures);
        check(QStringLiteral("dashboard results"));
    }
    dashboard->setCleaning(true);
    dashboard->setCleanProgress(40, QCoreApplication::translate("CleanAllRunner", "Cleaning browser data..."));
    check(QStringLiteral("dashboard cleaning"));
    dashboard->setCleaning(false);

    Application* app = Application::instance();
    auto* junkPage = qobject_cast<BasePage*>(window.page(MainWindow::JunkPageId));
    QVERIFY(junkPage);
    window.switchToPage(MainWindow::JunkPageId);
    // The made-up categories are put into the engine's own result and the page's slot is called
    // directly, as if a scan had ended. No files are scanned, and page and engine hold the same
    // data.
    app->junkCleaner()->result().categories = ruleCategories(RuleTexts::Table::Junk, QString(), QString());
    junkPage->onScanFinished(app->junkCleaner()->result());
    check(QStringLiteral("junk results"));

    auto* browserPage = qobject_cast<BrowserPage*>(window.page(MainWindow::BrowserPageId));
    QVERIFY(browserPage);
    window.switchToPage(MainWindow::BrowserPageId);
    app->browserCleaner()->result().categories =
        ruleCategories(RuleTexts::Table::Browser, QStringLiteral("google_chrome_"),
                       QCoreApplication::translate("BrowserCleaner", "Google Chrome") + QStringLiteral(" - "));
    browserPage->onScanFinished(app->browserCleaner()->result());
    // Lets pending events run, so that groups the page creates or replaces through the event loop
    // are the ones opened below.
    QCoreApplication::processEvents();
    for (BrowserGroupWidget* group : browserPage->groups())
        group->setExpanded(true);
    check(QStringLiteral("browser results"));

    auto* registryPage = qobject_cast<BasePage*>(window.page(MainWindow::RegistryPageId));
    QVERIFY(registryPage);
    window.switchToPage(MainWindow::RegistryPageId);
    RegistryCleaner* registry = app->registryCleaner();
    // Unlike junk and browser data, this comes from a real scan of the values seeded in
    // initTestCase(). The spy is set up before the start so that no signal is missed. wait()
    // counts only signals that arrive after it is called, so the scan has to report through the
    // event loop.
    QSignalSpy scanned(registry, &CleanEngine::scanFinished);
    registry->startScan();
    QVERIFY(scanned.wait(20000));
    // An empty result would leave a page without rows, and the check would pass having measured
    // nothing of interest.
    QVERIFY(!registry->result().categories.isEmpty());
    registryPage->onScanFinished(registry->result());
    check(QStringLiteral("registry results"));

    auto* startupPage = qobject_cast<StartupPage*>(window.page(MainWindow::StartupPageId));
    QVERIFY(startupPage);
    window.switchToPage(MainWindow::StartupPageId);
    // The page loads what the registry holds on its first show.
    QTRY_VERIFY(startupPage->loadingPanel()->isHidden());
    check(QStringLiteral("startup entries loaded"));
    // Comes after the page's own load has ended, which could otherwise replace these entries.
    startupPage->showItems(startupEntries());
    check(QStringLiteral("startup entries"));

    auto* largePage = qobject_cast<LargeFilePage*>(window.page(MainWindow::LargeFilePageId));
    QVERIFY(largePage);
    window.switchToPage(MainWindow::LargeFilePageId);
    const QString folder = QStringLiteral("/home/user/Videos/2023");
    // Six types, with two videos in one folder, in falling order of size from 1200 to 110 MiB.
    const QList<LargeFileInfo> files = {
        largeFile(folder, QStringLiteral("holiday.mkv"), QStringLiteral("video"), qint64(1200) << 20),
        largeFile(folder, QStringLiteral("clip.mp4"), QStringLiteral("video"), qint64(800) << 20),
        largeFile(QStringLiteral("/home/user/Backups"), QStringLiteral("photos.zip"), QStringLiteral("archive"),
                  qint64(300) << 20),
        largeFile(QStringLiteral("/home/user/Music"), QStringLiteral("concert.flac"), QStringLiteral("audio"),
                  qint64(200) << 20),
        largeFile(QStringLiteral("/home/user/Documents"), QStringLiteral("manual.pdf"), QStringLiteral("document"),
                  qint64(150) << 20),
        largeFile(QStringLiteral("/home/user/Pictures"), QStringLiteral("panorama.tif"), QStringLiteral("image"),
                  qint64(120) << 20),
        largeFile(QStringLiteral("/home/user/Games"), QStringLiteral("assets.pak"), QStringLiteral("other"),
                  qint64(110) << 20),
    };
    // Adds up to 2880 MiB, more than a 32-bit int can hold.
    qint64 total = 0;
    for (const LargeFileInfo& file : files)
        total += file.size;
    largePage->showResults(files, int(files.size()), total);
    check(QStringLiteral("large file results"));
    // False would mean that no row has this path, and the next state would be measured with
    // nothing ticked.
    QVERIFY(largePage->fileModel()->setChecked(files.first().filePath, true));
    check(QStringLiteral("large file results, one ticked"));
    largePage->mapButton()->click();
    // Without this a click that did nothing would have the list measured a second time under the
    // map's name.
    QVERIFY(largePage->isMapShown());
    check(QStringLiteral("large file map"));
    largePage->listButton()->click();
    check(QStringLiteral("large file list again"));

    QVERIFY2(cuts.isEmpty(), qPrintable(cuts.join(QLatin1Char('\n'))));
}

QUILLMONT_WIDGET_TEST_MAIN(TestTextFit)
#include "tst_textfit.moc"
