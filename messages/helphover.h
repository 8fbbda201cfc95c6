#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

struct AppContext;
class QWidget;
class TfrmApplicationHints;

// The hover protocol of help-desk mode: the pointer entering a watched control shows the topic of
// its help number in the hint window; leaving it shows the default hint. Outside help-desk mode
// it does nothing.
class HelpHover final : public QObject {
    Q_OBJECT

public:
    HelpHover(const AppContext& context, TfrmApplicationHints* hints, QString helpFile,
              QObject* parent = nullptr);

    // Watches `control`, giving it `helpNumber` (setHelpContext) when one is passed.
    void watch(QWidget* control, int helpNumber = -1);

    void componentMouseEnter(QWidget* control);
    void componentMouseLeave(QWidget* control);

    // The same protocol by help number, for dialogs that report hovers through callbacks
    // (HelpHoverCallbacks) because they sit below this layer.
    void showTopic(int helpNumber);
    void showDefaultHint();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    const AppContext& m_context;
    QPointer<TfrmApplicationHints> m_hints;
    QString m_helpFile;
};
