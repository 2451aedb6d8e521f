#include "gui/startup/startuppage.h"

#include "core/logger.h"
#include "gui/common/palette.h"
#include "gui/common/textelide.h"

#include <QCheckBox>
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
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace {

QString colour(const char* paletteColour)
{
    return QLatin1String(paletteColour);
}

QString iconTileColour(bool enabled)
{
    return colour(enabled ? Palette::SuccessFill : Palette::LightFill);
}

QString iconTileStyle(bool hasRealIcon, bool enabled)
{
    const QString style = hasRealIcon
        ? QStringLiteral("background-color: %1; border-radius: 8px; padding: 2px;")
        : QStringLiteral("background-color: %1; border-radius: 8px; font-size: 16px;");
    return style.arg(iconTileColour(enabled));
}

} // namespace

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
    titles->addWidget(title);
    titles->addWidget(subtitle);
    header->addLayout(titles);
    header->addStretch();
    m_countLabel = new QLabel(tr("0 programs"), this);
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
    m_loadingIconLabel = new QLabel(QStringLiteral("●"), m_loadingWidget);
    m_loadingIconLabel->setAlignment(Qt::AlignCenter);
    m_loadingIconLabel->setStyleSheet(QStringLiteral("font-size: 36px; color: %1;").arg(colour(Palette::Primary)));
    m_loadingTextLabel = new QLabel(tr("Scanning installed programs..."), m_loadingWidget);
    m_loadingTextLabel->setAlignment(Qt::AlignCenter);
    m_loadingTextLabel->setStyleSheet(QStringLiteral("font-size: 15px; color: %1;").arg(colour(Palette::SecondaryText)));
    auto* loadingHint = new QLabel(tr("First load may take a few seconds"), m_loadingWidget);
    loadingHint->setAlignment(Qt::AlignCenter);
    loadingHint->setStyleSheet(QStringLiteral("font-size: 13px; color: %1;").arg(colour(Palette::TertiaryText)));
    loadingLayout->addWidget(m_loadingIconLabel);
    loadingLayout->addWidget(m_loadingTextLabel);
    loadingLayout->addWidget(loadingHint);
    m_loadingWidget->hide();
    content->addWidget(m_loadingWidget);

    m_scrollArea = new QScrollArea(this);
    m_scrollArea->setWidgetResizable(true);
    m_scrollArea->setFrameShape(QFrame::NoFrame);
    m_scrollArea->setStyleSheet(QStringLiteral("background: transparent;"));
    m_listWidget = new QWidget;
    m_listLayout = new QVBoxLayout(m_listWidget);
    m_listLayout->setContentsMargins(0, 0, 16, 0);
    m_listLayout->setSpacing(8);
    m_listLayout->addStretch();
    m_scrollArea->setWidget(m_listWidget);
    content->addWidget(m_scrollArea, 1);
    layout->addLayout(content, 1);

    m_animationTimer = new QTimer(this);
    connect(m_animationTimer, &QTimer::timeout, this, &StartupPage::updateLoadingAnimation);
}

StartupPage::~StartupPage()
{
    m_animationTimer->stop();
}

QString StartupPage::shortenedPath(const QString& path)
{
    return elideMiddle(path, 60, 30, 27);
}

