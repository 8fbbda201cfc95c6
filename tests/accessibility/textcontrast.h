#pragma once

#include <QList>
#include <QString>

class QWidget;

// The least contrast between a text and its ground that reads well.
inline constexpr double kReadableContrast = 4.5;

struct TextContrast {
    QString control;
    QString text;
    // The text's colour against the pixels behind its strokes: 1 when it cannot be seen.
    double ratio = 1;
};

// Every visible, enabled text of `window`, each measured on the window as drawn: once as it
// is and once without its text, so that what is behind it is what the window really shows there.
QList<TextContrast> textContrasts(QWidget* window);
