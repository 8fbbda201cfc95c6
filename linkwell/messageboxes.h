#pragma once

#include "linkwell/linkwellmessages.h"

// Plain system message boxes without an owner, each with an OK button.
class MessageBoxes final : public LinkwellMessages {
public:
    void show(Kind kind, const QString& caption, const QString& text) override;
};
