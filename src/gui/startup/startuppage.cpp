#include "gui/startup/startuppage.h"

#include "core/logger.h"
#include "gui/common/elidedlabel.h"
#include "gui/common/palette.h"
#include "gui/startup/loadingmark.h"

#include <QCheckBox>
#include <QDir>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QShowEvent>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>
#include <utility>

namespace {

// Turns a palette constant into a QString, the form that the style sheet templates take through
// arg().
QString colour(const char* paletteColour)
{
    return QLatin1String(paletteColour);
}

QString iconTileColour(bool enabled)
{
    return colour(enabled ? Palette::SuccessFill : Palette::LightFill);
}

// A real icon gets 2 px of padding: the 36 px tile made in createCard then leaves 32 px, the size
// it asks of loadAppIcon. The text symbol used without an icon gets a font size instead.
QString iconTileStyle(bool hasRealIcon, bool enabled)
{
    const QString style = hasRealIcon
        ? QStringLiteral("background-color: %1; border-radius: 8px; padding: 2px;")
        : QStringLiteral("background-color: %1; border-radius: 8px; font-size: 16px;");
    return style.arg(iconTileColour(enabled));
}

} // namespace

// One load on a thread of its own, into a manager of its own: the page's
// manager is only ever touched on the GUI thread.
class StartupPage::Loader : public QThread
{
public:
    StartupManager manager;
    bool complete = false; // read after wait()

protected:
    void run() override
    {
        complete = manager.loadInstalledApps([this] { return isInterruptionRequested(); });
    }
};

