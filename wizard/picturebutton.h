#pragma once

#include <QLabel>
#include <QPixmap>

// A picture that works as a button: its normal picture, another while the pointer is over it
// and a third while it is pressed. A missing picture keeps the one before it in that order. The
// picture sits at the button's left, as drawn, so a caption can stand beside it. Tab reaches it,
// Return or Space presses it, and screen readers see a button named by its accessible name.
class PictureButton final : public QLabel {
    Q_OBJECT

public:
    explicit PictureButton(QWidget* parent = nullptr);

    void setPictures(const QPixmap& normal, const QPixmap& hover, const QPixmap& pressed);
    // Back to the normal picture, as after a click.
    void showNormal();

signals:
    void clicked();

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void showPicture(const QPixmap& picture);

    QPixmap m_normal;
    QPixmap m_hover;
    QPixmap m_pressed;
};
