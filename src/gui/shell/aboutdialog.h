#pragma once

#include <QDialog>

// The small frameless About card opened from the settings dialog.
class AboutDialog : public QDialog
{
    Q_OBJECT

public:
    explicit AboutDialog(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};