StartupPage::StartupPage(QWidget* parent)
    : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 24, 24, 24);
    layout->setSpacing(16);

    auto* header = new QHBoxLayout;
    header->setContentsMargins(0, 0, 0, 0);
    auto* titles = new QVBoxLayout;
    titles->setSpacing(4);
    auto* title = new QLabel(tr("Startup Manager"), this);
    title->setStyleSheet(QStringLiteral("font-size: 24px; font-weight: 700; color: %1;").arg(colour(Palette::Text)));
    auto* subtitle = new QLabel(tr("Check programs to enable auto-start at boot"), this);
    subtitle->setStyleSheet(QStringLiteral("font-size: 14px; color: %1;").arg(colour(Palette::SecondaryText)));
    // The subtitle takes a second line rather than squeeze the count beside
    // it, which grows with the number of programs.
    subtitle->setWordWrap(true);
    titles->addWidget(title);
    titles->addWidget(subtitle);
    header->addLayout(titles, 1);
    m_countLabel = new QLabel(tr("%n program(s)", "", 0), this);

    m_countLabel->setObjectName(QStringLiteral("countLabel"));
    m_countLabel->setStyleSheet(QStringLiteral("background-color: %1;color: %2;padding: 6px 12px;border-radius: 12px;"
                                               "font-size: 13px;font-weight: 500;")
                                    .arg(colour(Palette::Primary), colour(Palette::InverseText)));
    // Centred, so the badge keeps its own height beside the two title lines.
    header->addWidget(m_countLabel, 0, Qt::AlignVCenter);
    layout->addLayout(header);

    auto* tools = new QHBoxLayout;
    tools->setContentsMargins(0, 0, 0, 0);
    tools->setSpacing(12);
    m_searchEdit = new QLineEdit(this);
    m_searchEdit->setObjectName(QStringLiteral("searchEdit"));
    m_searchEdit->setPlaceholderText(tr("Search programs..."));
    m_searchEdit->setFixedSize(250, 36);
    m_searchEdit->setStyleSheet(
        QStringLiteral("QLineEdit {  background-color: %1;  border: 1px solid %2;  border-radius: 8px;"
                       "  padding: 0 12px;  font-size: 13px;}QLineEdit:focus {  border-color: %3;}")
            .arg(colour(Palette::Card), colour(Palette::Border), colour(Palette::Primary)));
    connect(m_searchEdit, &QLineEdit::textChanged, this, &StartupPage::onSearchChanged);
    tools->addWidget(m_searchEdit);
    m_refreshButton = new QPushButton(tr("Refresh"), this);
    m_refreshButton->setObjectName(QStringLiteral("refreshButton"));
    m_refreshButton->setFixedSize(90, 36);
    m_refreshButton->setCursor(Qt::PointingHandCursor);
    m_refreshButton->setStyleSheet(
        QStringLiteral("QPushButton {  background-color: %1;  color: %2;  border: none;  border-radius: 8px;"
                       "  font-size: 13px;  font-weight: 500;}QPushButton:hover { background-color: %3; }")
            .arg(colour(Palette::LightFill), colour(Palette::Text), colour(Palette::LightFillHover)));
    connect(m_refreshButton, &QPushButton::clicked, this, &StartupPage::onRefreshClicked);
    tools->addWidget(m_refreshButton);
    tools->addStretch();
    auto* hint = new QLabel(tr("Checked programs will run automatically at startup"), this);
    hint->setStyleSheet(QStringLiteral("font-size: 12px; color: %1;").arg(colour(Palette::TertiaryText)));
    // At the window's smallest width the hint needs a second line.
    hint->setWordWrap(true);
    hint->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    tools->addWidget(hint);
    layout->addLayout(tools);

    auto* content = new QVBoxLayout;
    content->setContentsMargins(0, 0, 0, 0);
    content->setSpacing(0);

    m_loadingWidget = new QWidget(this);
    m_loadingWidget->setObjectName(QStringLiteral("loadingPanel"));
    auto* loadingLayout = new QVBoxLayout(m_loadingWidget);
    loadingLayout->setAlignment(Qt::AlignCenter);
    loadingLayout->setSpacing(20);
    m_loadingMark = new LoadingMark(QColor(QLatin1String(Palette::Primary)), m_loadingWidget);
    m_loadingTextLabel = new QLabel(tr("Scanning installed programs..."), m_loadingWidget);
    m_loadingTextLabel->setAlignment(Qt::AlignCenter);
    m_loadingTextLabel->setStyleSheet(QStringLiteral("font-size: 15px; color: %1;").arg(colour(Palette::SecondaryText)));
    auto* loadingHint = new QLabel(tr("First load may take a few seconds"), m_loadingWidget);
    loadingHint->setAlignment(Qt::AlignCenter);
    loadingHint->setStyleSheet(QStringLiteral("font-size: 13px; color: %1;").arg(colour(Palette::TertiaryText)));
    loadingLayout->addWidget(m_loadingMark, 0, Qt::AlignHCenter);
    loadingLayout->addWidget(m_loadingTextLabel);
    loadingLayout->addWidget(loadingHint);
    m_loadingWidget->hide();
    content->addWidget(m_loadingWidget);

    m_scrollArea = new QScrollArea(this);
    m_scrollArea->setWidgetResizable(true);
    m_scrollArea->setFrameShape(QFrame::NoFrame);
    // Cards shorten their texts to the width instead.
    m_scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scrollArea->setStyleSheet(QStringLiteral("background: transparent;"));
    m_listWidget = new QWidget;
    m_listLayout = new QVBoxLayout(m_listWidget);
    m_listLayout->setContentsMargins(0, 0, 16, 0);
    m_listLayout->setSpacing(8);
    m_listLayout->addStretch();
    m_scrollArea->setWidget(m_listWidget);
    m_emptyLabel = new QLabel(m_listWidget);
    m_emptyLabel->setObjectName(QStringLiteral("emptyLabel"));
    m_emptyLabel->setAlignment(Qt::AlignCenter);
    m_emptyLabel->setWordWrap(true);
    m_emptyLabel->setStyleSheet(QStringLiteral("font-size: 14px; color: %1; padding: 32px;").arg(colour(Palette::SecondaryText)));
    m_emptyLabel->hide();
    content->addWidget(m_scrollArea, 1);
    layout->addLayout(content, 1);

    m_animationTimer = new QTimer(this);
    connect(m_animationTimer, &QTimer::timeout, this, &StartupPage::updateLoadingAnimation);
}

StartupPage::~StartupPage()
{
    m_animationTimer->stop();
    // The loader reads the registry and the disk: it ends before the page,
    // and so before whatever the page's owner tears down next.
    if (m_loader) {
        m_loader->requestInterruption();
        m_loader->wait();
        delete m_loader;
    }
}

