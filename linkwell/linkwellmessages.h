#pragma once

#include <QString>

// The fixed-text message boxes of the configurator, each with an OK button.
class LinkwellMessages {
public:
    enum class Kind { Information, Warning, Error };

    virtual ~LinkwellMessages() = default;
    virtual void show(Kind kind, const QString& caption, const QString& text) = 0;
};
