/*
 * Checks a video held in memory from three sides: the rules for its name, the lists that group
 * files by extension, and the device that reads it like an open file. A file enters the registry
 * when it is given a name, and a device finds it there by the name it is asked to open. The bytes
 * belong to the memory file, while each device keeps an offset of its own. The registry has to
 * outlive the files and devices that refer to it, so the tests create it first.
 */
#include "wizard/cmpmediaplayermemoryfile.h"
#include "wizard/cmpmediaplayermemoryfiledevice.h"

#include <QTemporaryDir>
#include <QTest>

// The memory copy of a video: its name rules, its registry of extensions and the device through
// which the player reads it.
class TestMemoryFile : public QObject {
    Q_OBJECT

private slots:
    // QTest pairs a slot with the slot of the same name ending in _data and runs it once for each
    // row.
    void extensionOfAName_data();
    void extensionOfAName();
    void nameWithoutExtensionIsInvalid();
    void nameTakenByAnotherFileIsInUse();
    void renameKeepsAnExtensionsLastEntry();
    void destroyedFileLeavesEveryList();
    void loadReadsTheWholeFile();
    void openAttachesAtTheStart();
    void openTwiceIsAlreadyOpen();
    void openOfAnUnknownNameIsInternalError_data();
    void openOfAnUnknownNameIsInternalError();
    void seekTable_data();
    void seekTable();
    void readAndWriteFollowTheOffset();
};

namespace {
// Twenty different bytes, so that a read shows where it began: offset 7 holds "7" and offset 12
// holds "c".
const QByteArray kBytes = QByteArrayLiteral("0123456789abcdefghij");

// A registry with one loaded memory file, as the wizard keeps it.
struct LoadedFile {
    // Puts the bytes straight into the stream, so no file has to exist under this name.
    LoadedFile() {
        file.setFileName(QStringLiteral("/media/disc/Videos/step1.ogv"));
        file.stream().setBytes(kBytes);
    }
    // Must stay above the file: members are built in this order and destroyed in reverse, and the
    // file takes itself off the registry's lists when it is destroyed.
    MediaPlayerMemoryExtensions extensions;
    TMediaPlayerMemoryFile file{extensions};
};
} // namespace

// The extension is what follows the last dot of the last path part, in capitals and without the
// dot. For "/disc/Videos/clip.Take2.WebM" that is "WEBM".
void TestMemoryFile::extensionOfAName_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("extension");
    QTest::newRow("plain") << "step1.ogv"
                           << "OGV";
    QTest::newRow("mixed case, two dots") << "/disc/Videos/clip.Take2.WebM"
                                          << "WEBM";
    QTest::newRow("none") << "/disc/Videos/clip"
                          << "";
    // The dot counts only behind the last separator; otherwise this name would give "OLD/CLIP".
    QTest::newRow("dot in a folder only") << "/disc/Videos.old/clip"
                                          << "";
    // A backslash separates folders too, whatever platform the test runs on.
    QTest::newRow("dot in a backslash folder") << "D:\\Videos.old\\clip"
                                               << "";
    QTest::newRow("empty") << ""
                           << "";
    // A dot with nothing behind it counts as no extension.
    QTest::newRow("trailing dot") << "clip."
                                  << "";
}

void TestMemoryFile::extensionOfAName() {
    QFETCH(QString, name);
    QFETCH(QString, extension);
    QCOMPARE(memoryFileExtension(name), extension);
}

// A name without an extension is refused because the registry has no list to put it under. The
// refusal leaves the earlier name in place.
void TestMemoryFile::nameWithoutExtensionIsInvalid() {
    MediaPlayerMemoryExtensions extensions;
    TMediaPlayerMemoryFile file(extensions);
    QCOMPARE(file.setFileName(QStringLiteral("step1.ogv")), MemoryFileResult::Ok);
    const MemoryFileResult result = file.setFileName(QStringLiteral("/disc/Videos/step1"));
    QCOMPARE(result, MemoryFileResult::InvalidFileName);
    QCOMPARE(memoryFileErrorText(result), QStringLiteral("Invalid file name"));
    QCOMPARE(file.FileName(), QStringLiteral("step1.ogv"));
    // An empty name is no error: it only takes the file out of use.
    QCOMPARE(file.setFileName(QString()), MemoryFileResult::Ok);
    QCOMPARE(file.FileName(), QString());
}