// NoEntry leaves the switch and shares the final return with any unlisted value, so a card gets a
// text in either case. Without a default label, a compiler that checks enum switches can point out
// a newly added source.
QString StartupPage::sourceText(StartupSource source)
{
    switch (source) {
    case StartupSource::UserRun: return tr("Registry, current user (Run)");
    case StartupSource::MachineRun: return tr("Registry, all users (Run)");
    case StartupSource::MachineRun32: return tr("Registry, all users, 32-bit (Run)");
    case StartupSource::UserStartupFolder: return tr("Startup folder, current user");
    case StartupSource::CommonStartupFolder: return tr("Startup folder, all users");
    case StartupSource::XdgAutostart: return tr("Autostart folder");
    case StartupSource::NoEntry: break;
    }
    return tr("Installed program, no startup entry");
}

// Reads the layout and not the children of m_listWidget, because cards dropped by refreshList
// remain children until their deferred deletion runs. The stretch has no widget and the empty
// label is no card, so both are left out.
QList<QWidget*> StartupPage::cards() const
{
    QList<QWidget*> result;
    for (int i = 0; i < m_listLayout->count(); ++i) {
        QWidget* card = m_listLayout->itemAt(i)->widget();
        if (card && card != m_emptyLabel)
            result.append(card);
    }
    return result;
}

void StartupPage::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (m_loaded)
        return;
    m_loaded = true;
    m_manager = new StartupManager(this);
    doLoadApps();
}

void StartupPage::onRefreshClicked()
{
    doLoadApps();
}

// The argument is ignored because refreshList reads the search field itself. That also keeps a
// typed filter in force after a reload, when no text change is signalled.
void StartupPage::onSearchChanged(const QString&)
{
    refreshList();
}

void StartupPage::doLoadApps()
{
    if (!m_manager)
        return;
    showLoading(true);
    if (m_loader) {
        // What it reads may predate what the reload is asked for.
        m_reloadAsked = true;
        m_loader->requestInterruption();
        return;
    }
    startLoad();
}

void StartupPage::startLoad()
{
    m_reloadAsked = false;
    m_loader = new Loader;
    connect(m_loader, &QThread::finished, this, &StartupPage::finishLoad);
    m_loader->start();
}

void StartupPage::finishLoad()
{
    std::unique_ptr<Loader> done(std::exchange(m_loader, nullptr));
    done->wait();
    if (m_reloadAsked || !done->complete) {
        startLoad();
        return;
    }
    m_manager->takeList(done->manager);
    showItems(m_manager->items());
}

void StartupPage::showItems(const QList<StartupEntry>& items)
{
    m_items = items;
    m_loadingWidget->hide();
    m_scrollArea->show();
    m_animationTimer->stop();
    refreshList();
    Q_EMIT itemsShown();
}

void StartupPage::showLoading(bool show)
{
    m_loadingWidget->setVisible(show);
    m_scrollArea->setVisible(!show);
    if (!show) {
        m_animationTimer->stop();
        return;
    }
    m_loadingMark->setFrame(-1);
    m_animationTimer->start(400);
}

void StartupPage::updateLoadingAnimation()
{
    m_loadingMark->setFrame((m_loadingMark->frame() + 1) % LoadingMark::FrameCount);
}

