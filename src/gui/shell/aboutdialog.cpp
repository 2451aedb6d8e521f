/*
 * Builds the About card in one go: the constructor stacks a broom tile, the name, the version, a
 * feature list and an OK button in one column, then settles the height from what that column
 * needs. The window itself is frameless and translucent, so the visible card comes from
 * paintEvent(), which draws it behind the child widgets. No widget is kept in a member, as Qt's
 * parent ownership holds them.
 */
#include "gui/shell/aboutdialog.h"

#include "gui/common/cardpainter.h"
#include "gui/common/palette.h"

#include <QColor>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

// The height check at the end measures the finished column, so a new row has to be added before
// it.
AboutDialog::AboutDialog(QWidget* parent)
    : QDialog(parent)
{
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    // Leaves the pixels paintEvent() does not touch see-through; without it the area around the
    // card would show as an opaque rectangle.
    setAttribute(Qt::WA_TranslucentBackground);
    setFixedSize(400, 380);
    setModal(true);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(32, 32, 32, 32);
    layout->setSpacing(16);
    layout->setAlignment(Qt::AlignCenter);

    auto* icon = new QLabel(QStringLiteral("\U0001F9F9"), this);
    icon->setObjectName(QStringLiteral("aboutIcon"));
    icon->setFixedSize(72, 72);
    icon->setAlignment(Qt::AlignCenter);
    // Brand green at alpha 0x20. Style sheets read nine-character colours as
    // #AARRGGBB, so the alpha goes first.
    QColor tile(QLatin1String(Palette::Primary));
    tile.setAlpha(0x20);
    // Plain name() would give #RRGGBB and lose the alpha, turning the faint tile into a solid one.
    icon->setStyleSheet(QStringLiteral("background-color: %1; border-radius: 16px; font-size: 36px;")
                            .arg(tile.name(QColor::HexArgb)));
    layout->addWidget(icon, 0, Qt::AlignCenter);

    auto* name = new QLabel(QStringLiteral("Quillmont"), this);
    name->setAlignment(Qt::AlignCenter);
    name->setStyleSheet(QStringLiteral("color: %1; font-size: 24px; font-weight: 700;").arg(QLatin1String(Palette::Text)));
    layout->addWidget(name);

    auto* version = new QLabel(tr("Version %1").arg(QStringLiteral(QUILLMONT_VERSION)), this);
    version->setObjectName(QStringLiteral("aboutVersion"));
    version->setAlignment(Qt::AlignCenter);
    version->setStyleSheet(QStringLiteral("color: %1; font-size: 13px;").arg(QLatin1String(Palette::SecondaryText)));
    layout->addWidget(version);

    auto* description = new QLabel(
        tr("Your Personal System Butler\n\n"
           "🧹 Junk Cleaner - Free up valuable disk space\n"
           "🌐 Browser Cleaner - Protect your privacy\n"
           "🔧 Registry Cleaner - Boost system performance\n"
           "⚡ Startup Manager - Speed up boot time"),
        this);
    description->setObjectName(QStringLiteral("aboutDescription"));
    description->setAlignment(Qt::AlignLeft);
    description->setWordWrap(true);
    description->setStyleSheet(QStringLiteral("color: %1; font-size: 13px; line-height: 1.5;").arg(QLatin1String(Palette::TertiaryText)));
    layout->addWidget(description);

    layout->addSpacing(12);
    layout->addStretch();

    auto* ok = new QPushButton(tr("OK"), this);
    ok->setFixedSize(100, 36);
    ok->setCursor(Qt::PointingHandCursor);
    ok->setStyleSheet(
        QStringLiteral("QPushButton { background-color: %1; color: %2; border: none; border-radius: 8px; font-size: 14px; }"
                       "QPushButton:hover { background-color: %3; }")
            .arg(QLatin1String(Palette::Primary), QLatin1String(Palette::InverseText),
                 QLatin1String(Palette::PrimaryDark)));
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(ok, 0, Qt::AlignCenter);

    // Wider fonts than the one the card was laid out for would cut off the
    // last lines of the description; the card grows instead.
    const int needed = layout->totalHeightForWidth(width());
    // The measured height includes the margins and the wrapped description. At 410 the card
    // becomes 400 by 410; at 350 it keeps its 380.
    if (needed > height())
        setFixedHeight(needed);
}

void AboutDialog::paintEvent(QPaintEvent*)
{
    paintShadowedCard(this, 20);
}