// Two files may not share a name, since a device finds its file by name alone. The refused file
// stays without a name.
void TestMemoryFile::nameTakenByAnotherFileIsInUse() {
    MediaPlayerMemoryExtensions extensions;
    TMediaPlayerMemoryFile first(extensions);
    TMediaPlayerMemoryFile second(extensions);
    QCOMPARE(first.setFileName(QStringLiteral("step1.ogv")), MemoryFileResult::Ok);
    const MemoryFileResult result = second.setFileName(QStringLiteral("step1.ogv"));
    QCOMPARE(result, MemoryFileResult::FileNameInUse);
    QCOMPARE(memoryFileErrorText(result), QStringLiteral("File name is in use"));
    QCOMPARE(second.FileName(), QString());
    // The same name again on its own file changes nothing and is no error.
    QCOMPARE(first.setFileName(QStringLiteral("step1.ogv")), MemoryFileResult::Ok);
    // Still one entry, so setting the same name again does not list the file twice.
    QCOMPARE(extensions.find(QStringLiteral("OGV"))->files().size(), 1);
    // Names are compared exactly.
    QCOMPARE(second.setFileName(QStringLiteral("STEP1.ogv")), MemoryFileResult::Ok);
}

// Covers what a rename does to the lists: the outcome depends on whether the file was the last one
// listed under its old extension.
void TestMemoryFile::renameKeepsAnExtensionsLastEntry() {
    MediaPlayerMemoryExtensions extensions;
    TMediaPlayerMemoryFile first(extensions);
    TMediaPlayerMemoryFile second(extensions);
    first.setFileName(QStringLiteral("a.ogv"));
    second.setFileName(QStringLiteral("b.ogv"));
    const TMediaPlayerMemoryExtension* ogv = extensions.find(QStringLiteral("OGV"));
    // Files are listed in the order in which they were named, which the next check relies on.
    QCOMPARE(ogv->files(), (QList<TMediaPlayerMemoryFile*>{&first, &second}));

    // Two files listed: the renamed one leaves its old place.
    first.setFileName(QStringLiteral("c.ogv"));
    // The renamed file is taken out and added at the end, so first and second change places
    // although the extension stayed the same.
    QCOMPARE(ogv->files(), (QList<TMediaPlayerMemoryFile*>{&second, &first}));

    // One file listed: it stays where it was and joins the new extension too.
    TMediaPlayerMemoryFile alone(extensions);
    alone.setFileName(QStringLiteral("d.webm"));
    alone.setFileName(QStringLiteral("e.mpg"));
    // The three are OGV, WEBM and MPG; the rename added an extension and removed none.
    QCOMPARE(extensions.count(), 3);
    QCOMPARE(extensions.find(QStringLiteral("WEBM"))->files(),
             QList<TMediaPlayerMemoryFile*>{&alone});
    QCOMPARE(extensions.find(QStringLiteral("MPG"))->files(),
             QList<TMediaPlayerMemoryFile*>{&alone});
    // The stale entry carries the new name, so it does not block the old one.
    QCOMPARE(second.setFileName(QStringLiteral("d.webm")), MemoryFileResult::Ok);
}

// The lone file stays listed under OGV when it becomes b.webm, so it is in two lists when it is
// destroyed. It has to leave both, or the registry would keep a pointer to a dead object.
void TestMemoryFile::destroyedFileLeavesEveryList() {
    MediaPlayerMemoryExtensions extensions;
    {
        TMediaPlayerMemoryFile file(extensions);
        file.setFileName(QStringLiteral("a.ogv"));
        file.setFileName(QStringLiteral("b.webm"));
    }
    // The extensions themselves remain, with empty lists.
    QCOMPARE(extensions.count(), 2);
    QVERIFY(extensions.find(QStringLiteral("OGV"))->files().isEmpty());
    QVERIFY(extensions.find(QStringLiteral("WEBM"))->files().isEmpty());
}

