#pragma once

#include "linkwell/savesequence.h"
#include "platform/progress.h"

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

private:
    TfrmProgress& m_window;
    QPushButton* m_cancel = nullptr;
    bool m_cancelRequested = false;
};
