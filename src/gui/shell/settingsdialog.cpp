/*
 * Builds the modal settings dialog in code and moves values between its widgets and the
 * application's QSettings. The constructor makes every widget first and then calls loadSettings,
 * so the widgets start from the stored values. From then on edits live only in the widgets, the
 * exclusion list included; saveSettings, reached through the Save button, is what writes them
 * back. Saving also puts the exclusions into effect and changes the autostart entry if its box was
 * changed. Cancel closes the dialog without writing anything.
 */
#include "gui/shell/settingsdialog.h"

#include "gui/common/appservices.h"
#include "core/autostart.h"
#include "gui/shell/aboutdialog.h"
#include "gui/common/cardpainter.h"
#include "gui/common/palette.h"
#include "gui/common/settingkeys.h"

#include "cleaners/junk/junkcleaner.h"
#include "engine/exclusions.h"

#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QSpinBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QVBoxLayout>

namespace {

using SettingKeys::AutoStart;
using SettingKeys::BackupRegistry;
using SettingKeys::ConfirmClean;
using SettingKeys::MinimizeToTray;

// Turns a palette constant into the QString that the style strings' arg() calls take.
QString color(const char* c)
{
    return QLatin1String(c);
}

QPushButton* makeButton(const QString& text, const QString& style, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    button->setFixedSize(80, 36);
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(style);
    return button;
}

} // namespace

