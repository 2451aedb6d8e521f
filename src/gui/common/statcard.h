#pragma once

#include <QWidget>

class QLabel;
class QPainter;

// The figure card at the right of a cleaning page's header: an icon in a
// tinted square, a large value and a small title.
class StatCard : public QWidget
{
    Q_OBJECT

public:
    StatCard(const QString& title, const QString& iconPath, QWidget* parent = nullptr);

    void setValue(const QString& value);
    void setTitle(const QString& title);
    QString value() const;
    QString title() const;

    // 180 wide at least, wider where a language's title or the figure needs it.
    QSize minimumSizeHint() const override;

    // The white rounded card with its grey outline; category rows paint the same.
    static void paintCard(QWidget* widget);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QLabel* m_iconLabel = nullptr;
    QLabel* m_valueLabel = nullptr;
    QLabel* m_titleLabel = nullptr;
    QWidget* m_iconContainer = nullptr;
};