// Rebuilds the whole list from m_items in a fixed order: empty the layout, sort, add a card for
// each match, then the empty label if needed, and the stretch last. Sorting must come before the
// cards are made, since each card records its entry's sorted position.
void StartupPage::refreshList()
{
    if (!m_manager || !m_listLayout)
        return;

    // takeAt passes ownership of the layout item to the caller, so it is deleted here. Deleting
    // the item leaves its widget alive, hence the separate deleteLater.
    while (m_listLayout->count() > 0) {
        QLayoutItem* item = m_listLayout->takeAt(0);
        QWidget* widget = item->widget();
        // Deletion is deferred because a rebuild can run inside a signal from one of these cards,
        // as it does at the end of onRemoveClicked. Deleting at once would destroy the button
        // while its click is still being handled.
        if (widget && widget != m_emptyLabel)
            widget->deleteLater();
        delete item;
    }

    // Enabled entries come first, then names without regard to case, then the order of the source
    // enum. An enabled "zeta" thus stands before a disabled "Alpha", and a disabled "alpha" before
    // a disabled "Beta". Entries equal in all three keep their previous order.
    std::stable_sort(m_items.begin(), m_items.end(), [](const StartupEntry& a, const StartupEntry& b) {
        if (a.enabled != b.enabled)
            return a.enabled;
        const int byName = a.displayName.compare(b.displayName, Qt::CaseInsensitive);
        if (byName != 0)
            return byName < 0;
        return int(a.source) < int(b.source);
    });

    const QString filter = m_searchEdit ? m_searchEdit->text() : QString();
    int shown = 0;
    int enabled = 0;
    for (int i = 0; i < m_items.size(); ++i) {
        const StartupEntry& item = m_items.at(i);
        const QStringList searched{item.displayName, item.name, item.exePath, item.command, item.publisher};
        // An empty filter matches everything. Otherwise one of the five texts has to contain it in
        // any case, so "TOOL" finds an entry whose command holds "tool" even if its name does not.
        const bool match = filter.isEmpty() || std::any_of(searched.cbegin(), searched.cend(), [&](const QString& text) {
            return text.contains(filter, Qt::CaseInsensitive);
        });
        if (!match)
            continue;
        // The index is the position in the full list, not among the visible cards: if only entries
        // 0 and 2 match, the second card gets 2. Both counters cover just the entries that pass
        // the filter.
        m_listLayout->addWidget(createCard(item, i));
        ++shown;
        if (item.enabled)
            ++enabled;
    }
    // The message quotes the search text, so a list that is empty without a filter shows no
    // message.
    const bool noMatch = shown == 0 && !filter.isEmpty();
    if (noMatch) {
        m_emptyLabel->setText(tr("No startup entry or program matches \"%1\".").arg(filter));
        m_listLayout->addWidget(m_emptyLabel);
    }
    m_emptyLabel->setVisible(noMatch);
    m_listLayout->addStretch();
    updateCountLabel(shown, enabled);
}

// tr() puts the number in place of %n and picks the plural form of the active translation.
// Untranslated, 12 and 3 give "12 program(s) · 3 startup item(s)".
void StartupPage::updateCountLabel(int programs, int enabled)
{
    m_countLabel->setText(tr("%n program(s)", "", programs) + QStringLiteral(" · ") + tr("%n startup item(s)", "", enabled));

}