// Covers a normal load, a missing file and the size limit.
void TestMemoryFile::loadReadsTheWholeFile() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("clip.ogv"));
    QFile out(path);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(kBytes);
    // Closing writes out the buffered bytes, so the load below sees the whole file.
    out.close();

    MediaPlayerMemoryExtensions extensions;
    TMediaPlayerMemoryFile file(extensions);
    QVERIFY(file.loadFromFile(path));
    QCOMPARE(file.stream().bytes(), kBytes);
    QCOMPARE(file.stream().position(), 0);
    // A failed load also drops the bytes of the earlier one, so the old video cannot be taken for
    // the new.
    QVERIFY(!file.loadFromFile(dir.filePath(QStringLiteral("missing.ogv"))));
    QCOMPARE(file.stream().size(), 0);
    // A file larger than the copy may be is not read at all.
    MemoryStream bounded;
    // The limit itself is still allowed: twenty bytes load with a limit of 20 and are refused with
    // 19.
    QVERIFY(bounded.loadFromFile(path, kBytes.size()));
    QVERIFY(!bounded.loadFromFile(path, kBytes.size() - 1));
    QCOMPARE(bounded.size(), 0);
}

void TestMemoryFile::openAttachesAtTheStart() {
    LoadedFile loaded;
    // Moves the stream's own position away from 0, to show that a newly opened device does not
    // take it over.
    loaded.file.stream().seek(7, SeekFromStart);
    MemoryFileDevice device(loaded.extensions);
    // The error value is -1 until a file has been opened and 0 after a successful open.
    QCOMPARE(device.errorValue(), -1);
    // The name as the multimedia interface passes it, with its "+".
    QCOMPARE(device.openFile(QStringLiteral("/media/disc/Videos/step1.ogv+")),
             MemoryFileResult::Ok);
    QCOMPARE(device.attachedFile(), &loaded.file);
    QCOMPARE(device.diskOffset(), 0);
    QCOMPARE(device.errorValue(), 0);
    QCOMPARE(device.size(), kBytes.size());
    QCOMPARE(device.readAll(), kBytes);
    // Closing detaches the device from the file but leaves the file registered, so the same device
    // can open it again below.
    device.close();
    QCOMPARE(device.attachedFile(), nullptr);
    // The plain name opens it too.
    QCOMPARE(device.openFile(QStringLiteral("/media/disc/Videos/step1.ogv")), MemoryFileResult::Ok);
}

// A second open on a device already in use is refused and must not disturb the first.
void TestMemoryFile::openTwiceIsAlreadyOpen() {
    LoadedFile loaded;
    MemoryFileDevice device(loaded.extensions);
    QCOMPARE(device.openFile(loaded.file.FileName()), MemoryFileResult::Ok);
    // Moves the offset to 5, so that a reset to 0 by the refused open would be noticed.
    device.read(5);
    const MemoryFileResult result = device.openFile(loaded.file.FileName());
    QCOMPARE(result, MemoryFileResult::FileAlreadyOpen);
    QCOMPARE(memoryFileErrorText(result), QStringLiteral("File is already open"));
    // The open handle keeps its place.
    QCOMPARE(device.diskOffset(), 5);
}

// One row for each way the lookup can miss: the extension has no list, the name has no extension
// to look up, or the list holds no file of that name.
void TestMemoryFile::openOfAnUnknownNameIsInternalError_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("extension never registered") << "/media/disc/Videos/step1.avi+";
    QTest::newRow("no extension") << "/media/disc/Videos/step1+";
    QTest::newRow("registered extension, no such file") << "/media/disc/Videos/step2.ogv+";
}

// Each miss gives the same result and leaves the device closed with nothing attached.
void TestMemoryFile::openOfAnUnknownNameIsInternalError() {
    QFETCH(QString, name);
    LoadedFile loaded;
    MemoryFileDevice device(loaded.extensions);
    const MemoryFileResult result = device.openFile(name);
    QCOMPARE(result, MemoryFileResult::InternalError);
    QCOMPARE(memoryFileErrorText(result), QStringLiteral("Internal error"));
    QVERIFY(!device.isOpen());
    QCOMPARE(device.attachedFile(), nullptr);
}

