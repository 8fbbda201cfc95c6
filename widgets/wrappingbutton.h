#pragma once

#include <QPushButton>

// A push button whose caption wraps onto as many lines as its width needs.
class WrappingButton final : public QPushButton {
    Q_OBJECT

public:
    WrappingButton(const QString& text, int width, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }
    // Where the caption is drawn, wrapped and centred.
    QRect captionRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_width;
};
