#pragma once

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

} // namespace Palette