// Each row moves to "from", then seeks by distance and origin. "result" is what the seek returns
// and "offset" is where the device stands afterwards; they differ when the seek is refused, which
// returns -1 and stays at 12.
void TestMemoryFile::seekTable_data() {
    QTest::addColumn<qint64>("from");
    QTest::addColumn<qint64>("distance");
    QTest::addColumn<int>("origin");
    QTest::addColumn<qint64>("result");
    QTest::addColumn<qint64>("offset");
    const qint64 size = kBytes.size();
    QTest::newRow("from the start")
        << qint64(12) << qint64(3) << int(SeekFromStart) << qint64(3) << qint64(3);
    QTest::newRow("from the current place")
        << qint64(12) << qint64(3) << int(SeekFromCurrent) << qint64(15) << qint64(15);
    QTest::newRow("back from the current place")
        << qint64(12) << qint64(-12) << int(SeekFromCurrent) << qint64(0) << qint64(0);
    // With 20 bytes this lands on 16, as the distance is added to the size and has to be negative
    // to go back.
    QTest::newRow("from the end") << qint64(2) << qint64(-4) << int(SeekFromEnd) << size - 4
                                  << size - 4;
    QTest::newRow("to the end") << qint64(2) << qint64(0) << int(SeekFromEnd) << size << size;
    // Going past the end is allowed: 20 + 5 gives 25, and the read that follows returns nothing.
    QTest::newRow("past the end") << qint64(2) << qint64(5) << int(SeekFromEnd) << size + 5
                                  << size + 5;
    QTest::newRow("unknown origin") << qint64(12) << qint64(3) << 3 << qint64(-1) << qint64(12);
    QTest::newRow("negative origin") << qint64(12) << qint64(3) << -1 << qint64(-1) << qint64(12);
    // 12 - 13 would be -1, in front of the first byte, so the seek is refused.
    QTest::newRow("before the start")
        << qint64(12) << qint64(-13) << int(SeekFromCurrent) << qint64(-1) << qint64(12);
}

void TestMemoryFile::seekTable() {
    QFETCH(qint64, from);
    QFETCH(qint64, distance);
    QFETCH(int, origin);
    QFETCH(qint64, result);
    QFETCH(qint64, offset);
    LoadedFile loaded;
    MemoryFileDevice device(loaded.extensions);
    QCOMPARE(device.openFile(loaded.file.FileName()), MemoryFileResult::Ok);
    QCOMPARE(device.seekFrom(from, SeekFromStart), from);
    QCOMPARE(device.seekFrom(distance, origin), result);
    QCOMPARE(device.diskOffset(), offset);
    // The device's own offset and the position QIODevice keeps must agree, or the next read would
    // start at the wrong byte.
    QCOMPARE(device.pos(), offset);
    // A read goes on from the offset; past the end there is nothing.
    const QByteArray rest = device.read(4);
    // From 16 the expected bytes are "ghij", from 12 "cdef", and from 20 or 25 mid gives an empty
    // array, just as the read does.
    QCOMPARE(rest, kBytes.mid(offset, 4));
}

// Reads and writes share one offset, so a write begins where the last read stopped.
void TestMemoryFile::readAndWriteFollowTheOffset() {
    LoadedFile loaded;
    MemoryFileDevice device(loaded.extensions);
    // Read and write access is asked for explicitly, as this test writes as well.
    QCOMPARE(device.openFile(loaded.file.FileName(), QIODevice::ReadWrite), MemoryFileResult::Ok);
    QCOMPARE(device.read(4), QByteArrayLiteral("0123"));
    QCOMPARE(device.diskOffset(), 4);
    // Replaces the bytes at offsets 4 and 5 without inserting, so "6" still follows at offset 6.
    QCOMPARE(device.write("XY", 2), 2);
    QCOMPARE(device.diskOffset(), 6);
    QCOMPARE(loaded.file.stream().bytes().left(8), QByteArrayLiteral("0123XY67"));
    // Writing past the end grows the copy, never the file on the disc.
    device.seekFrom(0, SeekFromEnd);
    QCOMPARE(device.write("Z", 1), 1);
    QCOMPARE(device.size(), kBytes.size() + 1);
    // A second handle on the same file keeps a place of its own.
    MemoryFileDevice other(loaded.extensions);
    // The rule against opening twice holds for one device, not for the file, so a second device
    // can attach while the first is open.
    QCOMPARE(other.openFile(loaded.file.FileName()), MemoryFileResult::Ok);
    QCOMPARE(other.read(2), QByteArrayLiteral("01"));
    // The first device stands at 21, the end of the grown copy, and reads nothing. The second goes
    // on from its own offset 2.
    QCOMPARE(device.read(1), QByteArray());
    QCOMPARE(other.read(2), QByteArrayLiteral("23"));
}

// A main without a GUI application is enough, since no widget is created here.
QTEST_GUILESS_MAIN(TestMemoryFile)
#include "test_memoryfile.moc"
