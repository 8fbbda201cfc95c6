#pragma once

#include <QWidget>

struct AppContext;
class QLabel;
class QTextBrowser;

// The hint window docked to the right of the main window in help-desk mode: the help topic of
// the control under the pointer. The user cannot close it.
class TfrmApplicationHints final : public QWidget {
    Q_OBJECT

public:
    explicit TfrmApplicationHints(AppContext& context, QWidget* parent = nullptr);

    // Topic 0 of the wizard's help file.
    void ShowDefaultHint();
    // The pointer entered a control with this help number; `helpFile` is the run's help file.
    void showControlHint(int helpNumber, const QString& helpFile);
    // As high as `mainWindow`, against its right edge, at its top.
    void dockBeside(const QWidget* mainWindow);

    QTextBrowser* hintView() const { return sideHint; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    AppContext& m_context;
    QWidget* panelTitle = nullptr;
    QLabel* labCaption = nullptr;
    QTextBrowser* sideHint = nullptr;
};
