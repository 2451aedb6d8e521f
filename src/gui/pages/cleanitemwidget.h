#pragma once

#include "engine/scanresult.h"

#include <QWidget>

class QCheckBox;
class QLabel;

// One item line inside an unfolded category. Keeps its own copy of the item
// and never writes the engine's records; the category widget does that.
class CleanItemWidget : public QWidget
{
    Q_OBJECT

public:
    // riskNote: the tooltip of the risk badge, the rule's description.
    explicit CleanItemWidget(const CleanItem& item, QWidget* parent = nullptr, const QString& riskNote = QString());

    bool isChecked() const;
    void setChecked(bool checked);
    void setShowSize(bool show);

    const CleanItem& item() const { return m_item; }

Q_SIGNALS:
    void checkStateChanged(bool checked);

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QString secondLine() const;

    CleanItem m_item;
    QCheckBox* m_checkBox = nullptr;
    QLabel* m_nameLabel = nullptr;
    QLabel* m_pathLabel = nullptr;
    QLabel* m_sizeLabel = nullptr;
    QLabel* m_riskBadge = nullptr;
    bool m_hovered = false;
    bool m_showSize = true;
};
