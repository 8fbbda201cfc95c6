#include "app/routewise/tfrmrouterlogin.h"
#include "config/setupini.h"
#include "messages/helpcontext.h"
#include "messages/kitneeds.h"
#include "tests/discstart/menufixture.h"
#include "tests/support/testpaths.h"
#include "tests/wizard/wizardfixture.h"
#include "utility/tfrmmain.h"
#include "widgets/picturebutton.h"
#include "wizard/tfrmwizzard.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPushButton>
#include <QSet>
#include <QTest>

// The kit checker tells operators which help topics and pictures the windows use; these runs
// open every page of the windows and fail on a number or key the tables do not list.
class TestKitNeeds : public QObject {
    Q_OBJECT

private slots:
    void helpTopicsAreListed_data();
    void helpTopicsAreListed();
    void picturesComeOnlyFromListedKeys();
    void launcherPicturesComeOnlyFromListedKeys();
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
    for (int page = 0; page < wizard->pageCount(); ++page) {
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
    for (PictureButton* item : form->findChildren<PictureButton*>()) {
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

enum class KitPictures { TableKeysBlank, NoImages };

// The start-up stops without the utility's menu pictures, so both ways keep them.
bool neededToStart(const KitKeyNeed& need) {
    return qstrcmp(need.section, "UTILITY") == 0;
}

// Either every other key the table lists names nothing, or the images folder holds only the
// pictures the start-up needs: the windows must look the same both ways, or a picture comes
// from somewhere the checker does not look.
void preparePictures(PanelFixture& fixture, KitPictures pictures) {
    const QString kit = fixture.run.kit.kitPath();
    const SetupIni ini(kit + QStringLiteral("/setup.ini"));
    if (pictures == KitPictures::NoImages) {
        QStringList kept;
        for (const KitKeyNeed& need : kitPictureKeys())
            if (neededToStart(need))
                kept.append(ini.readString(QString::fromLatin1(need.section),
                                           QString::fromLatin1(need.key)));
        QDir images(kit + QStringLiteral("/images"));
        for (const QString& file : images.entryList(QDir::Files))
            if (!kept.contains(file))
                images.remove(file);
        return;
    }
    for (const KitKeyNeed& need : kitPictureKeys()) {
        if (neededToStart(need))
            continue;
        const QString section = QString::fromLatin1(need.section);
        const QString key = QString::fromLatin1(need.key);
        if (need.countKey == nullptr) {
            fixture.setIni(section, key, QStringLiteral("False"));
            continue;
        }
        const int count = ini.readCount(section, QString::fromLatin1(need.countKey), 0);
        for (int n = 1; n <= count; ++n)
            fixture.setIni(section, key + QString::number(n), QStringLiteral("False"));
    }
}

QList<QImage> wizardScreens(KitPictures pictures) {
    WizardFixture fixture;
    fixture.setIni(QStringLiteral("INFO"), QStringLiteral("HelpDesk"), QStringLiteral("True"));
    preparePictures(fixture.base, pictures);
    TfrmWizzard* wizard = fixture.startWizard();
    if (wizard == nullptr)
        return {};
    QList<QImage> screens;
    for (int page = 0; page < wizard->pageCount(); ++page) {
        wizard->openPage(page);
        screens.append(wizard->grab().toImage());
    }
    return screens;
}

QList<QImage> utilityScreens(KitPictures pictures) {
    PanelFixture fixture;
    fixture.setIni(QStringLiteral("INFO"), QStringLiteral("HelpDesk"), QStringLiteral("True"));
    preparePictures(fixture, pictures);
    if (!fixture.startRouter())
        return {};
    TfrmMain* form = fixture.startPanel();
    if (form == nullptr)
        return {};
    QList<QImage> screens{form->grab().toImage()};
    for (PictureButton* item : form->findChildren<PictureButton*>()) {
        form->menuitemClic(item);
        screens.append(form->grab().toImage());
        QTest::mouseClick(form->btnClose, Qt::LeftButton);
    }
    return screens;
}

// Section names are left out: the launcher's keys are its own.
bool isListedPictureKey(const QString& key) {
    for (const KitKeyNeed& need : kitPictureKeys()) {
        const QString name = QString::fromLatin1(need.key);
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return true;
        bool numbered = false;
        if (need.countKey != nullptr && key.startsWith(name, Qt::CaseInsensitive))
            key.mid(name.size()).toInt(&numbered);
        if (numbered)
            return true;
    }
    return false;
}

// The launcher's page on the demo kit's setup.ini: with its pictures but the listed keys
// blanked, or with every key but no pictures.
QImage launcherScreen(KitPictures pictures) {
    MenuFixture fixture;
    QFile demo(sourcePath(QStringLiteral("kit/demo/setup.ini")));
    if (!demo.open(QIODevice::ReadOnly))
        return {};
    QStringList lines = QString::fromUtf8(demo.readAll()).split(u'\n');
    if (pictures == KitPictures::TableKeysBlank) {
        for (QString& line : lines)
            if (isListedPictureKey(line.section(u'=', 0, 0).trimmed()))
                line = line.section(u'=', 0, 0) + QStringLiteral("=False");
        const QDir images(sourcePath(QStringLiteral("kit/demo/images")));
        for (const QString& file : images.entryList(QDir::Files))
            QFile::copy(images.filePath(file),
                        fixture.installPath(QStringLiteral("images/") + file));
    }
    fixture.writeMenu(lines, true);
    return fixture.open().grab().toImage();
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

void TestKitNeeds::picturesComeOnlyFromListedKeys() {
    const QList<QList<QImage>> blank = {wizardScreens(KitPictures::TableKeysBlank),
                                        utilityScreens(KitPictures::TableKeysBlank)};
    const QList<QList<QImage>> none = {wizardScreens(KitPictures::NoImages),
                                       utilityScreens(KitPictures::NoImages)};
    const char* const windows[] = {"wizard", "utility"};
    for (int window = 0; window < 2; ++window) {
        QVERIFY(!blank[window].isEmpty());
        QCOMPARE(blank[window].size(), none[window].size());
        for (qsizetype page = 0; page < blank[window].size(); ++page)
            QVERIFY2(blank[window][page] == none[window][page],
                     qPrintable(QStringLiteral("%1 page %2 shows a picture no key of "
                                               "kitPictureKeys() names")
                                    .arg(QString::fromLatin1(windows[window]))
                                    .arg(page)));
    }
}

void TestKitNeeds::launcherPicturesComeOnlyFromListedKeys() {
    const QImage blank = launcherScreen(KitPictures::TableKeysBlank);
    QVERIFY(!blank.isNull());
    QVERIFY2(blank == launcherScreen(KitPictures::NoImages),
             "the launcher shows a picture no key of kitPictureKeys() names");
}

QTEST_MAIN(TestKitNeeds)
#include "test_kitneeds.moc"
