#pragma once

#include <QPixmap>
#include <QWidget>

// The picture under the feedback form's pages: a soft sky-to-white wash with a band
// across the top that carries the page's heading.
class FormBackground final : public QWidget {
    Q_OBJECT

public:
    // The height of the band, which the pages leave to their headings.
    static constexpr int kBandHeight = 66;

    explicit FormBackground(bool withBand, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    bool m_withBand;
    QPixmap m_picture;
};
