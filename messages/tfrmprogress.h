#pragma once

#include "platform/progress.h"

#include <QWidget>

class ActivityIndicator;
class QLabel;
class QProgressBar;

// The small window that long router operations show: a bold caption over a bar with a turning
// activity sign beside it, on a white rounded panel, borderless, on top and centred. Every
// show starts with an empty bar. The corners are cut by a mask, so they are clean with or
// without a compositor.
class TfrmProgress final : public QWidget, public Progress {
    Q_OBJECT

public:
    explicit TfrmProgress(QWidget* parent = nullptr);

    using QWidget::show;
    void show(const QString& text, int maximum) override;
    // Positions beyond the bar's ends stop at them.
    void setPosition(int position) override;
    int position() const override;
    void advance() override;
    void close() override;

    QLabel* info() const { return labInfo; }
    QProgressBar* bar() const { return ProgressBar1; }
    ActivityIndicator* activity() const { return m_activity; }

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void FormShow();
    void paintAtOnce();

    QLabel* labInfo = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    ActivityIndicator* m_activity = nullptr;
};
