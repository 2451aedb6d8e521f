/*
 * Shows real dialogs and main window pages in nine languages and fails when a text gets less room
 * than it needs. Each data row installs one language, builds a MainWindow and hands the widget
 * trees to cutsIn(), which measures labels, buttons and group box titles once pending layout work
 * is done. The check functions share one string list and append a line per problem, so a row
 * reports its cuts together at the end. Sizes come from the widgets and their style, so a widget
 * must be shown and laid out before it is measured.
 */
#include "gui/shell/mainwindow.h"

#include "app/application.h"
#include "core/identity.h"
#include "core/language.h"
#include "engine/scanresult.h"
#include "gui/common/elidedlabel.h"
#include "gui/largefiles/scanprogressdialog.h"
#include "gui/pages/itemdetaildialog.h"
#include "gui/pages/progressdialog.h"
#include "gui/registry/registrybackupdialog.h"
#include "gui/shell/aboutdialog.h"
#include "gui/shell/settingsdialog.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QTextDocument>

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

private:
    static void addLanguages();
};

namespace {

// Gives the text as a reader sees it, with markup removed, for the emptiness test and the report.
// AutoText is resolved with mightBeRichText(), so a plain text skips the detour through a
// document. Sizes are not taken from this result; they come from the label itself.
QString plain(const QString& text, Qt::TextFormat format)
{
    if (format == Qt::PlainText || (format == Qt::AutoText && !Qt::mightBeRichText(text)))
        return text;
    QTextDocument document;
    document.setHtml(text);
    return document.toPlainText();
}

QString describe(const QWidget* widget, const QString& text)
{
    // Line breaks collapse to spaces so that a report stays on one line. A text of 45 characters
    // is reported as its first 40 and three dots.
    QString shown = text.simplified();
    if (shown.size() > 40)
        shown = shown.left(40) + QStringLiteral("...");
    return QStringLiteral("%1 %2 \"%3\"")
        .arg(QString::fromLatin1(widget->metaObject()->className()), widget->objectName(), shown);
}

// The part of the widget its ancestors leave on screen. A scroll area's
// viewport may hide rows above and below; sideways it clips like any other.
QRect visiblePart(const QWidget* widget)
{
    // Global coordinates make rectangles from different levels of the tree comparable.
    QRect visible(widget->mapToGlobal(QPoint(0, 0)), widget->size());
    // Climbs one parent at a time and stops at the window. A dialog has the main window as its
    // parent but is not clipped by it, so going further would report false cuts.
    for (const QWidget* child = widget; child->parentWidget() && !child->isWindow(); child = child->parentWidget()) {
        const QWidget* parent = child->parentWidget();
        const QRect area(parent->mapToGlobal(QPoint(0, 0)), parent->size());
        const auto* scroll = qobject_cast<const QAbstractScrollArea*>(parent->parentWidget());
        if (scroll && scroll->viewport() == parent)
            visible.setCoords(qMax(visible.left(), area.left()), visible.top(), qMin(visible.right(), area.right()),
                              visible.bottom());
        else
            visible &= area;
    }
    return visible;
}

// Linux fonts round differently from Windows' by a pixel here and there.
constexpr int kSlack = 1;

// Catches a widget that has its full size but sticks out of an ancestor. With a slack of 1, a
// widget 100 pixels wide passes with 99 on screen and is reported with 98.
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

// Asks two separate questions: is the label big enough for its text, and is the label itself on
// screen. One label can therefore add two lines.
void checkLabel(const QLabel* label, QStringList* cuts)
{
    // Cut on purpose: the full text is in its tooltip.
    if (qobject_cast<const ElidedLabel*>(label))
        return;
    const QString text = plain(label->text(), label->textFormat());
    if (text.trimmed().isEmpty())
        return;
    const QString what = describe(label, text);
    if (label->wordWrap()) {
        // The longest word must fit on a line and every line below the other.
        const int word = label->minimumSizeHint().width();
        // Depends on the width the layout really gave, as a wrapped text grows taller when
        // narrower. The size hint would not do here: it assumes a width of its own choosing.
        const int height = label->heightForWidth(label->width());
        if (word > label->width() + kSlack || height > label->height() + kSlack)
            cuts->append(QStringLiteral("%1: needs %2 wide (longest word), %3 high; has %4x%5")
                             .arg(what)
                             .arg(word)
                             .arg(height)
                             .arg(label->width())
                             .arg(label->height()));
    } else {
        // Without wrapping, the size hint is the room the text needs, explicit line breaks
        // included.
        const QSize needed = label->sizeHint();
        if (needed.width() > label->width() + kSlack || needed.height() > label->height() + kSlack)
            cuts->append(QStringLiteral("%1: needs %2x%3, has %4x%5")
                             .arg(what)
                             .arg(needed.width())
                             .arg(needed.height())
                             .arg(label->width())
                             .arg(label->height()));
    }
    checkBounds(label, what, cuts);
}

// Compares the width with the size hint, while the height is looked at just for clipping by
// ancestors. Buttons without text, such as those with an icon alone, are skipped.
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

void checkGroupTitle(const QGroupBox* group, QStringList* cuts)
{
    if (group->title().isEmpty())
        return;
    // QGroupBox fills this option in a protected method, so the fields that place the title are
    // set by hand. Alignment and font matter most, as they decide where the title starts.
    QStyleOptionGroupBox option;
    option.initFrom(group);
    option.text = group->title();
    option.subControls = QStyle::SC_GroupBoxLabel;
    option.lineWidth = 1;
    option.features = QStyleOptionFrame::None;
    option.textAlignment = group->alignment();
    // Just the left edge of this rectangle is used. The width is measured from the font, because a
    // style may limit the rectangle to the box and so conceal the overflow. A title starting at 9
    // and needing 120 ends at 129, which passes in a box of 128 and fails in one of 127.
    const QRect title = group->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, group);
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
    // Layout changes are posted as events; without this, sizes from before the last text or page
    // change would be measured.
    QCoreApplication::processEvents();
    QStringList cuts;
    // Asking for visibility relative to root leaves out widgets on stacked pages that are not
    // current, whose geometry may never have been laid out.
    for (const QLabel* label : root->findChildren<QLabel*>())
        if (label->isVisibleTo(root))
            checkLabel(label, &cuts);
    for (const QAbstractButton* button : root->findChildren<QAbstractButton*>())
        if (button->isVisibleTo(root))
            checkButton(button, &cuts);
    for (const QGroupBox* group : root->findChildren<QGroupBox*>())
        if (group->isVisibleTo(root))
            checkGroupTitle(group, &cuts);
    return cuts;
}

