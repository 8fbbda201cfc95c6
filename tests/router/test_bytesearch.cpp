#include "router/bytesearch.h"

#include <string_view>

#include <QRandomGenerator>
#include <QTest>

namespace {

qsizetype plainFind(const QByteArray& haystack, const QByteArray& needle) {
    const std::string_view text(haystack.constData(), static_cast<size_t>(haystack.size()));
    const size_t at =
        text.find(std::string_view(needle.constData(), static_cast<size_t>(needle.size())));
    return at == std::string_view::npos ? -1 : static_cast<qsizetype>(at);
}

} // namespace

// The wide search against the plain one: needles of every length placed everywhere in
// haystacks of every length around the 16- and 32-byte steps, near misses all around.
class TestByteSearch : public QObject {
    Q_OBJECT

private slots:
    void findsWhatAPlainSearchFinds();
    void edges();
};

void TestByteSearch::findsWhatAPlainSearchFinds() {
    QRandomGenerator random(7);
    for (int size = 0; size <= 100; ++size) {
        for (int length = 1; length <= 40; ++length) {
            // Few letters, so first and last bytes meet often without the rest matching.
            QByteArray haystack(size, 'a');
            for (char& c : haystack)
                c = static_cast<char>('a' + random.bounded(3));
            QByteArray needle(length, 'a');
            for (char& c : needle)
                c = static_cast<char>('a' + random.bounded(3));
            QCOMPARE(findBytes(haystack, needle), plainFind(haystack, needle));
            if (length > size)
                continue;
            const int at = random.bounded(size - length + 1);
            haystack.replace(at, length, needle);
            QCOMPARE(findBytes(haystack, needle), plainFind(haystack, needle));
        }
    }
}

void TestByteSearch::edges() {
    QCOMPARE(findBytes("abc", ""), 0);
    QCOMPARE(findBytes("", ""), 0);
    QCOMPARE(findBytes("", "a"), -1);
    QCOMPARE(findBytes("ab", "abc"), -1);
    QCOMPARE(findBytes("xyz", "z"), 2);
    const QByteArray tail = QByteArray(100, '.') + "admin>";
    QCOMPARE(findBytes(tail, "admin>"), 100);
    QCOMPARE(findBytes(tail.chopped(1), "admin>"), -1);
    QCOMPARE(findBytes(QByteArray("\x80\x80"
                                  "ab\x80",
                                  5),
                       "b\x80"),
             3);
}

QTEST_GUILESS_MAIN(TestByteSearch)
#include "test_bytesearch.moc"
