#pragma once

#include "messages/tusermessages.h"
#include "platform/messagepresenter.h"

#include <QDialog>

class QLabel;
class QPushButton;

// The message dialog: borderless and white, on top, centred; a caption bar, a title panel with
// the type picture, the text, and a sky-blue bottom bar whose buttons close it with their value.
class TfrmMessage final : public QDialog {
    Q_OBJECT

public:
    static constexpr int kLabelLeft = 54;
    static constexpr int kInfoTop = 86;
    static constexpr int kCaptionHeight = 35;
    static constexpr int kTopHeight = 45;
    static constexpr int kBottomHeight = 42;
    static constexpr int kButtonPanelWidth = 85;
    static constexpr int kDesignWidth = 536;
    static constexpr int kRightMargin = 20;
    // The body width of the program's own notes: the dialog keeps its design width.
    static constexpr int kNoteBodyWidth = kDesignWidth - kLabelLeft - kRightMargin;

    explicit TfrmMessage(QWidget* parent = nullptr);

    // Fills the labels, lays out the button set and picks the picture.
    void setMessage(const TUserMessages& message);

    // The button that closed the dialog (OK until one did).
    MessageAnswer buttonResult() const { return m_buttonResult; }
    int pictureIndex() const { return m_pictureIndex; }
    // The buttons shown, left to right.
    QList<QPushButton*> visibleButtons() const;

    // What's this: the explanation on top; this dialog stays open.
    void btnWhatsThisClick();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // Only the buttons close the dialog.
    void reject() override {}

private:
    struct ButtonPanel {
        QWidget* panel = nullptr;
        QPushButton* button = nullptr;
        TUserMessageButton value = TUserMessageButton::mbtnOK;
    };

    void buildCaption();
    void buildTitle();
    void buildBottom();
    void addButtonPanel(const char* panelName, const char* buttonName, const QString& caption,
                        TUserMessageButton value);
    QList<TUserMessageButton> shownButtons(TUserMessageButtons set) const;
    void layoutButtons();
    void FormShow();
    void buttonClick(TUserMessageButton value);

    QWidget* panelCaption = nullptr;
    QLabel* labCaption = nullptr;
    QWidget* panelTop = nullptr;
    QLabel* imageMessageType = nullptr;
    QLabel* labTitel = nullptr;
    QLabel* labInfo = nullptr;
    QWidget* panelbottom = nullptr;
    QList<ButtonPanel> m_panels;
    QList<TUserMessageButton> m_shown;
    TUserMessages m_message;
    int m_pictureIndex = 3;
    MessageAnswer m_buttonResult = MessageAnswer::Ok;
    bool m_closing = false;
};

// Shows `message` modally in a new dialog and returns the button that closed it.
MessageAnswer ShowAppMessage(const TUserMessages& message, QWidget* parent = nullptr);
