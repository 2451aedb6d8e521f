#pragma once

#include <QDialog>
#include <QPoint>

class QLabel;
class QProgressBar;
class QPushButton;

// The small frameless window shown while a large file scan runs: a busy bar,
// the folder being scanned, the files found so far and Cancel.
class ScanProgressDialog : public QDialog
{
    Q_OBJECT

public:
    explicit ScanProgressDialog(QWidget* parent);

    void updateProgress(const QString& currentPath, int foundCount, qint64 totalSize);

    QLabel* pathLabel() const { return m_pathLabel; }
    QLabel* countLabel() const { return m_countLabel; }
    QProgressBar* progressBar() const { return m_progressBar; }
    QPushButton* cancelButton() const { return m_cancelButton; }

Q_SIGNALS:
    void cancelRequested();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QLabel* m_titleLabel = nullptr;
    QLabel* m_pathLabel = nullptr;
    QLabel* m_countLabel = nullptr;
    QProgressBar* m_progressBar = nullptr;
    QPushButton* m_cancelButton = nullptr;
    bool m_dragging = false;
    QPoint m_dragOffset;
};
