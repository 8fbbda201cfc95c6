/*
 * Tests the kit checker and the preview on the demo kit and on temporary copies, so the demo kit
 * itself is not edited. A test of a broken kit copies it with copyKit, damages the copy with
 * applyEdit, runs the check and compares the findings. Missing entries and warnings are tested by
 * calling checkKit directly. Misfits, the preview and the right-to-left kit go through the real
 * program with runCli, and are judged by exit status and output. The expected findings are whole
 * sentences, so a change to the checker's wording has to be made here too.
 */
#include "app/routewise-cli/kitcheck.h"
#include "app/routewise-cli/kitcheckoutput.h"
#include "messages/kitneeds.h"
#include "tests/startup/hebrewkit.h"
#include "tests/support/testpaths.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

// What a kit author changes in a copy of the demo kit.
struct KitEdit {
    QString file;    // below the kit folder
    QString pattern; // empty: remove the file
    // With a regular expression this may use \1 to put back what a group caught. With "=" its
    // meaning depends on the pattern, and removing or linking ignores it.
    QString replacement;
};

// The files the programs read, without the artwork sources; plain writes keep the copy cheap.
void copyKit(const QString& from, const QString& to) {
    QDirIterator it(from, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        // Cutting off the length of `from` leaves a path that starts with a slash: for the welcome
        // picture, "/images/welcome.png". So `to` needs no slash at its end.
        const QString target = to + source.mid(from.size());
        // Tested on the full path, so the folder is skipped along with everything below it.
        if (source.contains(QLatin1String("/artwork")))
            continue;
        if (it.fileInfo().isDir()) {
            QDir().mkpath(target);
            continue;
        }
        QFile in(source);
        QFile out(target);
        if (in.open(QIODevice::ReadOnly) && out.open(QIODevice::WriteOnly))
            out.write(in.readAll());
    }
}

// Replaces the file by one of its kind that the programs cannot use: "=bytes" writes the
// replacement's Latin-1 bytes, "=size" cuts or stretches the file to the replacement's number
// of bytes, "=picture" draws a blank picture of the replacement's "WxH" pixels.
bool replaceFile(const QString& path, const KitEdit& edit) {
    if (edit.pattern == QLatin1String("=size"))
        return QFile::resize(path, edit.replacement.toLongLong());
    if (edit.pattern == QLatin1String("=picture")) {
        // "5000x5000" splits into two sides. A side that is missing reads as an empty string and
        // becomes 0.
        const QStringList sides = edit.replacement.split(QLatin1Char('x'));
        // One bit for each pixel keeps even the 5000 x 5000 picture at about 3 MB in memory.
        QImage picture(sides.value(0).toInt(), sides.value(1).toInt(), QImage::Format_Mono);
        // A new QImage holds uninitialised memory, so it is filled to make the picture blank.
        picture.fill(0);
        // The format is given outright and does not depend on the file's suffix.
        return picture.save(path, "png");
    }
    QFile file(path);
    // Latin-1 writes one byte for each character, so the byte count must equal the length of the
    // text. An empty replacement writes 0 bytes and counts as success.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(edit.replacement.toLatin1()) == edit.replacement.size();
}

// An empty pattern removes the file; "->TARGET" puts a symbolic link to TARGET in its place;
// a pattern starting with "=" replaces the file (replaceFile).
bool applyEdit(const QString& kitDir, const KitEdit& edit) {
    const QString path = kitDir + QLatin1Char('/') + edit.file;
    // QFile::remove does not remove folders, so these take the recursive call. Removing something
    // that is not there fails.
    if (edit.pattern.isEmpty())
        return QFileInfo(path).isDir() ? QDir(path).removeRecursively() : QFile::remove(path);
    // QFile::link does not overwrite, so a row that puts a link in place of a file removes the
    // file in an edit before this one.
    if (edit.pattern.startsWith(QLatin1String("->")))
        return QFile::link(edit.pattern.mid(2), path);
    if (edit.pattern.startsWith(QLatin1Char('=')))
        return replaceFile(path, edit);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QString text = QString::fromUtf8(file.readAll());
    // An open QFile cannot be opened again, and the same object is reused for writing below.
    file.close();
    // The option lets a dot match line feeds too, which patterns that span a whole XML element
    // need.
    const QRegularExpression pattern(edit.pattern, QRegularExpression::DotMatchesEverythingOption);
    // A pattern without a match is an error. Otherwise a change to the demo kit could turn an edit
    // into one that does nothing.
    if (!pattern.match(text).hasMatch())
        return false;
    // Replaces every match, not just the first.
    text.replace(pattern, edit.replacement);
    // Writing nothing counts as failure here, so a row that wants an empty file uses "=bytes".
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text.toUtf8()) > 0;
}

