#pragma once

#include "linkwell/savesequence.h"
#include "platform/progress.h"

#include <functional>

class QPushButton;
class TfrmProgress;

// The progress window of the save, with a Cancel button under the bar while the save waits for
// the router to accept a logon.
class SaveProgress final : public Progress, public LogonLoopExit {
public:
    explicit SaveProgress(TfrmProgress& window);

    void show(const QString& text, int maximum) override;
    void setPosition(int position) override;
    int position() const override;
    void advance() override;
    void close() override;

    void offerCancel(bool offered) override;
    bool cancelRequested() const override { return m_cancelRequested; }

    TfrmProgress& window() const { return m_window; }
    QPushButton* cancelButton() const { return m_cancel; }

    // A close of the window that this does not ask for (the window manager's, Alt+F4 while it
    // has the focus) leaves it up and goes to `closeAsked`: the main window's to decide.
    void setCloseAsked(std::function<void()> closeAsked) { m_closeAsked = std::move(closeAsked); }
    bool closing() const { return m_closing; }
    void askClose() const {
        if (m_closeAsked)
            m_closeAsked();
    }

private:
    TfrmProgress& m_window;
    std::function<void()> m_closeAsked;
    bool m_closing = false;
    QPushButton* m_cancel = nullptr;
    bool m_cancelRequested = false;
};