SettingsDialog::SettingsDialog(QWidget* parent)
    : QDialog(parent)
{
    // Without a frame and with a translucent background the window has no look of its own;
    // paintEvent has to draw the card behind the widgets.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setFixedSize(560, 720);
    setModal(true);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 24, 24, 24);
    layout->setSpacing(14);

    auto* title = new QLabel(tr("Settings"), this);
    title->setStyleSheet(QStringLiteral("color: %1; font-size: 20px; font-weight: 600;").arg(color(Palette::Text)));
    layout->addWidget(title);

    const QString groupStyle =
        QStringLiteral("QGroupBox { font-size: 14px; font-weight: 500; color: %1; border: 1px solid %2; border-radius: 8px; margin-top: 8px; padding-top: 16px; }"
                       "QGroupBox::title { subcontrol-origin: margin; left: 12px; padding: 0 4px; }")
            .arg(color(Palette::Text), color(Palette::Border));
    const QString checkStyle = QStringLiteral("color: %1; font-size: 13px;").arg(color(Palette::Text));

    // Adds a titled group with two check boxes. The box pointers are taken by reference, so the
    // call itself fills the member variables passed in, and these are valid only after it returns.
    auto addGroup = [&](const QString& name, QCheckBox*& first, const QString& firstText,
                        QCheckBox*& second, const QString& secondText) {
        auto* group = new QGroupBox(name, this);
        group->setStyleSheet(groupStyle);
        auto* groupLayout = new QVBoxLayout(group);
        groupLayout->setSpacing(12);
        first = new QCheckBox(firstText, group);
        second = new QCheckBox(secondText, group);
        for (QCheckBox* box : {first, second}) {
            box->setStyleSheet(checkStyle);
            groupLayout->addWidget(box);
        }
        layout->addWidget(group);
    };
    addGroup(tr("General"), m_autoStartCheck, tr("Start with Windows"),
             m_minimizeToTrayCheck, tr("Minimize to tray on close"));
    addGroup(tr("Cleaning"), m_confirmCleanCheck, tr("Confirm before cleaning"),
             m_backupRegistryCheck, tr("Auto backup before registry cleaning"));
    // These defaults matter when there is no settings object, since loadSettings then returns
    // without touching the boxes. They match the fallback values it uses for the same two keys, so
    // keep both places in step.
    m_confirmCleanCheck->setChecked(true);
    m_backupRegistryCheck->setChecked(true);

    auto* binGroup = new QGroupBox(tr("Move deleted files to the Recycle Bin"), this);
    binGroup->setStyleSheet(groupStyle);
    auto* binLayout = new QHBoxLayout(binGroup);
    binLayout->setSpacing(16);
    m_trashJunkCheck = new QCheckBox(tr("Junk files"), binGroup);
    m_trashBrowserCheck = new QCheckBox(tr("Browser data"), binGroup);
    m_trashLargeFilesCheck = new QCheckBox(tr("Large files"), binGroup);
    for (QCheckBox* box : {m_trashJunkCheck, m_trashBrowserCheck, m_trashLargeFilesCheck}) {
        box->setStyleSheet(checkStyle);
        binLayout->addWidget(box);
    }
    binLayout->addStretch();
    layout->addWidget(binGroup);

    auto* keepRow = new QHBoxLayout;
    auto* keepLabel = new QLabel(tr("Delete backups older than"), this);
    keepLabel->setStyleSheet(checkStyle);
    m_keepDaysSpin = new QSpinBox(this);
    // Zero is the lowest value and stands for no age limit: a spin box shows its special text in
    // place of its minimum, so 0 reads "Never" and 1 to 3650 read as days.
    m_keepDaysSpin->setRange(0, 3650);
    m_keepDaysSpin->setSpecialValueText(tr("Never"));
    // The unit takes the count's plural form: "1 Tag", "30 Tage".
    const auto countDays = [this](int days) {
        // The translated text is cut around the number, because the spin box draws the number
        // itself. For 30 and "30 Tage" the number is found at 0, so the prefix is empty and the
        // suffix is " Tage". A translation that puts words before the number gets them as prefix.
        // If the number does not occur in the text, the whole text becomes the suffix.
        const QString text = tr("%n day(s)", "", days);
        const QString number = QString::number(days);
        const qsizetype at = text.indexOf(number);
        m_keepDaysSpin->setPrefix(at < 0 ? QString() : text.left(at));
        m_keepDaysSpin->setSuffix(at < 0 ? text : text.mid(at + number.size()));
    };
    // The prefix and suffix are set anew at each change of value, since going from 1 to 2 can
    // change the word and not just the number.
    connect(m_keepDaysSpin, &QSpinBox::valueChanged, this, countDays);
    m_keepDaysSpin->setToolTip(tr("The newest five backups are always kept."));
    keepRow->addWidget(keepLabel);
    keepRow->addWidget(m_keepDaysSpin);
    keepRow->addStretch();
    layout->addLayout(keepRow);

    auto* exclusionGroup = new QGroupBox(tr("Exclusions"), this);
    exclusionGroup->setStyleSheet(groupStyle);
    auto* exclusionLayout = new QVBoxLayout(exclusionGroup);
    exclusionLayout->setSpacing(8);
    auto* exclusionHint = new QLabel(
        tr("Folders, files and name patterns (such as *.psd) the scans never list. Paths may use placeholders such as %USERPROFILE%."),
        exclusionGroup);
    exclusionHint->setWordWrap(true);
    exclusionHint->setStyleSheet(QStringLiteral("color: %1; font-size: 12px;").arg(color(Palette::SecondaryText)));
    exclusionLayout->addWidget(exclusionHint);
    m_exclusionList = new QListWidget(exclusionGroup);
    m_exclusionList->setStyleSheet(QStringLiteral("QListWidget { border: 1px solid %1; border-radius: 6px; color: %2; font-size: 12px; }")
                                       .arg(color(Palette::Border), color(Palette::Text)));
    m_exclusionList->setMinimumHeight(90);
    exclusionLayout->addWidget(m_exclusionList, 1);
    auto* typedRow = new QHBoxLayout;
    m_exclusionEdit = new QLineEdit(exclusionGroup);
    m_exclusionEdit->setPlaceholderText(tr("Path or pattern"));
    connect(m_exclusionEdit, &QLineEdit::returnPressed, this, &SettingsDialog::addTypedExclusion);
    typedRow->addWidget(m_exclusionEdit, 1);
    const QString smallButton =
        QStringLiteral("QPushButton { background-color: %1; color: %2; border: none; border-radius: 6px; font-size: 12px; padding: 6px 10px; }"
                       "QPushButton:hover { background-color: %3; }")
            .arg(color(Palette::LightFill), color(Palette::Text), color(Palette::LightFillHover));
    // Returns the button so that the caller can connect it at once. It captures the constructor's
    // locals by reference, so it must not be kept for use after the constructor ends.
    const auto addSmall = [&](const QString& text, QHBoxLayout* row) {
        auto* button = new QPushButton(text, exclusionGroup);
        button->setCursor(Qt::PointingHandCursor);
        button->setStyleSheet(smallButton);
        row->addWidget(button);
        return button;
    };
    connect(addSmall(tr("Add"), typedRow), &QPushButton::clicked, this, &SettingsDialog::addTypedExclusion);
    exclusionLayout->addLayout(typedRow);
    auto* pickRow = new QHBoxLayout;
    connect(addSmall(tr("Add folder…"), pickRow), &QPushButton::clicked, this, [this] {
        // The file dialogs give an empty string when cancelled, which adds nothing. Qt returns
        // paths with forward slashes, so on Windows "C:/Work/Raw" is turned into "C:\Work\Raw"
        // first; a path typed in the usual way then matches it when duplicates are looked for.
        const QString folder = QFileDialog::getExistingDirectory(this, tr("Exclude folder"), QDir::homePath());
        if (!folder.isEmpty())
            addExclusion(QDir::toNativeSeparators(folder));
    });
    connect(addSmall(tr("Add file…"), pickRow), &QPushButton::clicked, this, [this] {
        const QString file = QFileDialog::getOpenFileName(this, tr("Exclude file"), QDir::homePath());
        if (!file.isEmpty())
            addExclusion(QDir::toNativeSeparators(file));
    });
    pickRow->addStretch();
    connect(addSmall(tr("Remove"), pickRow), &QPushButton::clicked, this, [this] {
        // Deleting a list item also takes it out of its list. With no current item the pointer is
        // null and the delete does nothing. The stored exclusions stay as they are until Save.
        delete m_exclusionList->currentItem();
    });
    exclusionLayout->addLayout(pickRow);
    layout->addWidget(exclusionGroup, 1);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(12);
    m_aboutButton = makeButton(tr("About"),
                               QStringLiteral("QPushButton { background-color: transparent; color: %1; border: 1px solid %2; border-radius: 8px; font-size: 13px; }"
                                              "QPushButton:hover { background-color: %3; }")
                                   .arg(color(Palette::Text), color(Palette::Border), color(Palette::LightFill)),
                               this);
    m_cancelButton = makeButton(
        tr("Cancel"),
        QStringLiteral("QPushButton { background-color: %1; color: %2; border: none; border-radius: 8px; font-size: 13px; }"
                       "QPushButton:hover { background-color: %3; }")
            .arg(color(Palette::LightFill), color(Palette::Text), color(Palette::LightFillHover)),
        this);
    m_saveButton = makeButton(
        tr("Save"),
        QStringLiteral("QPushButton { background-color: %1; color: %2; border: none; border-radius: 8px; font-size: 13px; }"
                       "QPushButton:hover { background-color: %3; }")
            .arg(color(Palette::Primary), color(Palette::InverseText), color(Palette::PrimaryDark)),
        this);
    buttons->addWidget(m_aboutButton);
    buttons->addStretch();
    buttons->addWidget(m_cancelButton);
    buttons->addWidget(m_saveButton);
    layout->addLayout(buttons);

    connect(m_saveButton, &QPushButton::clicked, this, &SettingsDialog::onSaveClicked);
    connect(m_cancelButton, &QPushButton::clicked, this, &SettingsDialog::onCancelClicked);
    connect(m_aboutButton, &QPushButton::clicked, this, &SettingsDialog::onAboutClicked);

    // Must come after all widgets are made, because loading writes to them without checking for
    // null.
    loadSettings();
    // Also when loading left the value as it was.
    countDays(m_keepDaysSpin->value());
}

