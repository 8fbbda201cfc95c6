#pragma once

#include "linkwell/linkwellmessages.h"

#include <functional>

#include <QList>
#include <QStringList>

// Remembers every message box instead of showing it; a hook may look at the screen meanwhile.
class RecordingMessages final : public LinkwellMessages {
public:
    void show(Kind kind, const QString& caption, const QString& text) override {
        kinds.append(kind);
        captions.append(caption);
        texts.append(text);
        if (onShow)
            onShow();
    }
    void clear() {
        kinds.clear();
        captions.clear();
        texts.clear();
    }

    QList<Kind> kinds;
    QStringList captions;
    QStringList texts;
    std::function<void()> onShow;
};
