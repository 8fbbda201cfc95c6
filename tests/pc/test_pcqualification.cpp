#include "pc/pcqualification.h"
#include "pc/pcqualificationreport.h"
#include "platform/systemfacts.h"
#include "tests/pc/test_pcqualificationfacts.h"
#include "tests/support/recordingpacer.h"
#include "tests/support/testpaths.h"

#include <QDir>
#include <QTest>

namespace {

// The limits the report cases share. The accepted versions are 5.1 and 6.0, so a PC with version
// "12" is refused whatever else it has.
const QByteArray kRequirements = "[Minimum_PC_Requirements]\nEnabled=True\nOSVersionCount=2\n"
                                 "OSVersion1=5.1\nOSVersion2=6.0\nCPU=1500\nMEM=2000\nHD=4096\n";

// Everything in the report that would differ between runs or PCs is pinned here: picture folder,
// help line, time and locale. The fixture could not be compared line by line otherwise.
PCReportSettings fixedSettings() {
    return {QStringLiteral("/opt/quokka/images/"), QStringLiteral("0800 123 456"),
            QDateTime(QDate(2026, 12, 25), QTime(14, 5, 9)),
            QLocale(QLocale::English, QLocale::UnitedStates)};
}

QStringList fixtureLines(const QString& name) {
    QFile file(sourcePath(QStringLiteral("tests/pc/test_pcqualification_data/") + name));
    // A fixture that cannot be opened gives an empty list, which the caller notices by the number
    // of lines.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList lines = QString::fromLatin1(file.readAll()).split(u'\n');
    // The newline that ends the file leaves an empty last part after the split. It is dropped, so
    // that the count is that of the real lines.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

} // namespace

// The check over fixed facts of the machine and a scripted network set-up.
class TestPCQualification : public QObject {
    Q_OBJECT

private slots:
    void verdicts_data();
    void verdicts();
    void cpuSpeedIsTwoReadingsHalfASecondApartWithoutWrapping();
    void memoryIsInMillionsOfBytes();
    void missingKeysReadAsTheirDefaults();
    void osReleaseGivesVersionNameAndPointRelease_data();
    void osReleaseGivesVersionNameAndPointRelease();
    void realFactsOfThisMachine();
    void verdictTextNamesWhatIsNotMet_data();
    void verdictTextNamesWhatIsNotMet();
    void reportLinesMatchTheFixture();
    void reportWithoutAdapterNamesNoneAndTheCriticalRequirement();
    void reportRowsOfTheDiscDriveAndTheAdapter_data();
    void reportRowsOfTheDiscDriveAndTheAdapter();
    void reportEscapesPcAndSetupValues();
};

// The first five columns describe the PC, the last five the expected answers. Apart from the rows
// for accepted versions and limits, a row spoils one thing in a PC that would pass, so its "met"
// turns on that one thing.
void TestPCQualification::verdicts_data() {
    QTest::addColumn<QString>("osVersion");
    QTest::addColumn<QByteArray>("osKeys");
    QTest::addColumn<qint64>("homeMB"); // -1: the home's filesystem cannot be read
    QTest::addColumn<bool>("cdrom");
    QTest::addColumn<QStringList>("adapters"); // "+" before a name: it has an IP configuration
    QTest::addColumn<bool>("osOk");
    QTest::addColumn<bool>("diskOk");
    QTest::addColumn<QString>("adapterName");
    QTest::addColumn<bool>("tcpIp");
    QTest::addColumn<bool>("met");

    const QByteArray both = "OSVersionCount=2\nOSVersion1=5.1\nOSVersion2=6.0\n";
    const QStringList one{QStringLiteral("+Intel I219-V")};
    QTest::newRow("5.1 accepted, all met")
        << "5.1" << both << 8192LL << true << one << true << true << "Intel I219-V" << true << true;
    QTest::newRow("6.0 accepted") << "6.0" << both << 8192LL << true << one << true << true
                                  << "Intel I219-V" << true << true;
    QTest::newRow("6.1 not in the list") << "6.1" << both << 8192LL << true << one << false << true
                                         << "Intel I219-V" << true << false;
    // Versions have to match as written: 6.00 in the key is not the PC's 6.0, though the two are
    // equal as numbers.
    QTest::newRow("leading zero in the key does not match")
        << "6.0" << QByteArray("OSVersionCount=1\nOSVersion1=6.00\n") << 8192LL << true << one
        << false << true << "Intel I219-V" << true << false;
    // The count decides how many OSVersion keys are read. Without it OSVersion1 is not looked at,
    // and even 5.1 is refused.
    QTest::newRow("no count: no version is accepted")
        << "5.1" << QByteArray("OSVersion1=5.1\n") << 8192LL << true << one << false << true
        << "Intel I219-V" << true << false;
    // The limit itself is enough: 4096 MB free against HD=4096 passes, and 4095 in the next row
    // does not.
    QTest::newRow("exactly the free space asked for")
        << "5.1" << both << 4096LL << true << one << true << true << "Intel I219-V" << true << true;
    QTest::newRow("less free space") << "5.1" << both << 4095LL << true << one << true << false
                                     << "Intel I219-V" << true << false;
    // Free space that cannot be read counts as not met; the check does not give the benefit of the
    // doubt.
    QTest::newRow("home's filesystem unreadable")
        << "5.1" << both << -1LL << true << one << true << false << "Intel I219-V" << true << false;
    QTest::newRow("no CD/DVD drive") << "5.1" << both << 8192LL << false << one << true << true
                                     << "Intel I219-V" << true << false;
    // An adapter with an IP configuration is preferred to one listed before it. If none has a
    // configuration, as in the next row, the first is named and the TCP/IP check fails.
    QTest::newRow("second adapter has the configuration")
        << "5.1" << both << 8192LL << true
        << QStringList{QStringLiteral("Realtek RTL8111"), QStringLiteral("+Intel I219-V")} << true
        << true << "Intel I219-V" << true << true;
    QTest::newRow("no adapter configured: the first")
        << "5.1" << both << 8192LL << true
        << QStringList{QStringLiteral("Realtek RTL8111"), QStringLiteral("Intel I219-V")} << true
        << true << "Realtek RTL8111" << false << false;
    // With no adapter the name is the word "None", not an empty string, and the report prints it
    // as it is.
    QTest::newRow("no adapter at all") << "5.1" << both << 8192LL << true << QStringList{} << true
                                       << true << "None" << false << false;
}

void TestPCQualification::verdicts() {
    QFETCH(QString, osVersion);
    QFETCH(QByteArray, osKeys);
    QFETCH(qint64, homeMB);
    QFETCH(bool, cdrom);
    QFETCH(QStringList, adapters);
    // The version keys follow HD without a header of their own, so they fall into the same
    // section.
    const IniFile file("[Minimum_PC_Requirements]\nCPU=1500\nMEM=2000\nHD=4096\n" + osKeys);
    FixedSystemFacts facts;
    facts.os.versionId = osVersion;
    // A negative number stands for "cannot be read" and becomes an empty optional. The product is
    // worked out in 64 bits: 4096 MB is 4,294,967,296 bytes, one more than 32 bits can hold.
    facts.homeBytes = homeMB < 0 ? std::nullopt : std::optional<quint64>(homeMB * 1024 * 1024);
    facts.opticalDrive = cdrom;
    ScriptedNetworkBackend network;
    // The plus sign is cut off the name and passed on as the flag for a configuration: "+Intel
    // I219-V" becomes "Intel I219-V" with true.
    for (const QString& adapter : adapters)
        network.addAdapter(pcQualificationAdapter(adapter.mid(adapter.startsWith(u'+') ? 1 : 0),
                                                  adapter.startsWith(u'+')));
    RecordingPacer pacer;

    const TPCQualificationInfo info =
        QualifyPC(ReadPCRequirements(file.ini()), facts, network, pacer);

    QTEST(info.osOk, "osOk");
    QTEST(info.diskOk, "diskOk");
    QCOMPARE(info.cdromFound, cdrom);
    QTEST(info.adapterName, "adapterName");
    QCOMPARE(info.adapterFound, !adapters.isEmpty());
    QTEST(info.tcpIpEnabled, "tcpIp");
    // No row touches processor or memory, so both must pass each time; a failed "met" can then be
    // blamed on what the row changed.
    QVERIFY(info.cpuOk);
    QVERIFY(info.memoryOk);
    QTEST(PCQualificationMet(info), "met");
}

void TestPCQualification::cpuSpeedIsTwoReadingsHalfASecondApartWithoutWrapping() {
    FixedSystemFacts facts;
    RecordingPacer pacer;
    // 12 GHz: the difference is beyond 32 bits.
    facts.counterReadings = {5'000'000'000ULL, 5'000'000'000ULL + 6'000'000'000ULL};
    QCOMPARE(MeasureCpuSpeed(facts, pacer), 12000.0);
    // The short pause of 10 ms comes before the 500 ms one between the readings. The factor of two
    // in the result rests on that 500, so the two must change together.
    QCOMPARE(pacer.sleeps(), (QList<int>{10, 500}));
    QCOMPARE(pacer.processCount(), 0);
}

void TestPCQualification::memoryIsInMillionsOfBytes() {
    const IniFile file("[Minimum_PC_Requirements]\nMEM=2000\n");
    FixedSystemFacts facts;
    ScriptedNetworkBackend network;
    RecordingPacer pacer;
    // One byte short of the limit. Divided by 1,000,000 and cut, not rounded, this gives 1999 and
    // fails against MEM=2000; rounding would let it pass.
    facts.memoryBytes = 1'999'999'999;
    TPCQualificationInfo info = QualifyPC(ReadPCRequirements(file.ini()), facts, network, pacer);
    QCOMPARE(info.memoryMB, 1999);
    QVERIFY(!info.memoryOk);
    // The same number of bytes divided by 1024 * 1024 would give 1907, so this step also fixes
    // which megabyte is meant.
    facts.memoryBytes = 2'000'000'000;
    info = QualifyPC(ReadPCRequirements(file.ini()), facts, network, pacer);
    QCOMPARE(info.memoryMB, 2000);
    QVERIFY(info.memoryOk);
}

void TestPCQualification::missingKeysReadAsTheirDefaults() {
    // Only Enabled is given. Missing limits read as 0, which anything meets, but a missing version
    // list is empty and accepts nothing.
    const IniFile file("[Minimum_PC_Requirements]\nEnabled=True\n");
    const TPCRequirements requirements = ReadPCRequirements(file.ini());
    QVERIFY(requirements.osVersions.isEmpty());
    FixedSystemFacts facts;
    facts.counterReadings = {0, 0}; // even a stopped counter meets CPU=0
    facts.memoryBytes = 0;
    ScriptedNetworkBackend network;
    network.addAdapter(pcQualificationAdapter(QStringLiteral("Intel I219-V"), true));
    RecordingPacer pacer;
    const TPCQualificationInfo info = QualifyPC(requirements, facts, network, pacer);
    QVERIFY(!info.osOk);
    QVERIFY(info.cpuOk);
    QVERIFY(info.memoryOk);
    // HD is missing as well, so any free space that can be read is enough.
    QVERIFY(info.diskOk);
}

// The point release can come from two places, the Debian version file or the VERSION line of
// os-release, and the rows show which of them counts.
void TestPCQualification::osReleaseGivesVersionNameAndPointRelease_data() {
    QTest::addColumn<QString>("osRelease");
    QTest::addColumn<QString>("debianVersion");
    QTest::addColumn<QString>("versionId");
    QTest::addColumn<QString>("prettyName");
    QTest::addColumn<QString>("pointRelease");
    // VERSION holds just 12 here, so the finer number 12.11 comes from the Debian version file.
    QTest::newRow("debian") << "PRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\nNAME=\"Debian "
                               "GNU/Linux\"\nVERSION_ID=\"12\"\nVERSION=\"12 (bookworm)\"\n"
                            << "12.11\n"
                            << "12"
                            << "Debian GNU/Linux 12 (bookworm)"
                            << "12.11";
    // Ubuntu's Debian version file holds "trixie/sid", which is no number and must not be taken;
    // 24.04.1 is found at the start of VERSION instead.
    QTest::newRow("ubuntu point release in VERSION")
        << "NAME=\"Ubuntu\"\nVERSION=\"24.04.1 LTS (Noble Numbat)\"\nVERSION_ID=\"24.04\"\n"
           "PRETTY_NAME=\"Ubuntu 24.04.1 LTS\"\n"
        << "trixie/sid\n"
        << "24.04"
        << "Ubuntu 24.04.1 LTS"
        << "24.04.1";
    // Values may stand without quotes or in single quotes. VERSION starts with 41, the same as
    // VERSION_ID, so it adds no point release and the field stays empty.
    QTest::newRow("unquoted, no point release")
        << "VERSION_ID=41\nPRETTY_NAME='Fedora Linux 41 (Workstation Edition)'\nVERSION=\"41 "
           "(Workstation Edition)\"\n"
        << ""
        << "41"
        << "Fedora Linux 41 (Workstation Edition)"
        << "";
    // VERSION_ID may be absent. The version is then empty and the name is still read.
    QTest::newRow("rolling release without a version") << "PRETTY_NAME=\"Arch Linux\"\n"
                                                       << ""
                                                       << ""
                                                       << "Arch Linux"
                                                       << "";
}

void TestPCQualification::osReleaseGivesVersionNameAndPointRelease() {
    QFETCH(QString, osRelease);
    QFETCH(QString, debianVersion);
    // The keys stand in a different order from row to row, so the parser has to go by key and not
    // by position.
    const OperatingSystemFacts facts = parseOsRelease(osRelease, debianVersion);
    QTEST(facts.versionId, "versionId");
    QTEST(facts.prettyName, "prettyName");
    QTEST(facts.pointRelease, "pointRelease");
}

// The real seam on the machine the tests run on: what it says agrees with the kernel's files.
void TestPCQualification::realFactsOfThisMachine() {
    const std::unique_ptr<SystemFacts> facts = makeSystemFacts();
    QFile osRelease(QStringLiteral("/etc/os-release"));
    // On a machine where the file cannot be opened this comparison is passed over and the rest of
    // the case still runs.
    if (osRelease.open(QIODevice::ReadOnly))
        QCOMPARE(facts->operatingSystem().prettyName,
                 parseOsRelease(QString::fromUtf8(osRelease.readAll())).prettyName);
    QVERIFY(facts->totalMemoryBytes() > 0);
    QVERIFY(facts->homeAvailableBytes().has_value());
    // Linux names SCSI and SATA optical drives sr0, sr1 and so on. The case makes no demand for a
    // drive; it asks that both ways of looking agree.
    QCOMPARE(facts->hasOpticalDrive(),
             !QDir(QStringLiteral("/sys/block"))
                  .entryList({QStringLiteral("sr*")}, QDir::System | QDir::AllEntries)
                  .isEmpty());
    // The second reading must be strictly greater: a counter that stands still would measure as a
    // speed of 0.
    const quint64 first = facts->readCpuCounter();
    QVERIFY(facts->readCpuCounter() > first);
}

// A PC without a CD/DVD drive whose adapter has no IP configuration: two verdicts not met and
// the warning row.
void TestPCQualification::verdictTextNamesWhatIsNotMet_data() {
    QTest::addColumn<TPCQualificationInfo>("info");
    QTest::addColumn<QString>("text");
    // Starts from a record with everything met; the other rows copy it and switch off what they
    // need.
    TPCQualificationInfo met;
    met.osOk = met.cpuOk = met.memoryOk = met.diskOk = true;
    met.cdromFound = met.adapterFound = met.tcpIpEnabled = true;
    QTest::newRow("all met") << met << "Every requirement is met.";
    // Without an adapter the missing TCP/IP is listed among the things not met.
    TPCQualificationInfo noDriveNoAdapter = met;
    noDriveNoAdapter.cdromFound = noDriveNoAdapter.adapterFound = false;
    noDriveNoAdapter.tcpIpEnabled = false;
    QTest::newRow("no drive, no adapter")
        << noDriveNoAdapter << "Not met: CDROM, Network Adapter, TCP/IP Installed.";
    // Here the adapter is present and just has no configuration, so the same flag moves out of the
    // "Not met" list and into a warning of its own. Memory is switched off too, to show both parts
    // in one sentence.
    TPCQualificationInfo disabled = met;
    disabled.tcpIpEnabled = false;
    disabled.memoryOk = false;
    QTest::newRow("TCP/IP off is a warning")
        << disabled
        << "Not met: Physical Memory. Warning: TCP/IP Installed, your network card may be "
           "disabled.";
}

void TestPCQualification::verdictTextNamesWhatIsNotMet() {
    QFETCH(TPCQualificationInfo, info);
    QTEST(PCQualificationVerdictText(info), "text");
}

void TestPCQualification::reportLinesMatchTheFixture() {
    const IniFile file(kRequirements);
    // tcpIpEnabled is not set here, so the fixture covers a found adapter without an IP
    // configuration together with a missing drive.
    TPCQualificationInfo info;
    info.osVersion = QStringLiteral("6.0");
    info.osOk = true;
    info.osName = QStringLiteral("Debian GNU/Linux 12 (bookworm)");
    info.servicePack = QStringLiteral("12.11");
    info.cpuMHz = 2893.5;
    info.cpuOk = true;
    info.memoryMB = 16384;
    info.memoryOk = true;
    info.freeSpaceMB = 120034.4;
    info.diskOk = true;
    info.adapterFound = true;
    info.adapterName = QStringLiteral("Intel Corporation Ethernet Connection I219-V (eno1)");
    info.cdromFound = false;
    const QStringList lines =
        PCQualificationReportLines(info, ReadPCRequirements(file.ini()), fixedSettings());
    const QStringList expected = fixtureLines(QStringLiteral("report_no_cdrom_no_ip.html"));
    QCOMPARE(lines.size(), 17);
    // Lines are compared one by one before the totals, so a failure shows the line that differs.
    // value() gives an empty string if the report is too short, where the index operator would go
    // out of range.
    for (qsizetype i = 0; i < expected.size(); ++i)
        QCOMPARE(lines.value(i), expected[i]);
    QCOMPARE(lines.size(), expected.size());
}

void TestPCQualification::reportWithoutAdapterNamesNoneAndTheCriticalRequirement() {
    const IniFile file(kRequirements);
    TPCQualificationInfo info;
    // adapterFound is left unset, and the name is the one QualifyPC gives when there is no
    // adapter.
    info.adapterName = QStringLiteral("None");
    const QStringList lines =
        PCQualificationReportLines(info, ReadPCRequirements(file.ini()), fixedSettings());
    // The index operator does not check its range in release builds, so the count is checked
    // before rows are picked out; QCOMPARE leaves the case if it is wrong.
    QCOMPARE(lines.size(), 17);
    QVERIFY(lines[14].contains(QStringLiteral("<td>None</td>")));
    QVERIFY(lines[14].endsWith(QStringLiteral("faildPQ.png\" width=20 height=20></td> <td>This is "
                                              "a critical requirement, you will need to install "
                                              "a network card first. </td> </tr>")));
    // With no adapter the TCP/IP row says NO with the failed picture. The row for an adapter that
    // merely lacks a configuration says "YES (Disabled)" with the warning picture.
    QCOMPARE(lines[15], QStringLiteral("<tr>  <td>&nbsp;&nbsp;&nbsp; TCP/IP Installed</td> "
                                       "<td></td> <td>NO</td>  <td> TCP/IP</td><td "
                                       "height=\"16\"><img border=0 "
                                       "src=\"/opt/quokka/images/faildPQ.png\" width=20 "
                                       "height=20></td> <td>Your network card may be "
                                       "disabled.</td> </tr>"));
}

void TestPCQualification::reportRowsOfTheDiscDriveAndTheAdapter_data() {
    QTest::addColumn<bool>("disc");
    QTest::addColumn<bool>("configured");
    QTest::addColumn<QString>("discRow");
    QTest::addColumn<QString>("tcpIpRow");
    // The picture cell is the same in each row but for the file name, which arg() puts in place of
    // %1.
    const QString cell = QStringLiteral(
        "<td height=\"16\"><img border=0 src=\"/opt/quokka/images/%1\" width=20 height=20>");
    const QString passed = cell.arg(QStringLiteral("passedPQ.png"));
    const QString hasDisc =
        QStringLiteral("<tr>  <td>&nbsp;&nbsp;&nbsp; CDROM</td> <td></td> <td>YES</td>  <td> "
                       "Available</td>") +
        passed + QStringLiteral("</td> <td> </td> </tr>");
    const QString tcpIp = QStringLiteral("<tr>  <td>&nbsp;&nbsp;&nbsp; TCP/IP Installed</td> "
                                         "<td></td> <td>YES</td>  <td> TCP/IP</td>") +
                          passed + QStringLiteral("</td> <td> </td> </tr>");
    // The adapter's own row is not a column: it reads the same in all three rows, since an adapter
    // is present each time, and the test checks it directly.
    QTest::newRow("disc drive, adapter with TCP/IP") << true << true << hasDisc << tcpIp;
    QTest::newRow("disc drive, adapter without a configuration")
        << true << false << hasDisc
        << QStringLiteral("<tr>  <td>&nbsp;&nbsp;&nbsp; TCP/IP Installed</td> <td></td> <td>YES "
                          "(Disabled)</td>  <td> TCP/IP</td>") +
               cell.arg(QStringLiteral("Warning.png")) +
               QStringLiteral("</td> <td>Your network card may be disabled.</td> </tr>");
    // A missing drive sets the label in bold and swaps the picture, but the last cell stays empty:
    // this row gives no advice.
    QTest::newRow("no disc drive")
        << false << true
        << QStringLiteral("<tr>  <td>&nbsp;&nbsp;&nbsp; <b>CDROM</b></td> <td></td> <td>NO</td>  "
                          "<td> Available</td>") +
               cell.arg(QStringLiteral("faildPQ.png")) + QStringLiteral("</td> <td> </td> </tr>")
        << tcpIp;
}

// The check of a PC whose Windows version is not accepted, so the report comes up, with and
// without a CD/DVD drive.
void TestPCQualification::reportRowsOfTheDiscDriveAndTheAdapter() {
    QFETCH(bool, disc);
    QFETCH(bool, configured);
    const IniFile file(kRequirements);
    FixedSystemFacts facts;
    // "12" is neither 5.1 nor 6.0, so the verdict is "not met" in each row, even in the one with
    // drive and TCP/IP in order.
    facts.os.versionId = QStringLiteral("12");
    facts.opticalDrive = disc;
    ScriptedNetworkBackend network;
    network.addAdapter(pcQualificationAdapter(QStringLiteral("Intel I219-V"), configured));
    RecordingPacer pacer;
    const TPCRequirements requirements = ReadPCRequirements(file.ini());
    // Unlike the fixture case, the record comes from the check itself, so this also covers that
    // QualifyPC and the report agree on what the flags mean.
    const TPCQualificationInfo info = QualifyPC(requirements, facts, network, pacer);
    QVERIFY(!PCQualificationMet(info));
    const QStringList lines = PCQualificationReportLines(info, requirements, fixedSettings());
    QCOMPARE(lines.size(), 17);
    QTEST(lines[13], "discRow");
    QVERIFY2(lines[14].contains(QStringLiteral("<td>Intel I219-V</td>  <td> Ethernet</td>")),
             qPrintable(lines[14]));
    // The adapter row passes even without an IP configuration; that shortcoming shows in the
    // TCP/IP row alone.
    QVERIFY(lines[14].endsWith(QStringLiteral("passedPQ.png\" width=20 height=20></td> <td> "
                                              "</td> </tr>")));
    QTEST(lines[15], "tcpIpRow");
}

void TestPCQualification::reportEscapesPcAndSetupValues() {
    const IniFile file(kRequirements);
    TPCQualificationInfo info;
    info.adapterFound = true;
    // The name has all four characters that matter in HTML text and attributes, plus a letter
    // outside ASCII for the file's encoding further down.
    info.adapterName = QStringLiteral("<img src=x onerror=\"alert(1)\"> & Contrôleur");
    info.osName = QStringLiteral("</td></tr></table><script>");
    PCReportSettings settings = fixedSettings();
    settings.helpDeskLine = QStringLiteral("<b>0800</b>");
    // A quotation mark in the folder would end the src attribute early, so paths need escaping as
    // much as visible text does.
    settings.imagesDir = QStringLiteral("/home/a\"b/images/");
    const QStringList lines =
        PCQualificationReportLines(info, ReadPCRequirements(file.ini()), settings);
    const QString page = lines.join(u'\n');
    QVERIFY(page.contains(QStringLiteral(
        "<td>&lt;img src=x onerror=&quot;alert(1)&quot;&gt; &amp; Contrôleur</td>")));
    QVERIFY(page.contains(
        QStringLiteral("<td>&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;script&gt;</td>")));
    QVERIFY(page.contains(QStringLiteral("&nbsp;&lt;b&gt;0800&lt;/b&gt;<br>")));
    // Either picture will do, because the folder is what is being tested and not the verdict that
    // picks the file.
    QVERIFY(page.contains(QStringLiteral("src=\"/home/a&quot;b/images/passedPQ.png\"")) ||
            page.contains(QStringLiteral("src=\"/home/a&quot;b/images/faildPQ.png\"")));
    // The name of the system brought the one script tag, so finding it unescaped anywhere would
    // mean a value got into the page raw.
    QVERIFY(!page.contains(QStringLiteral("<script>")));
    const QByteArray bytes = PCQualificationReportFile(lines);
    // The letter ô is U+00F4, 244 in decimal, and is written as a numeric reference, so it reads
    // the same whatever encoding the viewer assumes.
    QVERIFY(bytes.contains("&amp; Contr&#244;leur"));
    // Where char is signed, bytes from 128 up are negative, so this demands plain ASCII; it rules
    // out zero bytes too.
    QVERIFY(std::all_of(bytes.begin(), bytes.end(), [](char c) { return c > 0; }));
}

QTEST_GUILESS_MAIN(TestPCQualification)
#include "test_pcqualification.moc"
