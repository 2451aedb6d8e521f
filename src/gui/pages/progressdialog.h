#pragma once

#include "engine/cleanengine.h"
#include "gui/common/framelessdialog.h"

class ElidedLabel;
class SvgIconView;
class QHBoxLayout;
class QLabel;
class QProgressBar;
class QPushButton;

// The small frameless window a cleaning page shows while its engine scans or
// cleans. Not modal; the page switches it to its finished look at the end.
class ProgressDialog : public FramelessDialog
{
    Q_OBJECT

public:
    enum Mode { Scan = 0, Clean = 1 };

    explicit ProgressDialog(int mode, QWidget* parent = nullptr);

    void setProgress(int current, int total);
    void setCurrentPath(const QString& text);
    void setCleanedSize(qint64 bytes);
    // The symbol on the badge: a magnifier or a broom while working, a tick
    // or a cross at the end. Drawn: a symbol glyph would load a fallback font.
    SvgIconView* mark() const { return m_mark; }
    void setFinished(bool success, const QString& message);
    // A button beside the close button that shows the file at path in the
    // file manager, for a result that wrote one.
    void addShowInFolderButton(const QString& text, const QString& path);
    // A button that lists what the clean could not remove, and why.
    void addFailureDetailsButton(const QList<CleanEngine::Failure>& failures);

    int mode() const { return m_mode; }
    bool isFinished() const { return m_finished; }

Q_SIGNALS:
    void cancelRequested();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPushButton* addSideButton(const QString& text, const char* objectName);
    // The designed size, or larger where the texts need more room.
    void fitToTexts();

    int m_mode;
    bool m_finished = false;
    QLabel* m_iconLabel = nullptr; // the round badge
    SvgIconView* m_mark = nullptr; // on it
    QLabel* m_titleLabel = nullptr;
    QLabel* m_statusLabel = nullptr;
    ElidedLabel* m_detailLabel = nullptr;
    QProgressBar* m_progressBar = nullptr;
    QLabel* m_percentLabel = nullptr;
    QPushButton* m_cancelButton = nullptr;
    QPushButton* m_closeButton = nullptr;
    QHBoxLayout* m_buttons = nullptr;
};
