#pragma once

#include "app/discstart/launcherpictures.h"

#include <future>

#include <QImage>
#include <QList>
#include <QWidget>

class PictureButton;
class MessagePresenter;
class QLabel;
class QPushButton;
class Shell;
struct TDiscstartGlobals;
struct TMenuStart;

// The launcher window: a title, a page of menu entries (the main page or the sub-page of an
// entry), a footer with the copyright line and Exit.
class TfrmDiscstartMain final : public QWidget {
    Q_OBJECT

public:
    // `vistaOrLater`: whether this system starts programs elevated on request.
    TfrmDiscstartMain(TDiscstartGlobals& globals, Shell& startApp, MessagePresenter& presenter,
                      bool vistaOrLater, QWidget* parent = nullptr);

    // Caption, title and footer from setup.ini, once the folders are known.
    void ReadMenuTexts();

    void FormShow();
    void FormActivate();
    void ClearMenuItems();
    void BuildMainPage();
    void BuildSubPage(int ownerNumber);
    void MenuItemClick(int number);
    void RunElevated(const QString& file, const QStringList& arguments);
    void btnBackClick();
    void btnExitClick();

    const TLauncherPictureList& images32X32() const { return Images32X32; }
    // True while a started program is waited for.
    bool isWaiting() const { return m_waiting; }

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildLayout();
    QString backgroundPath() const;
    void showEntries(const QList<PictureButton*>& labels);
    void startPlain(const TMenuStart& start);
    void startWaiting(const TMenuStart& start);
    void restoreAfterWait();
    void showShellError(const QString& errorText);

    TDiscstartGlobals& m_globals;
    Shell& m_startApp;
    MessagePresenter& m_presenter;
    bool m_vistaOrLater;
    TLauncherPictureList Images32X32;
    bool m_waiting = false;
    bool m_closeAfterWait = false;
    bool m_centred = false;
    // The entry whose sub-page shows; 0 on the main page.
    int m_subPageOwner = 0;
    // The page was built by a show that has not painted yet.
    bool m_pageBuiltForShow = false;
    // The background for the first show, decoded on a worker thread while the page is built.
    std::future<QImage> m_backgroundAhead;

    QLabel* imageBack = nullptr;
    QWidget* panelTop = nullptr;
    QLabel* labTitel = nullptr;
    QWidget* panelMain = nullptr;
    QPushButton* btnBack = nullptr;
    QWidget* panelBottom = nullptr;
    QLabel* labCopyWrite = nullptr;
    QPushButton* btnExit = nullptr;
};
