#pragma once

#include "platform/progress.h"

class QTextStream;

// The progress window of a terminal: its caption goes to standard error, once per showing, so
// that a person waiting knows what the router is doing. The bar is only counted.
class StderrProgress final : public Progress {
public:
    explicit StderrProgress(QTextStream& err)
        : m_err(err) {}

    void show(const QString& text, int maximum) override;
    void setPosition(int position) override { m_position = position; }
    int position() const override { return m_position; }
    void advance() override { ++m_position; }
    void close() override {}

private:
    QTextStream& m_err;
    int m_position = 0;
};
