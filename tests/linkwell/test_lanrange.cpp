/*
 * Checks the text functions behind the LAN range: splitting a range into its parts, turning a mask
 * into a prefix, judging whether a range can be used, filtering keys, cutting rows of the router's
 * tables, and finding the host octets a subnet leaves. Where a test has a table, Qt Test calls its
 * _data slot first and then runs the test once per row, fetching the columns by name. The
 * functions take and return plain values, so the tests share no state and need neither a window
 * nor a router.
 */
#include "linkwell/lanrange.h"
#include "linkwell/lanrangekeys.h"
#include "linkwell/replycutting.h"
#include "linkwell/routerreading.h"

#include <QTest>

class TestLanRange : public QObject {
    Q_OBJECT

private slots:
    void parseLanRange_data();
    void parseLanRange();
    void parseKeepsTheDhcpOctets();
    void maskToPrefix_data();
    void maskToPrefix();
    void readableRanges_data();
    void readableRanges();
    void localRangeOfTheRouter_data();
    void localRangeOfTheRouter();
    void dotFilter_data();
    void dotFilter();
    void dhcpRangeRow_data();
    void dhcpRangeRow();
    void routeRow();
    void hostOctets_data();
    void hostOctets();
};

void TestLanRange::parseLanRange_data() {
    QTest::addColumn<QString>("range");
    QTest::addColumn<QString>("network");
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QString>("routerAddress");
    QTest::addColumn<QString>("netmask");
    QTest::addColumn<int>("prefixLength");
    QTest::newRow("/24") << "192.168.1.0/24"
                         << "192.168.1.0"
                         << "192.168.1."
                         << "192.168.1.2"
                         << "255.255.255.0" << 24;
    QTest::newRow("/8") << "10.0.0.0/8"
                        << "10.0.0.0"
                        << "10.0.0."
                        << "10.0.0.2"
                        << "255.0.0.0" << 8;
    // Together with the /8, /31 and /32 rows this pins the ends of the mask table: /8 and /31 have
    // a mask, one step further the netmask is empty while the number itself is still returned.
    QTest::newRow("/7 has no mask") << "10.0.0.0/7"
                                    << "10.0.0.0"
                                    << "10.0.0."
                                    << "10.0.0.2"
                                    << "" << 7;
    QTest::newRow("/32 has no mask") << "10.0.0.0/32"
                                     << "10.0.0.0"
                                     << "10.0.0."
                                     << "10.0.0.2"
                                     << "" << 32;
    // The two directions differ here: /31 has a mask in this function, but MaskToPrefix gives no
    // prefix for 255.255.255.254.
    QTest::newRow("/31") << "10.0.0.0/31"
                         << "10.0.0.0"
                         << "10.0.0."
                         << "10.0.0.2"
                         << "255.255.255.254" << 31;
    QTest::newRow("/12") << "172.16.0.0/12"
                         << "172.16.0.0"
                         << "172.16.0."
                         << "172.16.0.2"
                         << "255.240.0.0" << 12;
    // Without a slash the whole text counts as the network, and the missing prefix length reads as
    // 0.
    QTest::newRow("no slash") << "10.0.0.0"
                              << "10.0.0.0"
                              << "10.0.0."
                              << "10.0.0.2"
                              << "" << 0;
}

void TestLanRange::parseLanRange() {
    QFETCH(QString, range);
    const TIpResult result = ParseLanRange(range);
    QTEST(result.network, "network");
    QTEST(result.prefix, "prefix");
    QTEST(result.routerAddress, "routerAddress");
    QTEST(result.netmask, "netmask");
    QTEST(result.prefixLength, "prefixLength");
    // The host bounds do not follow the prefix length: 3 and 254 are expected even for /31.
    // Narrowing them to the subnet is the work of hostOctetsOf.
    QCOMPARE(result.lowestHost, QStringLiteral("3"));
    QCOMPARE(result.highestHost, QStringLiteral("254"));
}

// The two DHCP octets are joined to the three-octet prefix, so "10.0.0." and "100" become
// 10.0.0.100.
void TestLanRange::parseKeepsTheDhcpOctets() {
    const TIpResult result =
        ParseLanRange(QStringLiteral("10.0.0.0/24"), QStringLiteral("100"), QStringLiteral("199"));
    QCOMPARE(result.rangeStartAddress, QStringLiteral("10.0.0.100"));
    QCOMPARE(result.rangeEndAddress, QStringLiteral("10.0.0.199"));
}

