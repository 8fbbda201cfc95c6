#pragma once

#include <QList>
#include <QPixmap>
#include <QWidget>

struct AppContext;
class MenuPictureLabel;
class QLabel;
class QPushButton;
class QStackedWidget;
class RouterLogonFields;
class RouterSession;

// The utility window and main window of Routewise. In a wizard run it stays hidden; shown with
// neither run mode set, it closes at once and so ends the program.
class TfrmMain final : public QWidget {
    Q_OBJECT

public:
    static constexpr int kMenuPictureSlots = 7;
    static constexpr int kTestPictureSlots = 5;

    TfrmMain(AppContext& context, RouterSession& session, QWidget* parent = nullptr);

    // The logon dialog's fields, which hold the router's address and password for the run.
    void setLogonFields(RouterLogonFields* fields) { m_logonFields = fields; }
    RouterLogonFields* logonFields() const { return m_logonFields; }

    // Picture lists: test-status pictures (32 x 32) and menu pictures (128 x 64). An empty
    // slot shows no picture.
    QList<QPixmap> imagesTesting32X32;
    QList<QPixmap> images128x64;

    // Shows the menu pictures of images128x64 on the menu items.
    void showMenuPictures();

    QLabel* labTitle = nullptr;
    QLabel* labCopyWrite = nullptr;
    QStackedWidget* noteBookUtil = nullptr;
    MenuPictureLabel* labISP = nullptr;
    MenuPictureLabel* labVOIP = nullptr;
    MenuPictureLabel* labAdmin = nullptr;
    MenuPictureLabel* labWireless = nullptr;
    MenuPictureLabel* labDiagnostics = nullptr;
    MenuPictureLabel* labInternetPingTest = nullptr;
    QPushButton* btnClose = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void buildTitleBar();
    void buildMenuPage();
    void buildBottomBar();
    MenuPictureLabel* addMenuItem(QWidget* page, int tag, int left, int top);
    bool runModeSet() const;
    void FormShow();
    void FormClose();

    AppContext& m_context;
    RouterSession& m_session;
    RouterLogonFields* m_logonFields = nullptr;
    QPixmap m_background;
    bool m_closed = false;
};
