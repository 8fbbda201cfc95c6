/*
 * Adds entries to Transcripts made with and without keeping, then compares memory and file. The
 * constructor flag governs only what stays in memory; an opened file receives the entries either
 * way.
 */
#include "sim/transcript.h"

#include <QTemporaryDir>
#include <QTest>

// The router's own transcript: in memory only for a reader, in its file whenever asked.
class TestTranscript : public QObject {
    Q_OBJECT

private slots:
    void keepsLinesOnlyWhenAsked();
    void fileGetsEveryLineEitherWay();
};

void TestTranscript::keepsLinesOnlyWhenAsked() {
    Transcript kept(true);
    Transcript unread;
    for (Transcript* transcript : {&kept, &unread}) {
        transcript->add(1, QStringLiteral("system info"), "\r");
        // Turns the recorded "\r" ending into "\r\n". The call must also cope with a transcript
        // that kept no entry.
        transcript->endInCrLf(1);
    }
    QCOMPARE(kept.lines(), QStringList{QStringLiteral("system info")});
    QCOMPARE(kept.entries().at(0).ending, QByteArray("\r\n"));
    QVERIFY(unread.entries().isEmpty());
}

void TestTranscript::fileGetsEveryLineEitherWay() {
    QTemporaryDir dir;
    for (const bool keep : {true, false}) {
        const QString path = dir.filePath(keep ? "kept.log" : "unread.log");
        {
            // The inner block destroys the transcript before its file is read.
            Transcript transcript(keep);
            QVERIFY(transcript.openFile(path));
            transcript.add(2, QStringLiteral("port a1 show"));
        }
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll().endsWith(" 2\tport a1 show\n"));
    }
}

QTEST_GUILESS_MAIN(TestTranscript)
#include "test_transcript.moc"