// The report's finding lines, without the summary that names the folder.
QStringList findingLines(const KitCheckReport& report) {
    // Skipping empty parts makes the summary the last entry even when the text ends in a line
    // feed. A report without findings leaves an empty list.
    QStringList lines = kitReportText(report).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    lines.removeLast();
    return lines;
}

QString demoKit() {
    return sourcePath(QStringLiteral("kit/demo"));
}

} // namespace

// The checker on the demo kit and on copies of it that a kit author broke in one place each.
class TestKitCheck : public QObject {
    Q_OBJECT

private slots:
    void demoKitHasEverythingTheProgramsShow();
    void brokenCopy_data();
    void brokenCopy();
    void commandExitStatusAndJson();
    void misfitsOfABrokenCopy_data();
    void misfitsOfABrokenCopy();
    void previewDrawsEveryWindow();
    void rightToLeftCopyFits();
};

// A report with nothing but warnings still counts as clean, so the second check is needed to show
// that there are none of those either.
void TestKitCheck::demoKitHasEverythingTheProgramsShow() {
    const KitCheckReport report = checkKit(demoKit());
    QVERIFY2(report.clean(), qPrintable(kitReportText(report)));
    QCOMPARE(findingLines(report), QStringList{});
}

void TestKitCheck::brokenCopy_data() {
    QTest::addColumn<QList<KitEdit>>("edits");
    QTest::addColumn<QStringList>("expected");
    // False as soon as something is missing; a row whose only finding is a warning expects true.
    QTest::addColumn<bool>("clean");

    // Runs from the opening to the closing tag of message 24 and takes the whole element out.
    const QString quitMessage = QStringLiteral("<appmessage24>.*</appmessage24>");
    QTest::newRow("message removed")
        << QList<KitEdit>{{"temop.xml", quitMessage, ""}}
        << QStringList{"missing: temop.xml: message 24: missing; the wizard shows it"} << false;
    // The group ends just before the button list, and [^<]* takes the list itself. Putting \1 back
    // therefore changes the buttons and leaves the rest of the message alone. The tag names must
    // be spelled as the kit spells them.
    QTest::newRow("message with other buttons")
        << QList<KitEdit>{{"temop.xml",
                           "(<appmessage41>\\s*<MessageType>\\w+</MessageType>\\s*"
                           "<MessageBottons>)[^<]*",
                           "\\1[mbtnOK][mbtnCancel]"}}
        << QStringList{"missing: temop.xml: message 41: has the buttons OK+Cancel; the network "
                       "card set-up expects Yes+No"}
        << false;
    // Here both names stand inside one pair of brackets. That matches no button, so the finding
    // quotes the text instead of listing buttons.
    QTest::newRow("message buttons the dialog cannot read")
        << QList<KitEdit>{{"temop.xml",
                           "(<appmessage41>\\s*<MessageType>\\w+</MessageType>\\s*"
                           "<MessageBottons>)[^<]*",
                           "\\1[mbtnYes,mbtnNo]"}}
        << QStringList{"missing: temop.xml: message 41: lists the buttons \"[mbtnYes,mbtnNo]\", "
                       "which name none (each is written in brackets, as [mbtnYes][mbtnNo]); the "
                       "network card set-up expects Yes+No"}
        << false;
    // Everything from the closing tag of message 30 to the end of the file goes. The checker
    // reports the broken file once, and not each message lost with it.
    QTest::newRow("catalogue cut short")
        << QList<KitEdit>{{"temop.xml", "</appmessage30>.*", ""}}
        << QStringList{"missing: temop.xml: the file is not well-formed XML"} << false;
    // 5 * 1024 * 1024 gives the 5242880 bytes in the finding. The anchors make the pattern match
    // once; a bare .* would match again, empty, at the end and insert the text twice.
    QTest::newRow("setup.ini far too large")
        << QList<KitEdit>{{"setup.ini", "\\A.*\\z", QString(5 * 1024 * 1024, QLatin1Char(';'))}}
        << QStringList{"missing: setup.ini: 5242880 bytes, far more than a kit file holds; not "
                       "read"}
        << false;
    // The first edit clears the path and the second puts the link there. The device behind it
    // never runs out of bytes, so the file's type must be checked before its content is read.
    QTest::newRow("catalogue that is no file")
        << QList<KitEdit>{{"temop.xml", "", ""}, {"temop.xml", "->/dev/zero", ""}}
        << QStringList{"missing: temop.xml: not a regular file"} << false;
    QTest::newRow("picture missing")
        << QList<KitEdit>{{"images/welcome.png", "", ""}}
        << QStringList{"missing: images/welcome.png: [WELCOME_PAGE] Image: the picture named here "
                       "is missing"}
        << false;
    // The finding starts with the file that is absent and then gives the setting that names it.
    QTest::newRow("numbered picture names another file")
        << QList<KitEdit>{{"setup.ini", "MenuImage2=launcher_utility.png", "MenuImage2=util.png"}}
        << QStringList{"missing: images/util.png: [MENU] MenuImage2: the picture named here is "
                       "missing"}
        << false;
    QTest::newRow("count in words")
        << QList<KitEdit>{{"setup.ini", "TotalQuestions=3", "TotalQuestions=three"}}
        << QStringList{"missing: setup.ini: [FEEDBACK_WIZ] TotalQuestions: \"three\" is not a "
                       "count; the programs take their default and may show none of its entries"}
        << false;
    // The entry's line goes while the count stays, so the count now promises one more than the
    // section holds.
    QTest::newRow("count promising an entry the section lacks")
        << QList<KitEdit>{{"setup.ini", "UsernameList2=[^\n]*\n", ""}}
        << QStringList{"missing: setup.ini: [ROUTER_CONFIGURATION_PAGE] UsernameList2: absent, but "
                       "UsernameListCount counts it; the programs show an empty entry"}
        << false;
    // No setting names this picture. The finding points to Enabled, the setting of the report that
    // shows it.
    QTest::newRow("picture the PC report names itself")
        << QList<KitEdit>{{"images/passedPQ.png", "", ""}}
        << QStringList{"missing: images/passedPQ.png: [Minimum_PC_Requirements] Enabled: the PC "
                       "qualification report shows this picture, and the kit lacks it"}
        << false;
    // The line feed in front ties the pattern to the start of a line, so a longer key that ends in
    // HD is not touched.
    QTest::newRow("size with a decimal separator")
        << QList<KitEdit>{{"setup.ini", "\nHD=2000", "\nHD=1.5"}}
        << QStringList{"warning: setup.ini: [Minimum_PC_Requirements] HD: \"1.5\" is read with the "
                       "PC's decimal separator; a PC that uses the other one takes 0"}
        << true;
    // 2147483647 is the largest signed 32-bit number. It reads as a valid count, so going over the
    // limit of 100 is only a warning.
    QTest::newRow("count without bounds")
        << QList<KitEdit>{{"setup.ini", "MenuCount=6", "MenuCount=2147483647"}}
        << QStringList{"warning: setup.ini: [MENU] MenuCount: 2147483647 is above the largest "
                       "sensible count, 100"}
        << true;
    // The value holds a real escape character. The report must print it as the visible text \x1b,
    // so that a kit cannot send control sequences to the terminal.
    QTest::newRow("flag not True or False, with a terminal escape")
        << QList<KitEdit>{{"setup.ini", "ShowHomePage=True", "ShowHomePage=yes\x1b]0;x"}}
        << QStringList{"warning: setup.ini: [MAIN] ShowHomePage: \"yes\\x1b]0;x\" is neither "
                       "\"True\" nor \"False\"; only exactly \"True\" switches it on"}
        << true;
    QTest::newRow("help topic missing")
        << QList<KitEdit>{{"HelpDesk/utilHelp.xml", "<helpmessage13>.*</helpmessage13>", ""}}
        << QStringList{"missing: HelpDesk/utilHelp.xml: topic 13: missing; a utility panel "
                       "window opens it"}
        << false;
    QTest::newRow("menu entry pointing nowhere")
        << QList<KitEdit>{{"setup.ini", "MenuFile4=Docs/quick-start.html",
                           "MenuFile4=Docs/gone.html"}}
        << QStringList{"missing: Docs/gone.html: [MENU] MenuFile4: menu entry 4 starts a file "
                       "that does not exist"}
        << false;
    QTest::newRow("video missing")
        << QList<KitEdit>{{"Videos/step2.ogv", "", ""}}
        << QStringList{"missing: Videos/step2.ogv: [HARDWARE_INSTALLATION_PAGE] Video2: the video "
                       "named here is missing"}
        << false;
    // The words in brackets here and in the next row are those of Qt's image reader.
    QTest::newRow("picture that is no picture")
        << QList<KitEdit>{{"images/welcome.png", "=bytes", "not a picture"}}
        << QStringList{"missing: images/welcome.png: [WELCOME_PAGE] Image: the picture cannot be "
                       "decoded (Unsupported image format); the programs show nothing in its place"}
        << false;
    // The first 200 bytes still carry the PNG header, so the format is recognised and the failure
    // comes later, in the image data.
    QTest::newRow("picture cut short")
        << QList<KitEdit>{{"images/launcher_utility.png", "=size", "200"}}
        << QStringList{"missing: images/launcher_utility.png: [MENU] MenuImage2: the picture "
                       "cannot be decoded (Unable to read image data); the programs show nothing "
                       "in its place"}
        << false;
    // A sound picture, refused for its size alone: 5000 is more than 4096.
    QTest::newRow("picture too large to decode")
        << QList<KitEdit>{{"images/welcome.png", "=picture", "5000x5000"}}
        << QStringList{"missing: images/welcome.png: [WELCOME_PAGE] Image: the picture 5000 x "
                       "5000 pixels, larger than 4096 x 4096; the programs show none that large; "
                       "the programs show nothing in its place"}
        << false;
    QString noise; // every byte value, in no order a media file has
    for (int i = 0; i < 4096; ++i)
        noise += QChar(static_cast<char16_t>((i * 37 + 11) % 256));
    QTest::newRow("video that is no video")
        << QList<KitEdit>{{"Videos/step2.ogv", "=bytes", noise}}
        << QStringList{"missing: Videos/step2.ogv: [HARDWARE_INSTALLATION_PAGE] Video2: the "
                       "wizard cannot play this video: Could not determine type of stream."}
        << false;
    // The first 3000 bytes are enough to recognise the video but too few to hold a picture, so the
    // message differs from the row above.
    QTest::newRow("video cut short before its first picture")
        << QList<KitEdit>{{"Videos/step2.ogv", "=size", "3000"}}
        << QStringList{"missing: Videos/step2.ogv: [HARDWARE_INSTALLATION_PAGE] Video2: the "
                       "wizard cannot play this video: it ends before its first picture"}
        << false;
    // The limit is 256 * 1024 * 1024 = 268435456 bytes, and the file is stretched to one byte
    // more.
    QTest::newRow("video larger than the wizard holds in memory")
        << QList<KitEdit>{{"Videos/step2.ogv", "=size", "268435457"}}
        << QStringList{"missing: Videos/step2.ogv: [HARDWARE_INSTALLATION_PAGE] Video2: the "
                       "wizard cannot play this video: 268435457 bytes, more than the 268435456 "
                       "the wizard holds in memory to play"}
        << false;
    // Shared by the two rows below: an empty file and junk end in the same finding.
    const QStringList noSettings{
        "missing: setup.ini: holds no [section] with a key=value line (empty, or not an INI "
        "file): the programs would take every setting's default"};
    QTest::newRow("setup.ini empty")
        << QList<KitEdit>{{"setup.ini", "=bytes", ""}} << noSettings << false;
    QTest::newRow("setup.ini junk")
        << QList<KitEdit>{{"setup.ini", "=bytes", "\x89PNG\r\n\x1a\n\x00\x01junk"}} << noSettings
        << false;
    QTest::newRow("reg.key missing")
        << QList<KitEdit>{{"reg.key", "", ""}}
        << QStringList{"missing: reg.key: the file is missing: the wizard, the utility panel and "
                       "the launcher take their settings key (RegKeyName) from its first line"}
        << false;
    // The line holds only blanks, which count as no name.
    QTest::newRow("reg.key naming no key")
        << QList<KitEdit>{{"reg.key", "=bytes", "  \n"}}
        << QStringList{"missing: reg.key: its first line names no settings key (RegKeyName); the "
                       "programs will not start without one"}
        << false;
    // A kit for a disc may leave its videos to the disc: worth telling, not a fault.
    QTest::newRow("no Videos folder")
        << QList<KitEdit>{{"Videos", "", ""}}
        << QStringList{"warning: Videos: the kit has no Videos folder: the 4 videos setup.ini "
                       "names play only from a disc that has one"}
        << true;
}

