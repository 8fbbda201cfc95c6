/*
 * Writes a changed copy of the demo kit's setup.ini into a temporary folder and loads the
 * fixture's context from it, so the kit itself stays untouched.
 */
#include "tests/feedback/formfixture.h"

#include "tests/support/closedport.h"
#include "tests/support/testpaths.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace {

QString kitWith(const QString& relayHost, const QString& totalQuestions) {
    QFile kit(sourcePath(QStringLiteral("kit/demo/setup.ini")));
    if (!kit.open(QIODevice::ReadOnly))
        return {};
    // Each pattern stops at the line end, so the other keys survive. A key the kit lacks is not
    // added, and an empty total leaves a blank line in place of the key.
    QString text = QString::fromUtf8(kit.readAll());
    text.replace(QRegularExpression(QStringLiteral("SmtpRelayHost=[^\n]*")),
                 QStringLiteral("SmtpRelayHost=") + relayHost);
    const QString total =
        totalQuestions.isEmpty() ? QString() : QStringLiteral("TotalQuestions=") + totalQuestions;
    text.replace(QRegularExpression(QStringLiteral("TotalQuestions=[^\n]*")), total);
    return text;
}

} // namespace

FormFixture::FormFixture(const QString& relayHost, const QString& totalQuestions) {
    const QString iniPath = folder.filePath(QStringLiteral("setup.ini"));
    QFile ini(iniPath);
    if (ini.open(QIODevice::WriteOnly))
        ini.write(kitWith(relayHost, totalQuestions).toUtf8());
    // Closing flushes the text to disk, which has to happen before useIni() is given the path.
    ini.close();
    useIni(iniPath);
    context.RouterName =
        context.setupIni.readString(QStringLiteral("MAIN"), QStringLiteral("RouterName"));
}

QStringList FormFixture::scratchFiles() const {
    return QDir(context.TempDir)
        .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
}

QString refusingRelayHost() {
    return QStringLiteral("127.0.0.1:%1").arg(closedPort());
}
