#pragma once

#include <QPushButton>

// A window button of the title bar that paints its own glyph.
class WinButton : public QPushButton
{
    Q_OBJECT

public:
    enum Type { Minimize = 0, Maximize = 1, Restore = 2, Close = 3, Menu = 4 };

    explicit WinButton(int type, QWidget* parent = nullptr);

    int type() const { return m_type; }
    void setType(int type);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    qint32 m_type;
};