// Fills the widgets from the stored settings and can be called again to drop unsaved edits.
// Without a settings object the widgets keep what they show.
void SettingsDialog::loadSettings()
{
    QSettings* settings = AppServices::instance()->settings();
    if (!settings)
        return;
    m_autoStartCheck->setChecked(settings->value(AutoStart, false).toBool());
    m_minimizeToTrayCheck->setChecked(settings->value(MinimizeToTray, false).toBool());
    m_confirmCleanCheck->setChecked(settings->value(ConfirmClean, true).toBool());
    m_backupRegistryCheck->setChecked(settings->value(BackupRegistry, true).toBool());
    // No fallback is given for these boxes or for the number of days: what counts when nothing is
    // stored is decided in SettingKeys.
    m_trashJunkCheck->setChecked(SettingKeys::isOn(SettingKeys::TrashJunk));
    m_trashBrowserCheck->setChecked(SettingKeys::isOn(SettingKeys::TrashBrowser));
    m_trashLargeFilesCheck->setChecked(SettingKeys::isOn(SettingKeys::TrashLargeFiles));
    // The spin box clamps what it is given, so a stored 5000 would show as 3650 and be written
    // back as 3650 by the next save.
    m_keepDaysSpin->setValue(SettingKeys::backupKeepDays());
    // Emptied first, or loading a second time would list each entry twice; addItems does not go
    // through the duplicate check in addExclusion.
    m_exclusionList->clear();
    m_exclusionList->addItems(settings->value(SettingKeys::Exclusions).toStringList());
}

