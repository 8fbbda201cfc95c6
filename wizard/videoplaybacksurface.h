#pragma once

#include <QImage>
#include <QVideoSink>
#include <QWidget>

class QVideoFrame;

// The display rectangle of the video panel: it paints the player's latest frame stretched over
// itself and nothing before the first one, so the panel's caption shows until the picture
// covers it. Frames are painted as widgets are, so a grab of the window shows the picture.
class VideoPlaybackSurface final : public QWidget {
    Q_OBJECT

public:
    explicit VideoPlaybackSurface(QWidget* parent = nullptr);
    ~VideoPlaybackSurface() override;

    // The sink to give the player as its video output.
    QVideoSink* videoSink() const { return m_sink; }
    bool hasPicture() const { return !m_picture.isNull(); }
    // Forgets the last picture (a new video starts on the bare panel).
    void clear();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void showFrame(const QVideoFrame& frame);

    QVideoSink* m_sink;
    QImage m_picture;
};
