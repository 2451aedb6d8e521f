#include "gui/pages/browserpage.h"

#include "gui/common/settingkeys.h"

#include "gui/common/appservices.h"
#include "gui/common/dialogfit.h"
#include "gui/common/palette.h"
#include "cleaners/browser/browsercleaner.h"
#include "gui/common/statcard.h"
#include "gui/pages/browsergroupwidget.h"
#include "gui/pages/browsersubitem.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

BrowserPage::BrowserPage(QWidget* parent)
    : BasePage(parent)
    , m_browserCleaner(AppServices::instance()->browserCleaner())
{
    setEngine(m_browserCleaner);
    titleLabel()->setText(tr("Browser Cleaner"));
    subtitleLabel()->setText(tr("Clean browser cache, cookies and history"));
    statCard()->setTitle(tr("Cleanable Data"));
    createBrowserSelector();
}

// The cleaner may be null; the row then keeps its label and gets no boxes.
void BrowserPage::createBrowserSelector()
{
    m_selectorRow = new QWidget(this);
    auto* layout = new QHBoxLayout(m_selectorRow);
    layout->setContentsMargins(0, 12, 0, 0);
    layout->setSpacing(16);
    auto* label = new QLabel(tr("Select Browser:"), m_selectorRow);
    label->setStyleSheet(QStringLiteral("color: %1; font-size: 13px;").arg(QLatin1String(Palette::SecondaryText)));
    layout->addWidget(label);
    layout->addStretch();
    pageLayout()->insertWidget(1, m_selectorRow);
    if (!m_browserCleaner)
        return;
    // The window never waits for the browsers to be found.
    if (m_browserCleaner->hasDetected())
        addBrowserBoxes();
    else
        connect(m_browserCleaner, &BrowserCleaner::browsersDetected, this, &BrowserPage::addBrowserBoxes,
                Qt::SingleShotConnection);
}

// Builds the boxes once; a second call would otherwise add duplicates. It relies on the stretch
// being the last entry of the row's layout.
void BrowserPage::addBrowserBoxes()
{
    if (!m_browserCheckBoxes.isEmpty())
        return;
    auto* layout = static_cast<QHBoxLayout*>(m_selectorRow->layout());
    for (const BrowserInfo& browser : m_browserCleaner->browsers()) {
        if (!browser.installed)
            continue;
        auto* box = new QCheckBox(browser.name, m_selectorRow);
        // Ticked before the signal is connected, so the initial state does not reach
        // onBrowserToggled.
        box->setChecked(true);
        box->setProperty("browserType", int(browser.type));
        box->setStyleSheet(QStringLiteral("QCheckBox { color: %1; font-size: 13px; spacing: 8px; }"
                                          "QCheckBox::indicator { width: 16px; height: 16px; }")
                               .arg(QLatin1String(Palette::Text)));
        connect(box, &QCheckBox::toggled, this, &BrowserPage::onBrowserToggled);
        m_browserCheckBoxes.append(box);
        // Before the stretch.
        layout->insertWidget(layout->count() - 1, box);
    }
}

// Cuts the browser's part out of a category id: "google_chrome_cache" gives "google_chrome". The
// result has to equal Browsers::key for that browser, or startClean will not find its card.
QString BrowserPage::browserKeyForCategory(const QString& id)
{
    // The one-word names need this list: by the rule below, "opera_cache" and "opera_cookies"
    // would become two separate groups.
    static const char* const prefixes[] = {"google_chrome", "microsoft_edge", "mozilla_firefox", "opera", "brave"};
    for (const char* prefix : prefixes) {
        if (id.startsWith(QLatin1String(prefix)))
            return QLatin1String(prefix);
    }
    const QStringList parts = id.split(QLatin1Char('_'));
    if (parts.size() < 2)
        return id;
    return parts.at(0) + QLatin1Char('_') + parts.at(1);
}

// Turns a key into a readable name, "google_chrome" into "Google Chrome". It works on a copy
// because replace changes the string in place.
QString BrowserPage::browserDisplayName(const QString& key)
{
    QStringList parts = QString(key).replace(QLatin1Char('_'), QLatin1Char(' ')).split(QLatin1Char(' '));
    for (QString& part : parts) {
        if (!part.isEmpty())
            part[0] = part.at(0).toUpper();
    }
    return parts.join(QLatin1Char(' '));
}

// Asks about each running browser with selected data in turn, and then leaves the clean to the
// base. Closing first ends the whole attempt, yet browsers skipped in earlier questions stay
// unticked.
void BrowserPage::startClean()
{
    if (m_browserCleaner && cleanAllowed()) {
        for (int type : m_browserCleaner->runningWithSelection()) {
            const RunningChoice choice = askAboutRunning(type);
            // The question's event loop may have let a scan start meanwhile.
            if (choice == RunningChoice::CloseFirst || m_browserCleaner->isBusy())
                return;
            if (choice == RunningChoice::Skip) {
                // The card is updated for display and the cleaner told separately, since there may
                // be no card under this key. setAllChecked emits nothing, so the selection summary
                // is refreshed by hand.
                if (BrowserGroupWidget* group = m_groups.value(Browsers::key(type)))
                    group->setAllChecked(false);
                m_browserCleaner->deselectBrowser(type);
                updateSelectionInfo();
            }
        }
    }
    BasePage::startClean();
}