// The one way in for entries the user adds, typed or picked. Spaces around the entry are cut
// before the comparison, so " *.psd " is refused when "*.psd" is listed. The comparison is exact
// and minds case: "*.PSD" would be added as a second entry.
void SettingsDialog::addExclusion(const QString& entry)
{
    const QString trimmed = entry.trimmed();
    if (trimmed.isEmpty() || !m_exclusionList->findItems(trimmed, Qt::MatchExactly).isEmpty())
        return;
    m_exclusionList->addItem(trimmed);
}

// The field is cleared even when the entry was empty or already listed, ready for the next one.
void SettingsDialog::addTypedExclusion()
{
    addExclusion(m_exclusionEdit->text());
    m_exclusionEdit->clear();
}

void SettingsDialog::saveSettings()
{
    QSettings* settings = AppServices::instance()->settings();
    if (!settings)
        return;
    // Read before the new value is written below; afterwards the stored value would equal the box,
    // and the comparison at the end could never see a change.
    const bool wasAutoStart = settings->value(AutoStart, false).toBool();
    settings->setValue(AutoStart, m_autoStartCheck->isChecked());
    settings->setValue(MinimizeToTray, m_minimizeToTrayCheck->isChecked());
    settings->setValue(ConfirmClean, m_confirmCleanCheck->isChecked());
    settings->setValue(BackupRegistry, m_backupRegistryCheck->isChecked());
    settings->setValue(SettingKeys::TrashJunk, m_trashJunkCheck->isChecked());
    settings->setValue(SettingKeys::TrashBrowser, m_trashBrowserCheck->isChecked());
    settings->setValue(SettingKeys::TrashLargeFiles, m_trashLargeFilesCheck->isChecked());
    settings->setValue(SettingKeys::BackupKeepDays, m_keepDaysSpin->value());
    // The list is rebuilt from the rows in the order shown, so removed entries drop out and
    // nothing else has to track them.
    QStringList exclusions;
    for (int row = 0; row < m_exclusionList->count(); ++row)
        exclusions << m_exclusionList->item(row)->text();
    // An empty list would be stored as an invalid value.
    if (exclusions.isEmpty())
        settings->remove(SettingKeys::Exclusions);
    else
        settings->setValue(SettingKeys::Exclusions, exclusions);
    settings->sync();
    // Comes after the new list is stored, so that the exclusions are applied with the saved state
    // in place.
    SettingKeys::applyExclusions();
    // Autostart is touched only when the box differs from the stored value. With false stored and
    // the box checked it is enabled; saving again without a change leaves it alone.
    if (m_autoStartCheck->isChecked() != wasAutoStart)
        setAutoStart(m_autoStartCheck->isChecked());
}

// Enabling passes on the path of the running executable, so the entry is made for the copy of the
// program that is open now.
void SettingsDialog::setAutoStart(bool enable)
{
    if (enable)
        Autostart::enable(QCoreApplication::applicationFilePath());
    else
        Autostart::disable();
}

// Saves before closing, so whoever gets the accepted result can already read the new values from
// the settings.
void SettingsDialog::onSaveClicked()
{
    saveSettings();
    accept();
}

// Writes nothing, but does not reset the widgets either: in a dialog that is kept, the edits
// remain until loadSettings runs again.
void SettingsDialog::onCancelClicked()
{
    reject();
}

void SettingsDialog::onAboutClicked()
{
    // Lives on the stack, which works because exec() returns only when the about dialog has been
    // closed.
    AboutDialog about(this);
    about.exec();
}

void SettingsDialog::paintEvent(QPaintEvent*)
{
    paintShadowedCard(this, 16);
}
