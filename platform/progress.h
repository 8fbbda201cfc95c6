#pragma once

#include <QString>

// The small progress window that long router operations show: a caption and a bar.
class Progress {
public:
    virtual ~Progress() = default;
    // Shows the window with its caption and the bar's maximum; the bar starts empty.
    virtual void show(const QString& text, int maximum) = 0;
    virtual void setPosition(int position) = 0;
    virtual int position() const = 0;
    // Moves the bar on by one.
    virtual void advance() = 0;
    virtual void close() = 0;
};
