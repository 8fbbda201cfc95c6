#pragma once

#include <QPointer>
#include <QWidget>

struct AppContext;
class QLabel;
class QPushButton;
class QTextBrowser;

// The help-desk information window: a title bar docked above the main window that opens downward
// over it when the pointer enters the title, showing the help topic of the open page; OK folds
// it back.
class TfrmHelpDeskInfo final : public QWidget {
    Q_OBJECT

public:
    static constexpr int kTitleHeight = 30;
    static constexpr int kFoldedWidth = 300;

    explicit TfrmHelpDeskInfo(AppContext& context, QWidget* parent = nullptr);

    // Folds to the title bar, left-aligned with `mainWindow`, its bottom on its top edge; the
    // window expands over `mainWindow` from then on.
    void dockAbove(QWidget* mainWindow);
    // Topic `number` of `helpFile`; the same topic twice in a row leaves the page as it is.
    void showHelpTopic(int number, const QString& helpFile);

    void Panel1MouseEnter();
    void btnOKClick();

    QTextBrowser* infoView() const { return helpDeskInfo; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    AppContext& m_context;
    QPointer<QWidget> m_mainWindow;
    QWidget* Panel1 = nullptr;
    QLabel* Label1 = nullptr;
    QTextBrowser* helpDeskInfo = nullptr;
    QWidget* panelBottom = nullptr;
    QPushButton* btnOK = nullptr;
};