QWidget* StartupPage::createCard(const StartupEntry& item, int index)
{
    auto* card = new QWidget(m_listWidget);
    card->setObjectName(QStringLiteral("startupCard"));
    card->setStyleSheet(
        QStringLiteral("QWidget#startupCard {  background-color: %1;  border: 1px solid %2;  border-radius: 12px;}")
            .arg(colour(Palette::Card), colour(Palette::Border)));
    card->setFixedHeight(84);
    card->setProperty("itemIndex", index);
    auto* shadow = new QGraphicsDropShadowEffect(card);
    shadow->setBlurRadius(8);
    shadow->setColor(Palette::shadow(12));
    shadow->setOffset(0, 2);
    card->setGraphicsEffect(shadow);

    auto* layout = new QHBoxLayout(card);
    layout->setContentsMargins(16, 10, 16, 10);
    layout->setSpacing(12);

    auto* checkBox = new QCheckBox(card);
    checkBox->setChecked(item.enabled);
    checkBox->setProperty("displayName", item.displayName);
    checkBox->setProperty("exePath", item.exePath);
    checkBox->setCursor(Qt::PointingHandCursor);
    connect(checkBox, &QCheckBox::toggled, this, &StartupPage::onItemToggled);
    layout->addWidget(checkBox);

    auto* iconLabel = new QLabel(card);
    iconLabel->setObjectName(QStringLiteral("iconLabel"));
    iconLabel->setFixedSize(36, 36);
    iconLabel->setAlignment(Qt::AlignCenter);
    const QPixmap icon = loadAppIcon(item.exePath, 32);
    const bool hasRealIcon = !icon.isNull();
    if (hasRealIcon)
        iconLabel->setPixmap(icon);
    else
        iconLabel->setText(QStringLiteral("\U0001F4E6"));
    iconLabel->setProperty("hasRealIcon", hasRealIcon);
    layout->addWidget(iconLabel);

    // The badges share the name's line, so that the lines below have the
    // card's whole width for the source and the command.
    auto* info = new QVBoxLayout;
    info->setSpacing(2);
    info->setContentsMargins(0, 0, 0, 0);
    auto* top = new QHBoxLayout;
    top->setContentsMargins(0, 0, 0, 0);
    top->setSpacing(8);
    auto* name = new ElidedLabel(item.displayName, Qt::ElideRight, card);
    name->setObjectName(QStringLiteral("nameLabel"));
    name->setToolTip(item.displayName);
    name->setStyleSheet(QStringLiteral("font-size: 14px; font-weight: 600; color: %1;").arg(colour(Palette::Text)));
    // Cut from the left: a long publisher gives way, the source stays whole.
    auto* source = new ElidedLabel(QString(), Qt::ElideLeft, card);
    source->setObjectName(QStringLiteral("sourceLabel"));
    source->setStyleSheet(QStringLiteral("font-size: 12px; color: %1;").arg(colour(Palette::SecondaryText)));
    auto* command = new ElidedLabel(item.command, Qt::ElideMiddle, card);
    command->setObjectName(QStringLiteral("commandLabel"));
    command->setStyleSheet(QStringLiteral("font-size: 11px; color: %1;").arg(colour(Palette::TertiaryText)));
    command->setToolTip(item.command);
    top->addWidget(name, 1);
    info->addLayout(top);
    info->addWidget(source);
    info->addWidget(command);
    layout->addLayout(info, 1);

    auto* missing = new QLabel(tr("File not found"), card);
    missing->setObjectName(QStringLiteral("missingLabel"));
    missing->setToolTip(QDir::toNativeSeparators(item.exePath));
    missing->setStyleSheet(QStringLiteral("background-color: %1;color: %2;padding: 4px 10px;border-radius: 6px;"
                                          "font-size: 12px;font-weight: 500;")
                               .arg(colour(Palette::DangerFill), colour(Palette::DangerText)));
    missing->setVisible(!item.exists);
    top->addWidget(missing, 0, Qt::AlignVCenter);

    auto* remove = new QPushButton(tr("Remove"), card);
    remove->setObjectName(QStringLiteral("removeButton"));
    remove->setCursor(Qt::PointingHandCursor);
    remove->setStyleSheet(QStringLiteral("QPushButton {  background-color: %1;  color: %2;  border: none;  border-radius: 6px;"
                                         "  padding: 4px 10px;  font-size: 12px;  font-weight: 500;}"
                                         "QPushButton:hover { background-color: %3; }")
                              .arg(colour(Palette::LightFill), colour(Palette::DangerText), colour(Palette::DangerHover)));
    remove->setVisible(!item.exists && item.source != StartupSource::NoEntry);
    connect(remove, &QPushButton::clicked, this, &StartupPage::onRemoveClicked);
    top->addWidget(remove, 0, Qt::AlignVCenter);

    auto* status = new QLabel(tr("Enabled"), card);
    status->setObjectName(QStringLiteral("statusLabel"));
    status->setStyleSheet(QStringLiteral("background-color: %1;color: %2;padding: 4px 10px;border-radius: 6px;"
                                         "font-size: 12px;font-weight: 500;")
                              .arg(colour(Palette::SuccessFill), colour(Palette::SuccessText)));
    top->addWidget(status, 0, Qt::AlignVCenter);

    updateCard(card, item);
    return card;
}

void StartupPage::updateCard(QWidget* card, const StartupEntry& item)
{
    if (auto* status = card->findChild<QLabel*>(QStringLiteral("statusLabel")))
        status->setVisible(item.enabled);
    if (auto* iconLabel = card->findChild<QLabel*>(QStringLiteral("iconLabel")))
        iconLabel->setStyleSheet(iconTileStyle(iconLabel->property("hasRealIcon").toBool(), item.enabled));
    if (auto* source = card->findChild<ElidedLabel*>(QStringLiteral("sourceLabel"))) {
        const QString where = sourceText(item.source);
        const QString line = item.publisher.isEmpty() ? where : item.publisher + QStringLiteral(" · ") + where;
        source->setFullText(line);
        source->setKeptText(where);
        source->setToolTip(line);
    }
}

