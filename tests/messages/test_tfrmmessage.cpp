#include "messages/tfrmmessage.h"
#include "tests/support/screenshot.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

Q_DECLARE_METATYPE(TUserMessageType)

namespace {

TUserMessages message(TUserMessageButtons buttons, const QString& body = QStringLiteral("Body"),
                      const QString& title = QStringLiteral("Title")) {
    TUserMessages record;
    record.messageType = TUserMessageType::tmConferm;
    record.buttons = buttons;
    record.heading = QStringLiteral("Caption");
    record.description = title;
    record.body = body + QStringLiteral("\r\n");
    record.whatsThis = QStringLiteral("Because it helps.\r\n");
    record.whatsThisDescription = QStringLiteral("About this question");
    return record;
}

TfrmMessage* activeMessage() {
    return qobject_cast<TfrmMessage*>(QApplication::activeModalWidget());
}

void clickIn(TfrmMessage* form, const char* button) {
    QVERIFY(form != nullptr);
    auto* target = form->findChild<QPushButton*>(QLatin1String(button));
    QVERIFY(target != nullptr && target->isVisible());
    QTest::mouseClick(target, Qt::LeftButton);
}

// Presses `button` in the dialog that will be open once the event loop runs.
void pressLater(const char* button) {
    QTimer::singleShot(0, [button] { clickIn(activeMessage(), button); });
}

} // namespace

class TestTfrmMessage : public QObject {
    Q_OBJECT

private slots:
    void buttonSets_data();
    void buttonSets();
    void okTakesTheFocusBesideCancel();
    void buttonResults_data();
    void buttonResults();
    void whatsThisLeavesTheQuestionOpen();
    void onlyButtonsClose();
    void pictures_data();
    void pictures();
    void longBodyWidensAndHeightens();
    void longTitleGivesTheWidth();
    void bodyIsPlainText();
    void neverNarrowerThanItsButtons();
    void lineWiderThanTheScreenWraps();
};

void TestTfrmMessage::buttonSets_data() {
    QTest::addColumn<int>("buttons");
    QTest::addColumn<QStringList>("shown");
    QTest::newRow("OK") << 1 << QStringList{"btnOK"};
    QTest::newRow("OK + Cancel") << 17 << QStringList{"btnOK", "btnCancel"};
    QTest::newRow("Yes + No") << 6 << QStringList{"btnYes", "btnNo"};
    QTest::newRow("Yes + No + What's this") << 38 << QStringList{"btnYes", "btnNo", "btnWhatsThis"};
    QTest::newRow("Retry alone still closes") << 8 << QStringList{"btnOK"};
    QTest::newRow("OK + Yes still closes") << 5 << QStringList{"btnOK"};
    QTest::newRow("no buttons still closes") << 0 << QStringList{"btnOK"};
}

// The shown panels sit side by side against the right edge of the bottom bar.
void TestTfrmMessage::buttonSets() {
    QFETCH(int, buttons);
    QFETCH(QStringList, shown);
    TfrmMessage form;
    form.setMessage(message(static_cast<TUserMessageButtons>(buttons)));
    form.show();
    QStringList names;
    int right = -1;
    for (QPushButton* button : form.visibleButtons()) {
        names << button->objectName();
        QWidget* panel = button->parentWidget();
        QVERIFY(panel->x() > right - 1);
        QCOMPARE(panel->width(), TfrmMessage::kButtonPanelWidth);
        QCOMPARE(button->size(), QSize(75, 25));
        right = panel->geometry().right();
    }
    QCOMPARE(names, shown);
    QCOMPARE(right, form.findChild<QWidget*>("panelbottom")->width() - 1);
    const auto all = form.findChildren<QPushButton*>();
    for (QPushButton* button : all)
        QCOMPARE(button->isVisible(), shown.contains(button->objectName()));
}

void TestTfrmMessage::okTakesTheFocusBesideCancel() {
    TfrmMessage form;
    form.setMessage(message(MessageButtonSet::OKCancel));
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(form.focusWidget(), form.findChild<QPushButton*>("btnOK"));
}

void TestTfrmMessage::buttonResults_data() {
    QTest::addColumn<int>("buttons");
    QTest::addColumn<QString>("press");
    QTest::addColumn<MessageAnswer>("result");
    QTest::newRow("OK") << 1 << "btnOK" << MessageAnswer::Ok;
    QTest::newRow("OK of OK + Cancel") << 17 << "btnOK" << MessageAnswer::Ok;
    QTest::newRow("Cancel") << 17 << "btnCancel" << MessageAnswer::Cancel;
    QTest::newRow("Yes") << 6 << "btnYes" << MessageAnswer::Yes;
    QTest::newRow("No") << 6 << "btnNo" << MessageAnswer::No;
    QTest::newRow("Yes of Yes + No + What's this") << 38 << "btnYes" << MessageAnswer::Yes;
    QTest::newRow("OK of an unknown set") << 8 << "btnOK" << MessageAnswer::Ok;
}

void TestTfrmMessage::buttonResults() {
    QFETCH(int, buttons);
    QFETCH(QString, press);
    QFETCH(MessageAnswer, result);
    const QByteArray name = press.toLatin1();
    pressLater(name.constData());
    QCOMPARE(ShowAppMessage(message(static_cast<TUserMessageButtons>(buttons))), result);
}

