#include "wizard/videoplaybacksurface.h"

#include <QPainter>
#include <QVideoFrame>
#include <QVideoSink>

VideoPlaybackSurface::VideoPlaybackSurface(QWidget* parent)
    : QWidget(parent)
    , m_sink(new QVideoSink(this)) {
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    connect(m_sink, &QVideoSink::videoFrameChanged, this, &VideoPlaybackSurface::showFrame);
}

// The sink may hand over one last frame as it goes; by then this widget is half destroyed, so
// the sink goes first.
VideoPlaybackSurface::~VideoPlaybackSurface() {
    delete m_sink;
}

void VideoPlaybackSurface::clear() {
    m_picture = QImage();
    update();
}

void VideoPlaybackSurface::showFrame(const QVideoFrame& frame) {
    if (!frame.isValid())
        return;
    m_picture = frame.toImage();
    update();
}

void VideoPlaybackSurface::paintEvent(QPaintEvent* /*event*/) {
    if (m_picture.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(rect(), m_picture);
}