// Each failure returns a null pixmap, which createCard answers with the text symbol. Missing files
// and folders are ruled out before the icon provider is asked, so it cannot supply a generic icon
// for them.
QPixmap StartupPage::loadAppIcon(const QString& exePath, int size)
{
    if (exePath.isEmpty())
        return QPixmap();
    const QFileInfo file(exePath);
    if (!file.exists() || !file.isFile())
        return QPixmap();
    const QIcon icon = QFileIconProvider().icon(file);
    if (icon.isNull())
        return QPixmap();
    const QPixmap pixmap = icon.pixmap(size, size, QIcon::Normal, QIcon::Off);
    if (pixmap.isNull() || pixmap.width() <= 0)
        return QPixmap();
    return pixmap;
}

// Finds the entry through the sender: the check box, its parent card, then the card's itemIndex.
// Called other than by a check box's signal, it gets -1 and returns. The manager is asked first,
// and m_items changes only once it reports success.
void StartupPage::onItemToggled(bool checked)
{
    auto* checkBox = qobject_cast<QCheckBox*>(sender());
    QWidget* card = checkBox ? checkBox->parentWidget() : nullptr;
    const int index = card ? card->property("itemIndex").toInt() : -1;
    if (!m_manager || index < 0 || index >= m_items.size())
        return;

    StartupEntry& item = m_items[index];
    StartupEntry now;
    if (!m_manager->setEntryEnabled(item, checked, &now)) {
        // m_items is untouched at this point, so the box returns to its former state. Signals are
        // blocked because setChecked would emit toggled and run this slot again with the opposite
        // value.
        checkBox->blockSignals(true);
        checkBox->setChecked(!checked);
        checkBox->blockSignals(false);
        QMessageBox::warning(this, tr("Operation Failed"),
                             checked ? tr("Failed to add startup item") : tr("Failed to remove startup item"),
                             QMessageBox::Ok);
        return;
    }
    // The card keeps the matched program's name and publisher.
    now.displayName = item.displayName;
    now.publisher = item.publisher;
    // Has to be copied before the assignment below, which replaces the whole entry with the one
    // received from the manager.
    now.keyName = item.keyName;
    item = now;
    item.enabled = checked;
    // The card is updated in place and m_items is not sorted again, so the itemIndex of the other
    // cards stays valid. The enabled-first order is restored by the next refreshList.
    updateCard(card, item);

    const int enabled = int(std::count_if(m_items.cbegin(), m_items.cend(), [](const StartupEntry& e) { return e.enabled; }));
    updateCountLabel(int(m_items.size()), enabled);

    Logger::instance()->info(checked ? QStringLiteral("Switched \"%1\" on at log-on").arg(item.displayName)
                                     : QStringLiteral("Switched \"%1\" off at log-on").arg(item.displayName));
}

// Looks up the entry in the same way as onItemToggled, asks for confirmation, and then has the
// manager write the backup and remove the entry. Declining leaves everything as it was.
void StartupPage::onRemoveClicked()
{
    auto* button = qobject_cast<QPushButton*>(sender());
    QWidget* card = button ? button->parentWidget() : nullptr;
    const int index = card ? card->property("itemIndex").toInt() : -1;
    if (!m_manager || index < 0 || index >= m_items.size())
        return;
    const StartupEntry item = m_items.at(index);
    const QString backup = StartupManager::defaultBackupPath(item);
    // Names the entry's own file if it has one, otherwise the general text for its source.
    const QString where = item.filePath.isEmpty() ? sourceText(item.source) : QDir::toNativeSeparators(item.filePath);
    // No is the default button, so pressing Enter straight away keeps the entry.
    const QMessageBox::StandardButton answer = QMessageBox::question(
        this, tr("Remove Startup Entry"),
        tr("Remove \"%1\" (%2)? Its program cannot be found. A backup is written to %3 first.")
            .arg(item.name, where, QDir::toNativeSeparators(backup)),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (answer != QMessageBox::Yes)
        return;

    QString error;
    // The backup path is the same one the question showed. On failure the list and its cards stay
    // unchanged and the warning includes the manager's error text.
    if (!m_manager->removeEntry(item, backup, &error)) {
        QMessageBox::warning(this, tr("Operation Failed"),
                             tr("\"%1\" could not be removed: %2").arg(item.name, error), QMessageBox::Ok);
        return;
    }
    // Later entries move up by one: after removing index 2, the former entry 3 is at 2. The
    // rebuild gives the cards matching itemIndex values.
    m_items.removeAt(index);
    refreshList();
}
