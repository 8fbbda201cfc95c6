#include "linkwell/saveprogress.h"

#include "messages/tfrmprogress.h"

#include <QCloseEvent>
#include <QPushButton>

namespace {

constexpr int kWidth = 310;
constexpr int kHeight = 84;
constexpr int kHeightWithCancel = 114;

// Keeps the progress window up against closes that the save's own steps did not ask for.
class ForeignCloseFilter final : public QObject {
public:
    ForeignCloseFilter(const SaveProgress& progress, QObject* parent)
        : QObject(parent)
        , m_progress(progress) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Close || m_progress.closing())
            return QObject::eventFilter(watched, event);
        event->ignore();
        m_progress.askClose();
        return true;
    }

private:
    const SaveProgress& m_progress;
};

} // namespace

SaveProgress::SaveProgress(TfrmProgress& window)
    : m_window(window) {
    m_cancel = new QPushButton(QStringLiteral("Cancel"), &window);
    m_cancel->setObjectName(QStringLiteral("btnProgressCancel"));
    m_cancel->setGeometry(kWidth - 8 - 75, kHeight - 8, 75, 25);
    m_cancel->hide();
    window.installEventFilter(new ForeignCloseFilter(*this, &window));
    QObject::connect(m_cancel, &QPushButton::clicked, m_cancel, [this] {
        m_cancelRequested = true;
        m_cancel->setEnabled(false);
    });
}

void SaveProgress::show(const QString& text, int maximum) {
    m_window.show(text, maximum);
}

void SaveProgress::setPosition(int position) {
    m_window.setPosition(position);
}

int SaveProgress::position() const {
    return m_window.position();
}

void SaveProgress::advance() {
    m_window.advance();
}

void SaveProgress::close() {
    m_closing = true;
    m_window.close();
    m_closing = false;
}

void SaveProgress::offerCancel(bool offered) {
    m_cancelRequested = false;
    m_cancel->setEnabled(true);
    m_cancel->setVisible(offered);
    m_window.setFixedSize(kWidth, offered ? kHeightWithCancel : kHeight);
}
