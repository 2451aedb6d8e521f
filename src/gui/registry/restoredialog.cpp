#include "gui/registry/restoredialog.h"

#include "engine/scanresult.h"
#include "gui/common/cardpainter.h"
#include "gui/common/palette.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Column numbers of the tree, counted from 0. They must keep the order of the header labels, and
// NameColumn and SizeColumn must stay first and last because the tooltip loop runs from one to the
// other.
enum Column { NameColumn, DateColumn, KeysColumn, ValuesColumn, SizeColumn };

QString buttonStyle(const char* fill, const char* text, const char* hover)
{
    return QStringLiteral("QPushButton { background-color: %1; color: %2; border: none; border-radius: 8px;"
                          " font-size: 13px; padding: 0 14px; }"
                          "QPushButton:hover { background-color: %3; }"
                          "QPushButton:disabled { background-color: %4; color: %5; }")
        .arg(QLatin1String(fill), QLatin1String(text), QLatin1String(hover), QLatin1String(Palette::Disabled),
             QLatin1String(Palette::InverseText));
}

QPushButton* makeButton(const QString& text, const QString& style, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    button->setFixedHeight(36);
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(style);
    return button;
}

} // namespace

RestoreDialog::RestoreDialog(const QString& backupsFolder, const QStringList& otherFolders, QWidget* parent)
    : FramelessDialog(parent)
    , m_backupsFolder(backupsFolder)
    , m_otherFolders(otherFolders)
{
    setFixedSize(720, 480);
    setModal(true);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 24, 32, 32);
    layout->setSpacing(12);

    auto* title = new QLabel(tr("Restore Registry Backup"), this);
    title->setStyleSheet(
        QStringLiteral("color: %1; font-size: 18px; font-weight: 600;").arg(QLatin1String(Palette::Text)));
    layout->addWidget(title);
    auto* hint = new QLabel(tr("Backups written before registry cleans and startup entry removals, newest first."), this);
    hint->setWordWrap(true);
    hint->setStyleSheet(QStringLiteral("color: %1; font-size: 13px;").arg(QLatin1String(Palette::SecondaryText)));
    layout->addWidget(hint);

    m_list = new QTreeWidget(this);
    m_list->setRootIsDecorated(false);
    m_list->setUniformRowHeights(true);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setHeaderLabels({tr("Name"), tr("Date"), tr("Keys"), tr("Values"), tr("Size")});
    m_list->header()->setStretchLastSection(false);
    m_list->header()->setSectionResizeMode(NameColumn, QHeaderView::Stretch);
    for (int column : {DateColumn, KeysColumn, ValuesColumn, SizeColumn})
        m_list->header()->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    m_list->setStyleSheet(QStringLiteral("QTreeWidget { border: 1px solid %1; border-radius: 8px; color: %2;"
                                         " font-size: 13px; }")
                              .arg(QLatin1String(Palette::Border), QLatin1String(Palette::Text)));
    connect(m_list, &QTreeWidget::itemSelectionChanged, this, &RestoreDialog::onSelectionChanged);
    // A double click does not pass through the restore button's enabled state, so onRestoreClicked
    // repeats the check on the row.
    connect(m_list, &QTreeWidget::itemDoubleClicked, this, &RestoreDialog::onRestoreClicked);
    layout->addWidget(m_list, 1);

    m_emptyLabel = new QLabel(tr("No backups yet."), this);
    m_emptyLabel->setAlignment(Qt::AlignCenter);
    m_emptyLabel->setStyleSheet(QStringLiteral("color: %1; font-size: 13px;").arg(QLatin1String(Palette::TertiaryText)));
    layout->addWidget(m_emptyLabel);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(12);
    m_openButton = makeButton(tr("Open another file…"),
                              buttonStyle(Palette::LightFill, Palette::Text, Palette::LightFillHover), this);
    connect(m_openButton, &QPushButton::clicked, this, &RestoreDialog::onOpenClicked);
    buttons->addWidget(m_openButton);
    buttons->addStretch();
    m_closeButton =
        makeButton(tr("Close"), buttonStyle(Palette::LightFill, Palette::Text, Palette::LightFillHover), this);
    connect(m_closeButton, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addWidget(m_closeButton);
    m_restoreButton =
        makeButton(tr("Restore"), buttonStyle(Palette::Primary, Palette::InverseText, Palette::PrimaryDark), this);
    connect(m_restoreButton, &QPushButton::clicked, this, &RestoreDialog::onRestoreClicked);
    buttons->addWidget(m_restoreButton);
    layout->addLayout(buttons);

    reload();
}