// The edits run in the order given, since a later one may need an earlier one.
void TestKitCheck::brokenCopy() {
    QFETCH(QList<KitEdit>, edits);
    QFETCH(QStringList, expected);
    QFETCH(bool, clean);

    // QTemporaryDir replaces the XXXXXX by random characters, so each row gets a folder of its
    // own.
    QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/pk21-kit-XXXXXX"));
    QVERIFY(dir.isValid());
    const QString kit = dir.path() + QStringLiteral("/kit");
    copyKit(demoKit(), kit);
    for (const KitEdit& edit : edits)
        QVERIFY2(applyEdit(kit, edit), qPrintable(edit.file + QLatin1Char(' ') + edit.pattern));
    const KitCheckReport report = checkKit(kit);
    // The whole list is compared, so a finding too many fails the row just as a missing one does.
    QCOMPARE(findingLines(report), expected);
    QCOMPARE(report.clean(), clean);
}

void TestKitCheck::commandExitStatusAndJson() {
    QProcess run;
    run.start(programPath(QStringLiteral("routewise-cli")),
              {QStringLiteral("kit"), QStringLiteral("check"), demoKit()});
    QVERIFY(run.waitForFinished());
    QCOMPARE(run.exitCode(), 0);
    // Only the end is compared, because the summary line also names the folder, whose path depends
    // on the machine.
    QVERIFY(run.readAllStandardOutput().endsWith(" 0 missing, 0 warnings\n"));

    // An empty folder serves as the kit that lacks everything.
    QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/pk21-kit-XXXXXX"));
    QVERIFY(dir.isValid());
    run.start(
        programPath(QStringLiteral("routewise-cli")),
        {QStringLiteral("--json"), QStringLiteral("kit"), QStringLiteral("check"), dir.path()});
    QVERIFY(run.waitForFinished());
    QCOMPARE(run.exitCode(), 1);
    const QJsonObject report = QJsonDocument::fromJson(run.readAllStandardOutput()).object();
    // The default is true, so a report without this key fails too.
    QCOMPARE(report.value("clean").toBool(true), false);
    const QJsonArray findings = report.value("findings").toArray();
    QCOMPARE(findings.first().toObject().value("file").toString(), QStringLiteral("setup.ini"));
    // The number of missing entries equals the number of findings, so none of them is a warning or
    // a misfit.
    QCOMPARE(report.value("missing").toInt(), findings.size());
}

