/*
 * Traces a text or picture seen in a window back to the setup.ini key behind it. The constructor
 * reads every key once, keeping non-empty values and a small thumbnail of each value that names a
 * readable image. Lookups then work from those lists alone: texts match by containment, pictures
 * by proportions and then by average colour difference.
 */
#include "kit/preview/kitplaces.h"

#include "config/setupini.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QRegularExpression>

namespace {

// Pictures are told apart by a few pixels' worth of each, scaled alike.
constexpr int kThumbnailSide = 8;
// An exclusive limit on a 0 to 255 scale: a mean difference of 23 can match, 24 cannot.
constexpr int kMostDifference = 24;

QImage thumbnail(const QImage& picture) {
    return picture
        .scaled(kThumbnailSide, kThumbnailSide, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_ARGB32);
}

// The mean difference of the channels of two thumbnails.
int difference(const QImage& a, const QImage& b) {
    int total = 0;
    for (int y = 0; y < kThumbnailSide; ++y) {
        for (int x = 0; x < kThumbnailSide; ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            total += qAbs(qRed(p) - qRed(q)) + qAbs(qGreen(p) - qGreen(q)) +
                     qAbs(qBlue(p) - qBlue(q)) + qAbs(qAlpha(p) - qAlpha(q));
        }
    }
    // Averages 8 x 8 pixels of 4 channels, 256 samples. The largest total, 65280, fits an int, and
    // the division rounds down.
    return total / (kThumbnailSide * kThumbnailSide * 4);
}

bool sameShape(QSize a, QSize b) {
    if (a.isEmpty() || b.isEmpty())
        return false;
    // Compares proportions, not sizes: 400x300 against 200x150 gives 1.0 and passes, 100x100
    // against 120x100 gives 0.83 and fails. The doubles keep the products from overflowing.
    const double ratio = double(a.width()) * b.height() / (double(a.height()) * b.width());
    return ratio > 0.9 && ratio < 1.1;
}

// The sections and key names of the file, in its order; the values come from the reader.
QList<std::pair<QString, QString>> keysOf(const QString& path) {
    QList<std::pair<QString, QString>> keys;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return keys;
    static const QRegularExpression sectionLine(QStringLiteral(R"(^\s*\[([^\]]+)\])"));
    QString section;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        const QRegularExpressionMatch match = sectionLine.match(line);
        // Keys met before the first section line get an empty section, and a line starting with
        // "=" is skipped because it has no name.
        if (match.hasMatch())
            section = match.captured(1).trimmed();
        else if (const qsizetype equals = line.indexOf(QLatin1Char('=')); equals > 0)
            keys.append({section, line.left(equals).trimmed()});
    }
    return keys;
}

} // namespace

KitPlaces::KitPlaces(const SetupIni& ini, const QString& kitDir) {
    for (const auto& [section, key] : keysOf(ini.filePath())) {
        const QString text = ini.readString(section, key).trimmed();
        if (text.isEmpty())
            continue;
        m_values.append({section, key, text});
        const QString file = QStringLiteral("images/") + text;
        QImageReader reader(kitDir + file);
        // A value need not name a picture. It stays in m_values for text lookups even when this or
        // a later check rejects it as an image.
        if (!QFileInfo(reader.fileName()).isFile() || !reader.canRead())
            continue;
        const QSize size = reader.size();
        if (size.isEmpty())
            continue;
        // Asks the reader for the small size directly, so the full-size picture need not be kept.
        // The real size was taken above for the shape test.
        reader.setScaledSize(QSize(kThumbnailSide, kThumbnailSide));
        const QImage small = reader.read();
        if (small.isNull())
            continue;
        // Both lists grow together, after the last check that can skip, because pictureOf uses one
        // index for both.
        m_pictures.append({file, QStringLiteral("[%1] %2").arg(section, key), size});
        m_thumbnails.append(thumbnail(small));
    }
}

QString KitPlaces::placeOfText(const QString& shown, const QString& section) const {
    // Both sides are reduced to single blanks, so a text shown over several lines still matches
    // its value.
    const QString plain =
        QString(shown).replace(QStringLiteral("\r\n"), QStringLiteral(" ")).simplified();
    const Value* best = nullptr;
    for (const Value& value : m_values) {
        const QString text = ExpandLineBreaks(value.text).simplified();
        // One-character values are passed over, as a "1" would be found in too many texts.
        if (text.size() < 2 || !plain.contains(text))
            continue;
        const bool here = value.section.compare(section, Qt::CaseInsensitive) == 0;
        const bool bestHere =
            best != nullptr && best->section.compare(section, Qt::CaseInsensitive) == 0;
        // The asked section outranks length: a 5-character match there beats a 40-character one
        // elsewhere. Between equals the longer text wins, and on a tie the earlier key stays.
        if (best == nullptr || (here && !bestHere) ||
            (here == bestHere && text.size() > ExpandLineBreaks(best->text).simplified().size()))
            best = &value;
    }
    return best != nullptr ? QStringLiteral("[%1] %2").arg(best->section, best->key) : QString();
}

// The result points into m_pictures, so it is valid only while this object lives.
const KitPlaces::Picture* KitPlaces::pictureOf(const QImage& shown) const {
    if (shown.isNull())
        return nullptr;
    const QImage small = thumbnail(shown);
    const Picture* best = nullptr;
    int bestDifference = kMostDifference;
    for (qsizetype i = 0; i < m_pictures.size(); ++i) {
        if (!sameShape(m_pictures[i].size, shown.size()))
            continue;
        const int apart = difference(small, m_thumbnails[i]);
        // Being strict, this keeps the earlier of two equally close pictures, so a file named by
        // several keys is reported under the first.
        if (apart < bestDifference) {
            bestDifference = apart;
            best = &m_pictures[i];
        }
    }
    return best;
}
