#pragma once

#include <QLabel>
#include <QPixmap>

// One entry of the launcher's menu: its picture, then its caption in bold, vertically centred.
// A click, Return or Space is reported with the entry's number (its tag); Tab reaches it and a
// focused entry shows a dashed frame.
class MenuItemLabel final : public QLabel {
    Q_OBJECT

public:
    MenuItemLabel(int tag, const QString& caption, const QString& hint, QWidget* parent);

    int tag() const { return m_tag; }
    void setPicture(const QPixmap& picture);
    const QPixmap& picture() const { return m_picture; }
    // Where the caption's text ends, from the label's left edge.
    int captionEnd() const;

signals:
    void clicked(int tag);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    int m_tag;
    QPixmap m_picture;
    bool m_hovered = false;
};