QList<QWidget*> StartupPage::cards() const
{
    QList<QWidget*> result;
    for (int i = 0; i < m_listLayout->count(); ++i) {
        QWidget* card = m_listLayout->itemAt(i)->widget();
        if (card)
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
    showLoading(true);
    QTimer::singleShot(100, this, &StartupPage::doLoadApps);
}

void StartupPage::onRefreshClicked()
{
    if (!m_manager)
        return;
    showLoading(true);
    QTimer::singleShot(100, this, &StartupPage::doLoadApps);
}

void StartupPage::onSearchChanged(const QString&)
{
    refreshList();
}

void StartupPage::doLoadApps()
{
    if (!m_manager)
        return;
    m_manager->loadInstalledApps();
    showApps(m_manager->installedApps());
}

void StartupPage::showApps(const QList<InstalledApp>& apps)
{
    m_apps = apps;
    m_loadingWidget->hide();
    m_scrollArea->show();
    m_animationTimer->stop();
    refreshList();
}

void StartupPage::showLoading(bool show)
{
    m_loadingWidget->setVisible(show);
    m_scrollArea->setVisible(!show);
    if (!show) {
        m_animationTimer->stop();
        return;
    }
    m_frameIndex = 0;
    m_loadingIconLabel->setText(QString());
    m_animationTimer->start(400);
}

void StartupPage::updateLoadingAnimation()
{
    static const QString frames[] = {QStringLiteral("●"), QStringLiteral("◐"), QStringLiteral("◑"), QStringLiteral("◒")};
    m_frameIndex = (m_frameIndex + 1) % 4;
    m_loadingIconLabel->setText(frames[m_frameIndex]);
}

void StartupPage::refreshList()
{
    if (!m_manager || !m_listLayout)
        return;

    while (m_listLayout->count() > 0) {
        QLayoutItem* item = m_listLayout->takeAt(0);
        if (QWidget* widget = item->widget())
            widget->deleteLater();
        delete item;
    }

    std::sort(m_apps.begin(), m_apps.end(), [](const InstalledApp& a, const InstalledApp& b) {
        if (a.inStartup != b.inStartup)
            return a.inStartup;
        return a.displayName.toLower() < b.displayName.toLower();
    });

    const QString filter = m_searchEdit ? m_searchEdit->text().toLower() : QString();
    int shown = 0;
    int enabled = 0;
    for (const InstalledApp& app : std::as_const(m_apps)) {
        if (!filter.isEmpty() && !app.displayName.toLower().contains(filter) && !app.exePath.toLower().contains(filter))
            continue;
        m_listLayout->addWidget(createAppCard(app));
        ++shown;
        if (app.inStartup)
            ++enabled;
    }
    m_listLayout->addStretch();
    updateCountLabel(shown, enabled);
}

void StartupPage::updateCountLabel(int programs, int enabled)
{
    m_countLabel->setText(tr("%1 programs · %2 startup items").arg(programs).arg(enabled));
}

QWidget* StartupPage::createAppCard(const InstalledApp& app)
{
    auto* card = new QWidget(m_listWidget);
    card->setObjectName(QStringLiteral("startupCard"));
    card->setStyleSheet(
        QStringLiteral("QWidget#startupCard {  background-color: %1;  border: 1px solid %2;  border-radius: 12px;}")
            .arg(colour(Palette::Card), colour(Palette::Border)));
    card->setFixedHeight(70);
    auto* shadow = new QGraphicsDropShadowEffect(card);
    shadow->setBlurRadius(8);
    shadow->setColor(Palette::shadow(12));
    shadow->setOffset(0, 2);
    card->setGraphicsEffect(shadow);

    auto* layout = new QHBoxLayout(card);
    layout->setContentsMargins(16, 10, 16, 10);
    layout->setSpacing(12);

    auto* checkBox = new QCheckBox(card);
    checkBox->setChecked(app.inStartup);
    checkBox->setProperty("displayName", app.displayName);
    checkBox->setProperty("exePath", app.exePath);
    checkBox->setCursor(Qt::PointingHandCursor);
    connect(checkBox, &QCheckBox::toggled, this, &StartupPage::onItemToggled);
    layout->addWidget(checkBox);

    auto* iconLabel = new QLabel(card);
    iconLabel->setObjectName(QStringLiteral("iconLabel"));
    iconLabel->setFixedSize(36, 36);
    iconLabel->setAlignment(Qt::AlignCenter);
    const QPixmap icon = loadAppIcon(app.exePath, 32);
    const bool hasRealIcon = !icon.isNull();
    if (hasRealIcon)
        iconLabel->setPixmap(icon);
    else
        iconLabel->setText(QStringLiteral("\U0001F4E6"));
    iconLabel->setProperty("hasRealIcon", hasRealIcon);
    iconLabel->setStyleSheet(iconTileStyle(hasRealIcon, app.inStartup));
    layout->addWidget(iconLabel);

    auto* info = new QVBoxLayout;
    info->setSpacing(2);
    info->setContentsMargins(0, 0, 0, 0);
    auto* name = new QLabel(app.displayName, card);
    name->setStyleSheet(QStringLiteral("font-size: 14px; font-weight: 600; color: %1;").arg(colour(Palette::Text)));
    auto* path = new QLabel(shortenedPath(app.exePath), card);
    path->setObjectName(QStringLiteral("pathLabel"));
    path->setStyleSheet(QStringLiteral("font-size: 11px; color: %1;").arg(colour(Palette::TertiaryText)));
    path->setToolTip(app.exePath);
    info->addWidget(name);
    info->addWidget(path);
    layout->addLayout(info, 1);

    auto* status = new QLabel(tr("Enabled"), card);
    status->setObjectName(QStringLiteral("statusLabel"));
    status->setStyleSheet(QStringLiteral("background-color: %1;color: %2;padding: 4px 10px;border-radius: 6px;"
                                         "font-size: 12px;font-weight: 500;")
                              .arg(colour(Palette::SuccessFill), colour(Palette::SuccessText)));
    status->setVisible(app.inStartup);
    layout->addWidget(status, 0, Qt::AlignVCenter);
    return card;
}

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

void StartupPage::onItemToggled(bool checked)
{
    auto* checkBox = qobject_cast<QCheckBox*>(sender());
    if (!checkBox || !m_manager)
        return;

    InstalledApp app;
    app.displayName = checkBox->property("displayName").toString();
    app.exePath = checkBox->property("exePath").toString();

    if (!m_manager->setStartupEnabled(app, checked)) {
        checkBox->blockSignals(true);
        checkBox->setChecked(!checked);
        checkBox->blockSignals(false);
        QMessageBox::warning(this, tr("Operation Failed"),
                             checked ? tr("Failed to add startup item") : tr("Failed to remove startup item"),
                             QMessageBox::Ok);
        return;
    }

    for (InstalledApp& stored : m_apps) {
        if (stored.exePath == app.exePath) {
            stored.inStartup = checked;
            break;
        }
    }

    if (QWidget* card = checkBox->parentWidget()) {
        if (auto* status = card->findChild<QLabel*>(QStringLiteral("statusLabel")))
            status->setVisible(checked);
        if (auto* iconLabel = card->findChild<QLabel*>(QStringLiteral("iconLabel")))
            iconLabel->setStyleSheet(iconTileStyle(iconLabel->property("hasRealIcon").toBool(), checked));
    }

    const int enabled = int(std::count_if(m_apps.cbegin(), m_apps.cend(), [](const InstalledApp& a) { return a.inStartup; }));
    updateCountLabel(int(m_apps.size()), enabled);

    Logger::instance()->info(checked ? QStringLiteral("Added \"%1\" to startup").arg(app.displayName)
                                     : QStringLiteral("Removed \"%1\" from startup").arg(app.displayName));
}
