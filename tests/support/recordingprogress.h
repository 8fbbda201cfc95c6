/*
 * Holds the window's present state, shown and position, beside a history: each show() adds one
 * text and one maximum at the same index, and closes are counted. Nothing clears the history.
 */
#pragma once

#include "platform/progress.h"

#include <QList>
#include <QStringList>

// Remembers what the progress window would have shown.
class RecordingProgress final : public Progress {
public:
    void show(const QString& text, int maximum) override;
    // Stored as given, not held to the maximum.
    void setPosition(int position) override { m_position = position; }
    int position() const override { return m_position; }
    void advance() override { ++m_position; }
    void close() override;

    bool isShown() const { return m_shown; }
    const QStringList& texts() const { return m_texts; }
    const QList<int>& maximums() const { return m_maximums; }
    int closeCount() const { return m_closeCount; }

private:
    bool m_shown = false;
    int m_position = 0;
    int m_closeCount = 0;
    QStringList m_texts;
    QList<int> m_maximums;
};
