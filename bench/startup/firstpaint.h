#pragma once

#include "bench/startup/shownexitcode.h"

#include <cstdlib>

#include <QEvent>
#include <QObject>
#include <QWidget>

// Ends the process the moment the first widget of type T has been painted: the end point of a
// "start to dialog shown" measurement, the same for every program measured.

template <typename T> class ExitOnFirstPaint final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && qobject_cast<T*>(watched) != nullptr) {
            static_cast<QWidget*>(watched)->removeEventFilter(this);
            std::_Exit(kShownExitCode);
        }
        return QObject::eventFilter(watched, event);
    }
};
