#pragma once

#include <QColor>
#include <QString>

// The colours every window and page uses, as style-sheet colour texts.
namespace Palette {

constexpr const char* Primary = "#10B981";
constexpr const char* PrimaryDark = "#059669";
constexpr const char* Text = "#111827";
constexpr const char* SecondaryText = "#6B7280";
constexpr const char* TertiaryText = "#9CA3AF";
constexpr const char* Border = "#E5E7EB";
constexpr const char* LightFill = "#F3F4F6";
constexpr const char* PageBackground = "#F9FAFB";
constexpr const char* Card = "#FFFFFF";
constexpr const char* CheckBorder = "#D1D5DB";
constexpr const char* Danger = "#EF4444";
constexpr const char* DangerText = "#DC2626";
constexpr const char* DangerFill = "#FEE2E2";
constexpr const char* DangerHover = "#FECACA";
constexpr const char* Warning = "#F59E0B";
constexpr const char* SuccessFill = "#DCFCE7";
constexpr const char* SuccessText = "#166534";
constexpr const char* Accent = "#FCD34D";
constexpr const char* CloseHover = "#E81123";

// Labels and glyphs on a coloured fill.
constexpr const char* InverseText = "#FFFFFF";
// The empty part of progress bars and of the gauge ring.
constexpr const char* Track = "#E5E7EB";
// Hover of buttons filled with LightFill.
constexpr const char* LightFillHover = "#E5E7EB";
// Hover of Danger buttons, as PrimaryDark is of Primary ones.
constexpr const char* DangerDark = "#DC2626";
constexpr const char* DangerFaint = "#FEF2F2";
// Fills on a white card: hovered rows and headers, the column strip.
constexpr const char* SubtleFill = "#F9FAFB";
constexpr const char* AlternateRow = "#FAFBFC";
constexpr const char* Disabled = "#D1D5DB";
// The dashboard's filled buttons grey out darker, under a white label.
constexpr const char* DisabledDark = "#9CA3AF";
constexpr const char* MessageBoxText = "#333333";

// The dashboard's welcome badge, a diagonal gradient.
constexpr const char* WelcomeBadgeStart = "#D1FAE5";
constexpr const char* WelcomeBadgeEnd = "#A7F3D0";
// Each dashboard category card has its own icon tile and bar colour.
constexpr const char* JunkTile = "#DCFCE7";
constexpr const char* JunkBar = "#22C55E";
constexpr const char* BrowserTile = "#DBEAFE";
constexpr const char* BrowserBar = "#3B82F6";
constexpr const char* RegistryTile = "#FEF3C7";
constexpr const char* RegistryBar = "#F59E0B";
constexpr const char* TipFill = "#F0FDF4";
constexpr const char* TipBorder = "#BBF7D0";

constexpr const char* GroupTitle = "#374151";
constexpr const char* TooltipFill = "#1F2937";

// The title bar's menu uses cooler greys than the pages.
constexpr const char* MenuLine = "#E2E8F0";
constexpr const char* MenuText = "#334155";
constexpr const char* MenuHover = "#F1F5F9";
constexpr const char* MenuHoverText = "#1E293B";

// Translucent layers: rgba() where only style sheets use them, #AARRGGBB
// where a painter does, as QColor does not read rgba().
constexpr const char* NavText = "#E6FFFFFF";
constexpr const char* NavSeparator = "rgba(255,255,255,0.2)";
constexpr const char* NavHover = "#26FFFFFF";
constexpr const char* HeaderButton = "rgba(255,255,255,0.15)";
constexpr const char* HeaderButtonHover = "rgba(255,255,255,0.25)";
constexpr const char* HeaderSubtext = "rgba(255,255,255,0.85)";
constexpr const char* WindowButtonHover = "#0D000000";
constexpr const char* Shadow = "#000000";
constexpr const char* StatIconFill = "rgba(16, 185, 129, 0.1)";

// "#RRGGBB" colour of a RiskLevel; TertiaryText for values outside 0..2.
QString riskColor(int level);

// Shadow at an alpha of 0..255: each elevation casts its own strength.
QColor shadow(int alpha);

// The program's style sheet (":/styles/style.qss"), whose colours it writes
// @Name@, with each replaced by the palette's colour of that name; a name
// the palette does not give stays as written.
QString styleSheet();

// File types of the large file results, as the map and the breakdown show them.
constexpr const char* TypeVideo = "#8B5CF6";
constexpr const char* TypeAudio = "#EC4899";
constexpr const char* TypeArchive = "#F59E0B";
constexpr const char* TypeImage = "#3B82F6";
constexpr const char* TypeDocument = "#14B8A6";
constexpr const char* TypeOther = "#64748B";
// Files below the size threshold, known only as a folder's sum.
constexpr const char* TypeSmaller = "#CBD5E1";
constexpr const char* MapFolder = "#F1F5F9";
constexpr const char* MapFolderHeader = "#E2E8F0";

} // namespace Palette
