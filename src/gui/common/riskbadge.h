#pragma once

#include <QCoreApplication>
#include <QString>

class QLabel;
class QWidget;

// The badge that warns before a risky entry is ticked: "Caution" for medium,
// "High risk" for high, the rule's description as tooltip.
class RiskBadge
{
    Q_DECLARE_TR_FUNCTIONS(RiskBadge)

public:
    // Empty for low risk and for values outside the known levels.
    static QString text(int level);
    // Null for low risk (0 or below).
    static QLabel* create(int level, const QString& description, QWidget* parent);
};