namespace {

// routewise-cli `arguments`, its exit status and its standard output.
std::pair<int, QByteArray> runCli(const QStringList& arguments) {
    QProcess run;
    run.start(programPath(QStringLiteral("routewise-cli")), arguments);
    if (!run.waitForFinished(60000))
        return {-1, run.readAllStandardError()};
    return {run.exitCode(), run.readAllStandardOutput()};
}

// Repeats the text with single spaces between the copies, to outgrow the place it is shown in.
// "Router utility" eight times is 8 * 14 + 7 = 119 characters.
QString longText(const QString& word, int count) {
    QStringList words;
    for (int n = 0; n < count; ++n)
        words.append(word);
    return words.join(QLatin1Char(' '));
}

} // namespace

// Each edit leaves a valid kit whose text or picture is too large for its place. The other columns
// say how the finding must name it.
void TestKitCheck::misfitsOfABrokenCopy_data() {
    QTest::addColumn<KitEdit>("edit");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("where");
    QTest::addColumn<QString>("window");

    // [^\[]* cannot pass the bracket that opens the next section, so it is this page's own Title
    // that changes.
    QTest::newRow("page title") << KitEdit{"setup.ini",
                                           "(\\[PACKAGE_CONTENT_PAGE\\][^\\[]*\\nTitle=)[^\\n]*",
                                           "\\1" +
                                               longText(QStringLiteral("Everything in the box"), 6)}
                                << "setup.ini"
                                << "[PACKAGE_CONTENT_PAGE] Title"
                                << "wizard, PACKAGE_CONTENT_PAGE";
    // The lazy .*? stops at the first MessageBody after the start of message 24. A greedy one
    // would run on to the last in the file.
    QTest::newRow("message body")
        << KitEdit{"temop.xml", "(<appmessage24>.*?<MessageBody>)[^<]*",
                   "\\1" + longText(QStringLiteral("Do you really want to leave?/NL"), 60)}
        << "temop.xml"
        << "message 24 MessageBody"
        << "message, message 24";
    // The finding's file is the picture, while its entry is the setting that names the picture.
    QTest::newRow("picture") << KitEdit{"images/security.png", "=picture", "400x400"}
                             << "images/security.png"
                             << "[MANAGEMENT_SECURITY_PAGE] ImageSecurity"
                             << "wizard, MANAGEMENT_SECURITY_PAGE";
    QTest::newRow("launcher entry")
        << KitEdit{"setup.ini", "Menu2=Router utility",
                   "Menu2=" + longText(QStringLiteral("Router utility"), 8)}
        << "setup.ini"
        << "[MENU] Menu2"
        << "launcher, main page";
}

