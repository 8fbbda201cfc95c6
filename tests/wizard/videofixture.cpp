#include "tests/wizard/videofixture.h"

#include "tests/wizard/videoclipmaker.h"
#include "wizard/tfrmwizzard.h"
#include "wizard/wizardpagenames.h"

#include <QDir>
#include <QRegularExpression>

void NotePresenter::showSystemMessage(const QString& caption, const QString& text) {
    pagesAtSystemMessages.append(currentPage ? currentPage() : QString());
    script.showSystemMessage(caption, text);
}

void NotePresenter::showInformation(const QString& caption, const QString& title,
                                    const QString& text) {
    pagesAtNotes.append(currentPage ? currentPage() : QString());
    script.showInformation(caption, title, text);
}

VideoFixture::VideoFixture() {
    useKit(kit.kitPath());
    context.CDDrive = kit.kitPath();
    context.presenter = &notes;
    wizard = std::make_unique<TfrmWizzard>(context, session, logonResult, cards);
    wizard->programEnd = [this](int code) { programEnds.append(code); };
    notes.currentPage = [this] { return wizard->currentPageName(); };
}

VideoFixture::~VideoFixture() {
    wizard.reset();
}

bool VideoFixture::drawClips(const QString& folder) {
    const struct {
        const char* name;
        int frames;
        const char* pattern;
    } clips[] = {
        {"package.ogv", 25, "pinwheel"},
        {"step1.ogv", 25, "smpte"},
        {"step2.ogv", 25, "snow"},
        {"step3.ogv", 75, "smpte"},
    };
    for (const auto& clip : clips) {
        const QString path = folder + QLatin1Char('/') + QLatin1String(clip.name);
        if (!makeVideoClip(path, clip.frames, QLatin1String(clip.pattern)))
            return false;
    }
    return true;
}

void VideoFixture::useClips(const QString& folder) {
    const QStringList clips = QDir(folder).entryList(QDir::Files);
    for (const QString& clip : clips) {
        QFile::remove(videosDir() + clip);
        QFile::copy(folder + QLatin1Char('/') + clip, videosDir() + clip);
    }
}

void VideoFixture::showWizardAt(const QString& page) {
    wizard->openPage(WizardPages::VideoWatch);
    wizard->show();
    for (int pass = 0; pass < 12 && wizard->currentPageName() != page; ++pass)
        wizard->btnNextClick();
    pacer.clear();
}

void VideoFixture::setIni(const QString& section, const QString& key, const QString& value) {
    QFile file(kit.path(QStringLiteral("setup.ini")));
    file.open(QIODevice::ReadOnly);
    QString text = QString::fromUtf8(file.readAll());
    file.close();
    const qsizetype start = text.indexOf(QLatin1Char('[') + section + QLatin1Char(']'));
    const qsizetype end = text.indexOf(QLatin1Char('['), start + 1);
    QString body = text.mid(start, end < 0 ? -1 : end - start);
    const QRegularExpression line(QStringLiteral("(?m)^") + QRegularExpression::escape(key) +
                                  QStringLiteral("=.*$"));
    body.replace(line, key + QLatin1Char('=') + value);
    text.replace(start, end < 0 ? text.size() - start : end - start, body);
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.write(text.toUtf8());
}