void RestoreDialog::reload()
{
    m_entries = BackupCatalog::list(m_backupsFolder, m_otherFolders);
    m_list->clear();
    const QLocale locale;
    for (const BackupCatalog::Entry& entry : std::as_const(m_entries)) {
        auto* item = new QTreeWidgetItem(m_list);
        item->setText(NameColumn, entry.name());
        item->setText(DateColumn, locale.toString(entry.time, QLocale::ShortFormat));
        const bool counted = entry.registryFile && entry.error.isEmpty();
        item->setText(KeysColumn, counted ? QString::number(entry.keys) : QStringLiteral("–"));
        item->setText(ValuesColumn, counted ? QString::number(entry.values) : QStringLiteral("–"));
        item->setText(SizeColumn, formatSize(entry.size));
        for (int column : {KeysColumn, ValuesColumn, SizeColumn})
            item->setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
        QString tip = QDir::toNativeSeparators(entry.path);
        if (!entry.registryFile)
            tip += QLatin1Char('\n') + tr("A copy of a Startup folder file: copy it back into the Startup folder to restore it.");
        else if (!entry.error.isEmpty())
            tip += QLatin1Char('\n')
                   + tr("Cannot be read: line %1: %2").arg(entry.errorLine).arg(BackupCatalog::errorText(entry.error));
        else if (!entry.note.isEmpty())
            tip += QLatin1Char('\n') + entry.note;
        for (int column = NameColumn; column <= SizeColumn; ++column)
            item->setToolTip(column, tip);
        if (!entry.registryFile || !entry.error.isEmpty())
            item->setForeground(NameColumn, QColor(QLatin1String(Palette::TertiaryText)));
    }
    m_emptyLabel->setVisible(m_entries.isEmpty());
    if (!m_entries.isEmpty())
        m_list->setCurrentItem(m_list->topLevelItem(0));
    onSelectionChanged();
}

// Enables the button for an existing row that is a registry file. Files with a read error count
// too: trying to restore one leads to the message in restoreFile that names the error. The range
// test covers moments when tree and m_entries differ in length, as in reload() before the new rows
// are added.
void RestoreDialog::onSelectionChanged()
{
    const int row = m_list->currentItem() ? m_list->indexOfTopLevelItem(m_list->currentItem()) : -1;
    m_restoreButton->setEnabled(row >= 0 && row < m_entries.size() && m_entries.at(row).registryFile);
}

void RestoreDialog::onRestoreClicked()
{
    const int row = m_list->currentItem() ? m_list->indexOfTopLevelItem(m_list->currentItem()) : -1;
    if (row < 0 || row >= m_entries.size() || !m_entries.at(row).registryFile)
        return;
    restoreFile(m_entries.at(row).path);
}

// Restores a file that need not be in the list. The picker starts in the first of the other
// folders, or in the backups folder if there are none.
void RestoreDialog::onOpenClicked()
{
    const QString start = m_otherFolders.isEmpty() ? m_backupsFolder : m_otherFolders.first();
    const QString path = QFileDialog::getOpenFileName(this, tr("Open registry file"), start,
                                                      tr("Registry files (*.reg)"));
    if (!path.isEmpty())
        restoreFile(path);
}

bool RestoreDialog::restoreFile(const QString& path)
{
    const QString shown = QDir::toNativeSeparators(path);
    const BackupCatalog::Entry entry = BackupCatalog::read(path);
    if (!entry.error.isEmpty()) {
        const QString error = BackupCatalog::errorText(entry.error);
        const QString where = entry.errorLine > 0 ? tr("line %1: %2").arg(entry.errorLine).arg(error) : error;
        QMessageBox::warning(this, tr("Restore"),
                             tr("%1 cannot be restored (%2). Nothing was changed.").arg(shown, where));
        return false;
    }
    const QString question = tr("Write %1 and %2 of %3 back into the registry?")
                                 .arg(tr("%n key(s)", "", entry.keys), tr("%n value(s)", "", entry.values), shown);
    if (QMessageBox::question(this, tr("Restore"), question, QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
        != QMessageBox::Yes)
        return false;

    const BackupCatalog::RestoreResult result = BackupCatalog::restore(path);
    if (!result.parsed) {
        const QString error = BackupCatalog::errorText(result.error);
        const QString where = result.errorLine > 0 ? tr("line %1: %2").arg(result.errorLine).arg(error) : error;
        QMessageBox::warning(this, tr("Restore"),
                             tr("%1 cannot be restored (%2). Nothing was changed.").arg(shown, where));
        return false;
    }
    // A failed import may have taken nothing or (on Windows) part: the counts
    // made before it would say more than is known.
    if (!result.applied) {
        QMessageBox::warning(this, tr("Restore"), tr("%1 was not restored completely: %2").arg(shown, result.error));
        return false;
    }
    const BackupCatalog::Changes& c = result.changes;
    QString summary = tr("Keys created: %1\nValues set: %2\nKeys deleted: %3\nValues deleted: %4\nAlready as saved: %5")
                          .arg(c.keysCreated)
                          .arg(c.valuesSet)
                          .arg(c.keysDeleted)
                          .arg(c.valuesDeleted)
                          .arg(c.unchanged);
    QMessageBox::information(this, tr("Restore"), tr("%1 was restored.").arg(shown) + QStringLiteral("\n\n") + summary);
    return true;
}

void RestoreDialog::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event);
    paintBorderedCard(this, 16);
}
