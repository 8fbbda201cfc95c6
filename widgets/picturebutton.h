#pragma once

#include <QPixmap>
#include <QString>
#include <QWidget>

// A picture that works as a button, with or without a caption: the wizard's play buttons, the
// utility menu's items and the launcher's entries. It shows its normal picture, another while
// the pointer is over it and a third while it is pressed; a missing one keeps the one before it
// in that order. The picture stands at the leading edge, or above a caption placed below it.
// Tab reaches it, Return or Space presses it as a click does, a focused one shows a frame, and
// screen readers see a push button named by its accessible name (the caption, if it has one).
class PictureButton final : public QWidget {
    Q_OBJECT

public:
    enum class CaptionPlace {
        Beside, // after the picture, a link that underlines under the pointer
        Below,  // under the picture, centred and wrapped
    };

    explicit PictureButton(QWidget* parent = nullptr, int tag = 0);

    // What the button stands for to its form: a page, an entry.
    int tag() const { return m_tag; }

    void setPictures(const QPixmap& normal, const QPixmap& hover, const QPixmap& pressed);
    // One picture for every state; a null one leaves the button without a picture.
    void setPicture(const QPixmap& picture);
    const QPixmap& picture() const { return m_normal; }
    // Back to the normal picture, as after a click.
    void showNormal();

    QString caption() const { return m_caption; }
    void setCaption(const QString& caption);
    void setCaptionPlace(CaptionPlace place);
    // Where a caption beside the picture starts, kept also while there is no picture.
    void setCaptionIndent(int indent);
    // Where the caption's text ends, from the button's leading edge.
    int captionEnd() const;
    // Where the caption is drawn with the normal picture: below it, wrapped to the button's
    // width, or beside it on one line, elided when longer.
    QRect captionRect() const;
    CaptionPlace captionPlace() const { return m_place; }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    const QPixmap& shownPicture() const;
    QSize pictureSize(const QPixmap& picture) const;
    int captionIndent() const;
    QRect captionRect(int pictureHeight) const;
    QRect pictureRect(const QPixmap& picture) const;
    QPixmap atScreenScale(const QPixmap& picture, QSize place) const;
    void drawCaption(QPainter& painter, int pictureHeight) const;

    int m_tag;
    QPixmap m_normal;
    QPixmap m_hover;
    QPixmap m_pressed;
    QString m_caption;
    CaptionPlace m_place = CaptionPlace::Beside;
    int m_indent = -1;
    bool m_hovered = false;
    bool m_down = false;
};
