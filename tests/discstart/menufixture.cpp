#include "tests/discstart/menufixture.h"

#include "widgets/picturebutton.h"

#include <algorithm>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPushButton>
#include <QTest>

MenuFixture::MenuFixture() {
    QDir().mkpath(m_dir.filePath(QStringLiteral("hd/images")));
    m_globals.CurrentDir = m_dir.path();
    m_globals.CDRoot = QStringLiteral("/media/disc/");
    m_globals.InstallDir = m_dir.path() + QStringLiteral("/hd/");
    m_globals.ImagesDir = m_globals.InstallDir + QStringLiteral("images/");
    m_globals.setupIni = SetupIni(m_dir.filePath(QStringLiteral("setup.ini")));
}

void MenuFixture::writeMenu(const QStringList& lines, bool plain) {
    QFile file(m_globals.setupIni.filePath());
    if (!file.open(QIODevice::WriteOnly))
        return;
    const QStringList all = plain ? lines : QStringList{QStringLiteral("[MENU]")} + lines;
    file.write(all.join(u'\n').toUtf8() + '\n');
}

void MenuFixture::addPicture(const QString& name, const QColor& colour) {
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(colour);
    image.save(m_globals.ImagesDir + name);
}

QString MenuFixture::installPath(const QString& relative) const {
    return m_globals.InstallDir + relative;
}

TfrmDiscstartMain& MenuFixture::open(bool vistaOrLater, Shell* startApp) {
    m_window = std::make_unique<TfrmDiscstartMain>(
        m_globals, startApp != nullptr ? *startApp : shell, presenter, vistaOrLater);
    m_window->ReadMenuTexts();
    m_window->show();
    // Let the desktop's activation arrive now, not in the middle of a test.
    (void)QTest::qWaitForWindowActive(m_window.get());
    return *m_window;
}

QPushButton* MenuFixture::button(const char* name) const {
    return m_window->findChild<QPushButton*>(QLatin1String(name));
}

QList<PictureButton*> shownEntries(const TfrmDiscstartMain& window) {
    QList<PictureButton*> labels = window.findChildren<PictureButton*>();
    std::sort(labels.begin(), labels.end(),
              [](const PictureButton* a, const PictureButton* b) { return a->y() < b->y(); });
    return labels;
}

QList<int> shownNumbers(const TfrmDiscstartMain& window) {
    QList<int> numbers;
    for (const PictureButton* label : shownEntries(window))
        numbers.append(label->tag());
    return numbers;
}

PictureButton* entry(const TfrmDiscstartMain& window, int number) {
    return window.findChild<PictureButton*>(QStringLiteral("MenuItem") + QString::number(number));
}
