/*
 * Each show() starts again at position 0 and adds to both lists.
 */
#include "tests/support/recordingprogress.h"

void RecordingProgress::show(const QString& text, int maximum) {
    m_shown = true;
    m_position = 0;
    m_texts.append(text);
    m_maximums.append(maximum);
}

void RecordingProgress::close() {
    m_shown = false;
    ++m_closeCount;
}
