// The disc a kit is read from: a removable medium's mount point, or for a kit on the PC's own
// disks the kit's folder itself.

#include "platform/discmedium.h"

#include <QTemporaryDir>
#include <QTest>

class TestDiscMedium final : public QObject {
    Q_OBJECT

private slots:
    void discFolder_data() {
        QTest::addColumn<QString>("root");
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("removable");
        QTest::addColumn<QString>("disc");
        const QString kit = QStringLiteral("/usr/share/routewise/demo");
        QTest::newRow("optical disc") << "/media/quokka"
                                      << "iso9660" << true << "/media/quokka";
        QTest::newRow("udf disc elsewhere") << "/mnt/dvd"
                                            << "udf" << false << "/mnt/dvd";
        QTest::newRow("stick the kernel marks removable") << "/mnt/stick"
                                                          << "vfat" << true << "/mnt/stick";
        QTest::newRow("desktop's media place") << "/run/media/jane/QUOKKA"
                                               << "exfat" << false << "/run/media/jane/QUOKKA";
        QTest::newRow("installed kit on the system disk") << "/"
                                                          << "ext4" << false << kit;
        QTest::newRow("kit on a fixed data disk") << "/srv"
                                                  << "xfs" << false << kit;
    }
    void discFolder() {
        QFETCH(QString, root);
        QFETCH(QString, type);
        QFETCH(bool, removable);
        QFETCH(QString, disc);
        const MountFacts facts{root, type, removable};
        QCOMPARE(DiscFolderFor(QStringLiteral("/usr/share/routewise/demo/"), facts), disc);
    }

    // A folder of the machine's own disk, as the real facts read it.
    void temporaryFolderIsItsOwnDisc() {
        QTemporaryDir dir;
        const MountFacts facts = MountFactsOf(dir.path());
        QVERIFY(!facts.rootPath.isEmpty());
        if (IsRemovableMedium(facts))
            QSKIP("the temporary folder lies on a removable medium here");
        QCOMPARE(DiscFolderOf(dir.path()), dir.path());
    }
};

QTEST_GUILESS_MAIN(TestDiscMedium)
#include "test_discmedium.moc"