// Shows, measures and closes a dialog that stays the caller's. It must survive close(), since
// dialogsFit() changes some dialogs and shows them again.
QStringList shownCuts(QWidget* dialog, const QString& name)
{
    dialog->show();
    // Reported as a cut, so that a dialog that fails to appear fails the row instead of passing
    // unmeasured.
    if (!QTest::qWaitForWindowExposed(dialog))
        return {name + QStringLiteral(": never shown")};
    QStringList cuts = cutsIn(dialog);
    for (QString& cut : cuts)
        cut.prepend(name + QStringLiteral(": "));
    dialog->close();
    return cuts;
}

} // namespace

void TestTextFit::initTestCase()
{
    Identity::apply();
    Application::instance()->initialize();
}

void TestTextFit::cleanupTestCase()
{
    // The last row leaves Portuguese installed.
    Language::installLanguage(QStringLiteral("en"));
}

void TestTextFit::addLanguages()
{
    // The column name must match the QFETCH in both tests. The code also names the row, so a
    // failure tells its language.
    QTest::addColumn<QString>("code");
    for (const char* code : {"en", "de", "es", "fr", "it", "ja", "ko", "nl", "pt"})
        QTest::newRow(code) << QString::fromLatin1(code);
}

void TestTextFit::dialogsFit_data()
{
    addLanguages();
}

void TestTextFit::dialogsFit()
{
    QFETCH(QString, code);
    // Installed before any widget exists, so that texts translated in constructors are in the
    // row's language.
    QVERIFY(Language::installLanguage(code));
    // Parented as the program parents them, so the window's style sheet applies.
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QStringList cuts;
    {
        // Each block destroys its dialog before the next is built, and before the window, which
        // would otherwise delete its child on the stack.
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
    }
    {
        ProgressDialog dialog(ProgressDialog::Clean, &window);
        dialog.setCleanedSize(123456789);
        cuts << shownCuts(&dialog, QStringLiteral("clean progress"));
        // One object goes through running, finished and failed, and is measured in each state. The
        // button text must be looked up in the RegistryPage context; in another, translate() would
        // fall back to the source text.
        dialog.setFinished(true, QString());
        dialog.addShowInFolderButton(QCoreApplication::translate("RegistryPage", "Open backup folder"),
                                     QStringLiteral("/tmp/backup.reg"));
        cuts << shownCuts(&dialog, QStringLiteral("finished progress"));
        dialog.setFinished(false, QString());
        cuts << shownCuts(&dialog, QStringLiteral("failed progress"));
    }
    {
        // Declared before the dialog, which gets a pointer to it, so it is destroyed after the
        // dialog. The items have sizes from 1 to 5 MiB.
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
        // The cast comes before the shift because 56 << 30 is 60129542144, too large for a 32-bit
        // int.
        dialog.updateProgress(QStringLiteral("/home/user/Videos/2023/holiday"), 1234, qint64(56) << 30);
        cuts << shownCuts(&dialog, QStringLiteral("large file scan under way"));
    }
    // Lines carry the dialog's name, so this merges identical widgets within one dialog state, not
    // across dialogs.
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
    // The result holds for this size alone; a larger window could hide cuts.
    QCOMPARE(window.size(), QSize(970, 670));

    // The navigation and title bar are checked with every page; named once.
    QStringList seen;
    QStringList cuts;
    for (int id = 0; id < 6; ++id) {
        window.switchToPage(id);
        // If the switch had failed, the previous page would be measured again under the wrong
        // number.
        QCOMPARE(window.currentPage(), id);
        for (const QString& cut : cutsIn(&window)) {
            // Compared without the page prefix: a cut in the title bar is listed once, as page 0.
            // The same text with other measurements is a new line.
            if (!seen.contains(cut)) {
                seen << cut;
                cuts << QStringLiteral("page %1: %2").arg(id).arg(cut);
            }
        }
    }
    QVERIFY2(cuts.isEmpty(), qPrintable(cuts.join(QLatin1Char('\n'))));
}

QUILLMONT_WIDGET_TEST_MAIN(TestTextFit)
#include "tst_textfit.moc"