// The prefix comes back with its slash, ready to be put behind a network; a mask without one gives
// an empty string.
void TestLanRange::maskToPrefix_data() {
    QTest::addColumn<QString>("mask");
    QTest::addColumn<QString>("prefix");
    QTest::newRow("/8") << "255.0.0.0"
                        << "/8";
    QTest::newRow("/24") << "255.255.255.0"
                         << "/24";
    QTest::newRow("/30") << "255.255.255.252"
                         << "/30";
    QTest::newRow("/31 has none") << "255.255.255.254"
                                  << "";
    QTest::newRow("/32 has none") << "255.255.255.255"
                                  << "";
    QTest::newRow("/7 has none") << "254.0.0.0"
                                 << "";
    // The mask is compared as text, not as a number: this one has the value of /24 and still finds
    // no prefix.
    QTest::newRow("exact text only") << "255.255.255.000"
                                     << "";
    // The one bits have a gap, so no prefix length describes this mask.
    QTest::newRow("not a mask") << "255.0.255.0"
                                << "";
    QTest::newRow("empty") << ""
                           << "";
}

void TestLanRange::maskToPrefix() {
    QFETCH(QString, mask);
    QTEST(MaskToPrefix(mask), "prefix");
}

// A usable range has four octets of at most 255, the last one a plain 0, then one slash and a
// prefix length from 8 to 30. This is stricter than ParseLanRange, which takes several of the
// refused rows apart without complaint.
void TestLanRange::readableRanges_data() {
    QTest::addColumn<QString>("range");
    QTest::addColumn<bool>("readable");
    QTest::newRow("/24") << "10.0.0.0/24" << true;
    QTest::newRow("/8") << "10.0.0.0/8" << true;
    QTest::newRow("/30") << "192.168.7.0/30" << true;
    QTest::newRow("no prefix") << "10.0.0.0" << false;
    QTest::newRow("host address") << "10.0.0.1/24" << false;
    QTest::newRow("letters") << "x/24" << false;
    // A /31 from .0 holds just .0 and .1, so the router's .2 would lie outside it.
    QTest::newRow("/31 leaves no router address") << "10.0.0.0/31" << false;
    QTest::newRow("/7") << "10.0.0.0/7" << false;
    QTest::newRow("three octets") << "10.0.0/24" << false;
    QTest::newRow("octet over 255") << "10.0.256.0/24" << false;
    QTest::newRow("two slashes") << "10.0.0.0/24/8" << false;
    QTest::newRow("empty prefix") << "10.0.0.0/" << false;
    // The last octet must be the text "0"; a value of zero written otherwise is refused.
    QTest::newRow("last octet 00") << "10.0.0.00/24" << false;
    QTest::newRow("empty") << "" << false;
}

void TestLanRange::readableRanges() {
    QFETCH(QString, range);
    QTEST(isReadableLanRange(range), "readable");
}

void TestLanRange::localRangeOfTheRouter_data() {
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("mask");
    QTest::addColumn<QString>("range");
    QTest::newRow("10.0.0.2/24") << "10.0.0.2"
                                 << "255.255.255.0"
                                 << "10.0.0.0/24";
    QTest::newRow("/31 shows the address part") << "10.0.0.2"
                                                << "255.255.255.254"
                                                << "10.0.0.0";
    // Without a dot there is no part of the address to keep, so an empty address and a word both
    // leave the bare 0 and the prefix.
    QTest::newRow("no address") << ""
                                << "255.255.255.0"
                                << "0/24";
    QTest::newRow("no dot") << "router"
                            << "255.0.0.0"
                            << "0/8";
}

void TestLanRange::localRangeOfTheRouter() {
    QFETCH(QString, address);
    QFETCH(QString, mask);
    QTEST(localRangeOf(address, mask), "range");
}

// Each row holds the text before the key, the caret's place in it and the key. A dot is judged by
// the characters on both sides of the caret and by the dots already in the text.
void TestLanRange::dotFilter_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("caret");
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("digit") << "10" << 2 << "0" << true;
    QTest::newRow("slash") << "10.0.0.0" << 8 << "/" << true;
    QTest::newRow("dot after digit") << "10" << 2 << "." << true;
    QTest::newRow("dot into empty field") << "" << 0 << "." << false;
    QTest::newRow("dot after dot") << "10." << 3 << "." << false;
    // The caret stands between the 0 and the dot, so another dot would make "10..0".
    QTest::newRow("dot before dot") << "10.0" << 2 << "." << false;
    QTest::newRow("dot after slash") << "10.0.0.0/" << 9 << "." << false;
    // There are two dots so far, so it is the slash behind the caret that refuses this one, not
    // the count.
    QTest::newRow("dot before slash") << "10.0.0/24" << 6 << "." << false;
    QTest::newRow("fourth dot") << "10.0.0.0" << 8 << "." << false;
    QTest::newRow("letter") << "10" << 2 << "a" << false;
    QTest::newRow("blank") << "10" << 2 << " " << false;
    QTest::newRow("dash") << "10" << 2 << "-" << false;
    // Control characters have to pass, or the box could not be corrected or pasted into: Ctrl+V
    // arrives as the character 0x16.
    QTest::newRow("backspace") << "10." << 3 << "\b" << true;
    QTest::newRow("ctrl+v") << "" << 0 << "\x16" << true;
}