BrowserPage::RunningChoice BrowserPage::askAboutRunning(int type)
{
    QString name = browserDisplayName(Browsers::key(type));
    for (const BrowserInfo& browser : m_browserCleaner->browsers())
        if (browser.type == type)
            name = browser.name;
    QMessageBox box(QMessageBox::Warning, tr("Browser Running"), tr("%1 is running.").arg(name), QMessageBox::NoButton,
                    this);
    box.setInformativeText(tr("Files a running browser holds open cannot be deleted, and it may write its data "
                              "again. Close it and press Clean Now again, skip its data this time, or clean anyway."));
    QPushButton* closeFirst = box.addButton(tr("Close it and try again"), QMessageBox::RejectRole);
    QPushButton* skip = box.addButton(tr("Skip this browser"), QMessageBox::NoRole);
    QPushButton* anyway = box.addButton(tr("Clean anyway"), QMessageBox::AcceptRole);
    // The window's style sheet pads message box buttons; the box measures
    // them before that, and long labels would be cut.
    for (QPushButton* button : {closeFirst, skip, anyway})
        keepTextWidth(button, 0);
    box.setDefaultButton(closeFirst);
    box.setEscapeButton(closeFirst);
    box.exec();
    if (box.clickedButton() == skip)
        return RunningChoice::Skip;
    if (box.clickedButton() == closeFirst || !box.clickedButton())
        return RunningChoice::CloseFirst;
    return RunningChoice::CleanAnyway;
}

void BrowserPage::onBrowserToggled(bool checked)
{
    // The sender is null when this is called directly and not through a signal, and then there is
    // no type to read.
    auto* box = qobject_cast<QCheckBox*>(sender());
    if (!box || !m_browserCleaner)
        return;
    m_browserCleaner->setBrowserEnabled(box->property("browserType").toInt(), checked);
}

void BrowserPage::onGroupCheckChanged()
{
    updateSelectionInfo();
}

// Rebuilds the cards from the engine's current result. Old cards go first, and an empty result
// leaves the empty state on screen.
void BrowserPage::displayResults()
{
    clearResults();
    if (!engine() || engine()->result().categories.isEmpty()) {
        emptyStateWidget()->show();
        return;
    }
    emptyStateWidget()->hide();

    // The map sorts by key, so cards appear in key order, "brave" before "google_chrome", whatever
    // the scan's order; within a card the scan's order holds.
    QMap<QString, QList<CleanCategory*>> byKey;
    for (CleanCategory& category : engine()->result().categories) {
        QString key = browserKeyForCategory(category.id);
        if (key.isEmpty())
            key = tr("Other");
        // Points into the engine's own list, so a tick in a card changes what the engine holds.
        byKey[key].append(&category);
    }

    const QString separator = tr(" - ");
    const QString plainSeparator = QStringLiteral(" - ");
    for (auto it = byKey.cbegin(); it != byKey.cend(); ++it) {
        if (it.value().isEmpty())
            continue;
        // Made inside their final parents: reparenting styled widgets is costly.
        auto* group = new BrowserGroupWidget(browserDisplayName(it.key()), contentWidget());
        for (CleanCategory* category : it.value()) {
            QString text = category->name;
            // Drops the browser's name, which the card already shows: in "Google Chrome - Cache"
            // the separator is at 13 and 3 long, so the text from 16, "Cache", remains. The plain
            // separator serves names without the translated one, and a name with neither stays
            // whole.
            int at = text.indexOf(separator);
            int length = separator.size();
            if (at < 0) {
                at = text.indexOf(plainSeparator);
                length = plainSeparator.size();
            }
            if (at >= 0)
                text = text.mid(at + length);
            group->addSubItem(new BrowserSubItem(category, text, group));
        }
        connect(group, &BrowserGroupWidget::checkStateChanged, this, &BrowserPage::onGroupCheckChanged);
        connect(group, &BrowserGroupWidget::subItemCheckChanged, this, &BrowserPage::onGroupCheckChanged);
        m_groups.insert(it.key(), group);
        contentLayout()->addWidget(group);
    }
    contentLayout()->addStretch();
    updateSelectionInfo();
}

void BrowserPage::clearResults()
{
    // Deleted at once, like the base's rows: they point into the result.
    qDeleteAll(m_groups);
    // qDeleteAll leaves the dead pointers in the map, and startClean would find them there.
    m_groups.clear();
    BasePage::clearResults();
}

QString BrowserPage::trashSettingKey() const
{
    return SettingKeys::TrashBrowser;
}
