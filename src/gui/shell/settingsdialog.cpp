#include "gui/shell/settingsdialog.h"

#include "gui/common/appservices.h"
#include "core/autostart.h"
#include "gui/shell/aboutdialog.h"
#include "gui/common/cardpainter.h"
#include "gui/common/palette.h"
#include "gui/common/settingkeys.h"

#include <QCheckBox>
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
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setFixedSize(450, 400);
    setModal(true);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 24, 24, 24);
    layout->setSpacing(20);

    auto* title = new QLabel(tr("Settings"), this);
    title->setStyleSheet(QStringLiteral("color: %1; font-size: 20px; font-weight: 600;").arg(color(Palette::Text)));
    layout->addWidget(title);

    const QString groupStyle =
        QStringLiteral("QGroupBox { font-size: 14px; font-weight: 500; color: %1; border: 1px solid %2; border-radius: 8px; margin-top: 8px; padding-top: 16px; }"
                       "QGroupBox::title { subcontrol-origin: margin; left: 12px; padding: 0 4px; }")
            .arg(color(Palette::Text), color(Palette::Border));
    const QString checkStyle = QStringLiteral("color: %1; font-size: 13px;").arg(color(Palette::Text));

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
    m_confirmCleanCheck->setChecked(true);
    m_backupRegistryCheck->setChecked(true);

    layout->addStretch();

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

    loadSettings();
}

void SettingsDialog::loadSettings()
{
    QSettings* settings = AppServices::instance()->settings();
    if (!settings)
        return;
    m_autoStartCheck->setChecked(settings->value(AutoStart, false).toBool());
    m_minimizeToTrayCheck->setChecked(settings->value(MinimizeToTray, false).toBool());
    m_confirmCleanCheck->setChecked(settings->value(ConfirmClean, true).toBool());
    m_backupRegistryCheck->setChecked(settings->value(BackupRegistry, true).toBool());
}

void SettingsDialog::saveSettings()
{
    QSettings* settings = AppServices::instance()->settings();
    if (!settings)
        return;
    const bool wasAutoStart = settings->value(AutoStart, false).toBool();
    settings->setValue(AutoStart, m_autoStartCheck->isChecked());
    settings->setValue(MinimizeToTray, m_minimizeToTrayCheck->isChecked());
    settings->setValue(ConfirmClean, m_confirmCleanCheck->isChecked());
    settings->setValue(BackupRegistry, m_backupRegistryCheck->isChecked());
    settings->sync();
    if (m_autoStartCheck->isChecked() != wasAutoStart)
        setAutoStart(m_autoStartCheck->isChecked());
}

void SettingsDialog::setAutoStart(bool enable)
{
    if (enable)
        Autostart::enable(QCoreApplication::applicationFilePath());
    else
        Autostart::disable();
}

void SettingsDialog::onSaveClicked()
{
    saveSettings();
    accept();
}

void SettingsDialog::onCancelClicked()
{
    reject();
}

void SettingsDialog::onAboutClicked()
{
    AboutDialog about(this);
    about.exec();
}

void SettingsDialog::paintEvent(QPaintEvent*)
{
    paintShadowedCard(this, 16);
}