// "What's this", then OK in the explanation, leaves the question open; its later "No" answers No.
void TestTfrmMessage::whatsThisLeavesTheQuestionOpen() {
    bool explained = false;
    QTimer::singleShot(0, [&explained] {
        TfrmMessage* question = activeMessage();
        QTimer::singleShot(0, [question, &explained] {
            TfrmMessage* view = activeMessage();
            QVERIFY(view != nullptr && view != question);
            QCOMPARE(view->findChild<QLabel*>("labCaption")->text(), QStringLiteral("What's This"));
            QCOMPARE(view->findChild<QLabel*>("labTitel")->text(),
                     QStringLiteral("About this question"));
            QCOMPARE(view->findChild<QLabel*>("labInfo")->text(),
                     QStringLiteral("Because it helps."));
            QCOMPARE(view->pictureIndex(), 1);
            QCOMPARE(view->visibleButtons().size(), 1);
            QVERIFY(question->isVisible());
            saveScreenshot(view, QStringLiteral("message-whats-this-view"));
            explained = true;
            clickIn(view, "btnOK");
        });
        clickIn(question, "btnWhatsThis");
        QVERIFY(question->isVisible());
        QCOMPARE(activeMessage(), question);
        clickIn(question, "btnNo");
    });
    QCOMPARE(ShowAppMessage(message(MessageButtonSet::YesNoWhatsThis)), MessageAnswer::No);
    QVERIFY(explained);
}

void TestTfrmMessage::onlyButtonsClose() {
    QTimer::singleShot(0, [] {
        TfrmMessage* form = activeMessage();
        QVERIFY(form != nullptr);
        QTest::keyClick(form, Qt::Key_Escape);
        QVERIFY(!form->close());
        QVERIFY(form->isVisible());
        clickIn(form, "btnCancel");
    });
    QCOMPARE(ShowAppMessage(message(MessageButtonSet::OKCancel)), MessageAnswer::Cancel);
}

void TestTfrmMessage::pictures_data() {
    QTest::addColumn<TUserMessageType>("type");
    QTest::addColumn<int>("index");
    QTest::newRow("error") << TUserMessageType::tmError << 3;
    QTest::newRow("info") << TUserMessageType::tmInfo << 1;
    QTest::newRow("confirm") << TUserMessageType::tmConferm << 0;
    QTest::newRow("warning") << TUserMessageType::tmWarning << 2;
}

void TestTfrmMessage::pictures() {
    QFETCH(TUserMessageType, type);
    QFETCH(int, index);
    TUserMessages record = message(MessageButtonSet::OK);
    record.messageType = type;
    TfrmMessage form;
    form.setMessage(record);
    QCOMPARE(form.pictureIndex(), index);
    const QPixmap picture = form.findChild<QLabel*>("imageMessageType")->pixmap();
    QCOMPARE(picture.deviceIndependentSize().toSize(), QSize(32, 32));
    QVERIFY(!picture.toImage().isNull());
}

void TestTfrmMessage::longBodyWidensAndHeightens() {
    TfrmMessage shortForm;
    shortForm.setMessage(message(MessageButtonSet::OK, QStringLiteral("Short.")));
    shortForm.show();
    const QString longBody = QStringLiteral("This line of the body is a good deal longer than the "
                                            "title above it.\r\nSecond line\r\nThird line");
    TfrmMessage longForm;
    longForm.setMessage(message(MessageButtonSet::OKCancel, longBody));
    longForm.show();
    saveScreenshot(&longForm, QStringLiteral("message-long-body"));

    const QLabel* info = longForm.findChild<QLabel*>("labInfo");
    QCOMPARE(info->pos(), QPoint(54, 86));
    QCOMPARE(longForm.width(), info->width() + 54 + 20);
    QCOMPARE(longForm.height(), 45 + 42 + info->height() + 86);
    QVERIFY(longForm.width() > shortForm.width());
    QVERIFY(longForm.height() > shortForm.height());
}

void TestTfrmMessage::longTitleGivesTheWidth() {
    TfrmMessage form;
    form.setMessage(message(MessageButtonSet::OK, QStringLiteral("Short."),
                            QStringLiteral("A title line that is much wider than the body")));
    form.show();
    saveScreenshot(&form, QStringLiteral("message-long-title"));
    const QLabel* title = form.findChild<QLabel*>("labTitel");
    QVERIFY(title->width() > form.findChild<QLabel*>("labInfo")->width());
    QCOMPARE(form.width(), title->width() + 54 + 20);
}

// A catalogue text with markup in it shows as typed: the tags take their room on the line.
void TestTfrmMessage::bodyIsPlainText() {
    const QString text = QStringLiteral("<b>not bold</b> & <i>not italic</i>");
    TfrmMessage form;
    form.setMessage(message(MessageButtonSet::OK, text));
    form.show();
    const QLabel* body = form.findChild<QLabel*>("labInfo");
    QCOMPARE(body->text(), text);
    QVERIFY(body->sizeHint().width() >= body->fontMetrics().horizontalAdvance(text));
}

void TestTfrmMessage::neverNarrowerThanItsButtons() {
    TfrmMessage form;
    form.setMessage(
        message(MessageButtonSet::YesNoWhatsThis, QStringLiteral("Go?"), QStringLiteral("Go?")));
    form.show();
    QVERIFY(form.width() >= 3 * TfrmMessage::kButtonPanelWidth);
    QVERIFY(form.findChild<QPushButton*>("btnYes")->parentWidget()->x() >= 0);
}

void TestTfrmMessage::lineWiderThanTheScreenWraps() {
    TfrmMessage form;
    form.setMessage(
        message(MessageButtonSet::OK, QString(40, QLatin1Char(' ')).replace(' ', "wide words ")));
    form.show();
    const QRect screen = form.screen()->availableGeometry();
    QVERIFY(form.width() <= screen.width());
    const QLabel* info = form.findChild<QLabel*>("labInfo");
    QVERIFY(info->wordWrap());
    QCOMPARE(form.height(), 45 + 42 + info->height() + 86);
}

QTEST_MAIN(TestTfrmMessage)
#include "test_tfrmmessage.moc"