void TestLanRange::dotFilter() {
    QFETCH(QString, text);
    QFETCH(int, caret);
    QFETCH(QString, key);
    QTEST(lanRangeKeyAccepted(text, caret, key.at(0)), "accepted");
}

// Of each address just the last octet is kept, the part the DHCP boxes edit.
void TestLanRange::dhcpRangeRow_data() {
    QTest::addColumn<QString>("row");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("end");
    QTest::newRow("router layout") << "  1  |  10.0.0.100      |    10.0.0.199"
                                   << "100"
                                   << "199";
    // The start ends at a blank only: without one it runs into the next column.
    QTest::newRow("no blanks") << "1|10.0.0.5|10.0.0.9"
                               << "5|10.0.0.9"
                               << "9";
    // A blank ends the octet, so the stray text behind it in the same column is dropped.
    QTest::newRow("trailing text") << "  1  |  192.168.1.64 x|  192.168.1.127 y"
                                   << "64"
                                   << "127";
}

void TestLanRange::dhcpRangeRow() {
    QFETCH(QString, row);
    const DhcpRangeRow cut = cutDhcpRangeRow(row);
    QTEST(cut.start, "start");
    QTEST(cut.end, "end");
}

void TestLanRange::routeRow() {
    const RouteRow cut = cutRouteRow(QStringLiteral(
        "  2 | linkwell0       | 10.20.0.0       | 255.255.0.0     | 0.0.0.0         | "
        "ipwanLinkwell"));
    // The destination is the third column and the netmask the fourth; each value ends at its first
    // blank, which removes the padding.
    QCOMPARE(cut.destination, QStringLiteral("10.20.0.0"));
    QCOMPARE(cut.netmask, QStringLiteral("255.255.0.0"));
    // Two blanks before a column leave one in front: the value then reads empty.
    QCOMPARE(cutRouteRow(QStringLiteral("1 | linkwell0 |  10.1.0.0 | 255.255.0.0")).destination,
             QString());
}

// The span starts at 3, above the router's .2, and ends below the subnet's last address: a /29
// holds .0 to .7, so 6 is the last. A /8 gives the same span as a /24, because the last octet
// alone varies.
void TestLanRange::hostOctets_data() {
    QTest::addColumn<QString>("range");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::newRow("/8") << "10.0.0.0/8" << 3 << 254;
    QTest::newRow("/24") << "10.0.0.0/24" << 3 << 254;
    QTest::newRow("/25") << "10.0.0.0/25" << 3 << 126;
    QTest::newRow("/29") << "10.0.0.0/29" << 3 << 6;
    // In .0 to .3 the last host is .2, the router itself. A first octet above the last is how an
    // empty span is told.
    QTest::newRow("/30: none") << "10.0.0.0/30" << 3 << 2;
}

void TestLanRange::hostOctets() {
    QFETCH(QString, range);
    QFETCH(int, first);
    QFETCH(int, last);
    const HostOctets span = hostOctetsOf(range);
    QCOMPARE(span.first, first);
    QCOMPARE(span.last, last);
    // In the empty span of a /30 (3 to 2) even the last octet lies outside, so the expected answer
    // depends on the row.
    QVERIFY(octetWithin(QString::number(last), span) == (first <= last));
    QVERIFY(!octetWithin(QString::number(last + 1), span));
    QVERIFY(!octetWithin(QStringLiteral("2"), span));
    // Text that is not a number, and empty text, lie outside; they are not read as 1 or 0.
    QVERIFY(!octetWithin(QStringLiteral("1a"), span));
    QVERIFY(!octetWithin(QString(), span));
}

// A core application is enough for these tests. The moc output is included below because the
// Q_OBJECT class is declared in a .cpp file.
QTEST_GUILESS_MAIN(TestLanRange)
#include "test_lanrange.moc"
