#pragma once

#include <QPixmap>
#include <QWidget>

// A menu item of the utility window: a picture above a bold caption that wraps, with a hand
// cursor and a hint. Its tag is the index of the page it opens. Tab reaches it, Return or
// Space starts it as a click does, and a focused item shows a focus frame.
class MenuPictureLabel final : public QWidget {
    Q_OBJECT

public:
    MenuPictureLabel(int tag, QWidget* parent = nullptr);

    int tag() const { return m_tag; }
    QString caption() const { return m_caption; }
    void setCaption(const QString& caption);
    void setPicture(const QPixmap& picture);

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    int m_tag;
    QString m_caption;
    QPixmap m_picture;
};