// Each text or picture of the copy that its place cuts off is named with its kit entry, the
// window it shows in and by how much; the check then fails.
void TestKitCheck::misfitsOfABrokenCopy() {
    QFETCH(KitEdit, edit);
    QFETCH(QString, file);
    QFETCH(QString, where);
    QFETCH(QString, window);

    QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/pk21-kit-XXXXXX"));
    QVERIFY(dir.isValid());
    const QString kit = dir.path() + QStringLiteral("/kit");
    copyKit(demoKit(), kit);
    QVERIFY2(applyEdit(kit, edit), qPrintable(edit.file + QLatin1Char(' ') + edit.pattern));
    const auto [status, output] =
        runCli({QStringLiteral("--json"), QStringLiteral("kit"), QStringLiteral("check"), kit});
    // Nothing is missing, as checked below, so the misfits alone make the command fail.
    QCOMPARE(status, 1);
    const QJsonObject report = QJsonDocument::fromJson(output).object();
    QCOMPARE(report.value("missing").toInt(), 0);
    // One edit may lead to several misfits. Each must have the right level and a positive
    // overflow, but one match with the row's file, entry and window is enough. With no findings at
    // all this stays false and the test fails.
    bool named = false;
    for (const QJsonValue value : report.value("findings").toArray()) {
        const QJsonObject finding = value.toObject();
        QCOMPARE(finding.value("level").toString(), QStringLiteral("misfit"));
        QVERIFY2(finding.value("overflow").toInt() > 0,
                 qPrintable(finding.value("text").toString()));
        named |= finding.value("file").toString() == file &&
                 finding.value("where").toString() == where &&
                 finding.value("window").toString() == window;
    }
    QVERIFY2(named, output.constData());
    // The count in the report must agree with the list.
    QCOMPARE(report.value("misfits").toInt(), report.value("findings").toArray().size());
}

