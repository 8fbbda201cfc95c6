#pragma once

#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QTemporaryDir>
#include <QWidget>

// What zbarimg reads from `widget` as drawn on screen; empty when it reads nothing or is
// not installed (zbarInstalled tells which).
inline bool zbarInstalled() {
    return !QStandardPaths::findExecutable(QStringLiteral("zbarimg")).isEmpty();
}

inline QString decodeQrCode(QWidget* widget) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("qr24-code.png"));
    if (!widget->grab().save(file))
        return {};
    QProcess decoder;
    decoder.start(QStandardPaths::findExecutable(QStringLiteral("zbarimg")),
                  {QStringLiteral("--raw"), QStringLiteral("-q"), file});
    if (!decoder.waitForFinished(30000) || decoder.exitCode() != 0)
        return {};
    QString decoded = QString::fromUtf8(decoder.readAllStandardOutput());
    if (decoded.endsWith(u'\n'))
        decoded.chop(1);
    return decoded;
}
