#include "app/routewise/tfrmrouterlogin.h"
#include "messages/helpcontext.h"
#include "messages/kitneeds.h"
#include "tests/wizard/wizardfixture.h"
#include "utility/menupicturelabel.h"
#include "utility/tfrmmain.h"
#include "wizard/tfrmwizzard.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QStackedWidget>
#include <QTest>

// The kit checker tells operators which help topics and pictures the windows use; these runs
// open every page of the windows and fail on a number or key the tables do not list.
class TestKitNeeds : public QObject {
    Q_OBJECT

private slots:
    void helpTopicsAreListed_data();
    void helpTopicsAreListed();
};

namespace {

QSet<int> listedTopics(KitHelpFile file) {
    QSet<int> topics;
    for (const KitHelpNeed& need : kitHelpNeeds())
        if (need.file == file)
            topics.insert(need.number);
    return topics;
}

// The offscreen platform activates no window by itself; activation brings up the help desk.
void activate(QWidget* window) {
    QEvent event(QEvent::WindowActivate);
    QApplication::sendEvent(window, &event);
}

// Every control's help number, hidden pages included.
void collectHelpContexts(const QWidget* window, QSet<int>* used) {
    for (const QWidget* control : window->findChildren<QWidget*>())
        if (control->property("helpContext").isValid())
            used->insert(helpContext(control));
}

// The topics the wizard shows on each page and the numbers of its controls.
QSet<int> wizardTopics() {
    WizardFixture fixture;
    fixture.setIni(QStringLiteral("INFO"), QStringLiteral("HelpDesk"), QStringLiteral("True"));
    TfrmWizzard* wizard = fixture.startWizard();
    if (wizard == nullptr)
        return {};
    activate(wizard);
    AppContext& context = fixture.base.routewise->context();
    QSet<int> used{context.LastHelpTopic};
    for (int page = 0; page < TfrmWizzard::kPageCount; ++page) {
        wizard->openPage(page);
        used.insert(context.LastHelpTopic);
        collectHelpContexts(wizard, &used);
    }
    // Leaving a control puts the hints window back on its default topic.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(wizard->btnNext, &leave);
    used.insert(context.LastHelpTopic);
    return used;
}

QSet<int> utilityTopics() {
    PanelFixture fixture;
    fixture.setIni(QStringLiteral("INFO"), QStringLiteral("HelpDesk"), QStringLiteral("True"));
    if (!fixture.startRouter())
        return {};
    TfrmMain* form = fixture.startPanel();
    if (form == nullptr)
        return {};
    activate(form);
    AppContext& context = fixture.routewise->context();
    QSet<int> used{context.LastHelpTopic};
    // The logon dialog reads the utility's help file too.
    if (const TfrmRouterLogin* logon = fixture.routewise->logonDialog())
        collectHelpContexts(logon, &used);
    collectHelpContexts(form, &used);
    for (MenuPictureLabel* item : form->findChildren<MenuPictureLabel*>()) {
        form->menuitemClic(item);
        used.insert(context.LastHelpTopic);
        collectHelpContexts(form, &used);
        QTest::mouseClick(form->btnClose, Qt::LeftButton);
        used.insert(context.LastHelpTopic);
    }
    // Topic 0 is the hints window's default, read from the wizard's file in both programs;
    // the menu items without a help number carry 0 too.
    used.remove(0);
    return used;
}

QString numbers(QSet<int> set) {
    QList<int> sorted(set.begin(), set.end());
    std::sort(sorted.begin(), sorted.end());
    QStringList texts;
    for (int n : sorted)
        texts.append(QString::number(n));
    return texts.join(QStringLiteral(", "));
}

} // namespace

void TestKitNeeds::helpTopicsAreListed_data() {
    QTest::addColumn<int>("file");
    QTest::newRow("wizard") << int(KitHelpFile::Wizard);
    QTest::newRow("utility") << int(KitHelpFile::Utility);
}

void TestKitNeeds::helpTopicsAreListed() {
    QFETCH(int, file);
    const auto helpFile = KitHelpFile(file);
    const QSet<int> used = helpFile == KitHelpFile::Wizard ? wizardTopics() : utilityTopics();
    QVERIFY(!used.isEmpty());
    const QSet<int> listed = listedTopics(helpFile);
    QSet<int> unlisted = used;
    unlisted.subtract(listed);
    QSet<int> stale = listed;
    stale.subtract(used);
    QVERIFY2(unlisted.isEmpty(),
             qPrintable(QStringLiteral("used but not in kitHelpNeeds(): ") + numbers(unlisted)));
    QVERIFY2(stale.isEmpty(),
             qPrintable(QStringLiteral("in kitHelpNeeds() but no window uses: ") + numbers(stale)));
}

QTEST_MAIN(TestKitNeeds)
#include "test_kitneeds.moc"