// Every kind of window is drawn, each picture the contact sheet names is there, and the dark
// pass draws them all again.
void TestKitCheck::previewDrawsEveryWindow() {
    // The preview writes its pictures and the contact sheet, index.html, into this folder.
    QTemporaryDir out;
    QVERIFY(out.isValid());
    const auto [status, output] = runCli({QStringLiteral("kit"), QStringLiteral("preview"),
                                          QStringLiteral("--dark"), demoKit(), out.path()});
    QCOMPARE(status, 0);
    QFile sheetFile(out.filePath(QStringLiteral("index.html")));
    QVERIFY(sheetFile.open(QIODevice::ReadOnly));
    const QString sheet = QString::fromUtf8(sheetFile.readAll());
    // Every kind of window has a heading of its own on the sheet. A missing one is named in the
    // failure message.
    for (const char* window :
         {"wizard", "wizard (help-desk mode)", "utility panel", "launcher", "message",
          "wizard help topic", "utility help topic", "hint window", "progress window", "PC report",
          "feedback", "linkwell", "utility start"})
        QVERIFY2(sheet.contains(QStringLiteral("<h2>%1</h2>").arg(QLatin1String(window))), window);
    for (const char* source : {"setup.ini [PACKAGE_CONTENT_PAGE]", "temop.xml message 24",
                               "setup.ini [MENU]", "HelpDesk/utilHelp.xml topic 18"})
        QVERIFY2(sheet.contains(QLatin1String(source)), source);
    // The video page once for each video of the kit, named by the key that names the video.
    for (const char* video :
         {"[PACKAGE_CONTENT_PAGE] Video", "[HARDWARE_INSTALLATION_PAGE] Video1",
          "[HARDWARE_INSTALLATION_PAGE] Video2", "[HARDWARE_INSTALLATION_PAGE] Video3"})
        QVERIFY2(sheet.contains(QStringLiteral("<b>wizard</b>, Video_Watch_Page<br><small>"
                                               "setup.ini %1</small>")
                                    .arg(QLatin1String(video))),
                 video);
    // Catches the picture's path, which is relative to the output folder.
    static const QRegularExpression picture(QStringLiteral("<img src=\"([^\"]+)\""));
    int pictures = 0;
    int dark = 0;
    for (const QRegularExpressionMatch& match : picture.globalMatch(sheet)) {
        const QImage drawn(out.filePath(match.captured(1)));
        // Loading the picture shows that the file exists and can be decoded, not just that the
        // sheet names it.
        QVERIFY2(!drawn.isNull(), qPrintable(match.captured(1)));
        ++pictures;
        dark += match.captured(1).endsWith(QLatin1String("-dark.png")) ? 1 : 0;
    }
    // Each window has a light and a dark picture, so the dark ones are exactly half: 40 windows
    // would give 80 pictures, 40 of them dark.
    QCOMPARE(dark * 2, pictures);
    // The number the command prints must match the pictures counted on the sheet.
    QVERIFY(output.contains(QByteArray::number(pictures) + " pictures"));
}

// The demo kit written right to left: its windows turn as the programs turn them, and its texts
// still fit.
void TestKitCheck::rightToLeftCopyFits() {
    KitFixture kit;
    // The texts must be in place before the check starts, because the program reads the kit from
    // disk.
    WriteHebrewTexts(kit);
    const auto [status, output] =
        runCli({QStringLiteral("kit"), QStringLiteral("check"), kit.kitPath()});
    // Compared before the status, so that a failure prints the report with its findings.
    QVERIFY2(output.endsWith(" 0 missing, 0 warnings\n"), output.constData());
    QCOMPARE(status, 0);
}

QTEST_GUILESS_MAIN(TestKitCheck)
#include "test_kitcheck.moc"
