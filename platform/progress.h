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

// A progress nobody sees, for runs without a window to show it in: it only keeps the position.
class SilentProgress final : public Progress {
public:
    void show(const QString&, int) override { m_position = 0; }
    void setPosition(int position) override { m_position = position; }
    int position() const override { return m_position; }
    void advance() override { ++m_position; }
    void close() override {}

private:
    int m_position = 0;
};
