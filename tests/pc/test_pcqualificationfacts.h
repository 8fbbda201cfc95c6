/*
 * Supplies a made-up PC and a temporary setup.ini, so that the PC check can run on known numbers
 * instead of the real hardware. A test changes the public fields or the adapter it gets here, then
 * hands the objects to the code it tries. The defaults describe a machine with an optical drive
 * and a known amount of free home space.
 */
#pragma once

#include "config/setupini.h"
#include "platform/systemfacts.h"
#include "tests/support/scriptednetworkbackend.h"

#include <QFile>
#include <QList>
#include <QStringList>
#include <QTemporaryDir>

// The machine as a test describes it. The counter returns its readings in turn.
class FixedSystemFacts final : public SystemFacts {
public:
    OperatingSystemFacts os{QStringLiteral("12"), QStringLiteral("Debian GNU/Linux 12 (bookworm)"),
                            QStringLiteral("12.11")};
    quint64 memoryBytes = 8'000'000'000;
    // The cast comes first so that the product, 52'428'800'000, is computed in 64 bits.
    std::optional<quint64> homeBytes = quint64(50'000) * 1024 * 1024;
    bool opticalDrive = true;
    QList<quint64> counterReadings{1'000'000, 1'000'000 + 1'500'000'000};

    OperatingSystemFacts operatingSystem() override { return os; }
    quint64 totalMemoryBytes() override { return memoryBytes; }
    std::optional<quint64> homeAvailableBytes() override { return homeBytes; }
    bool hasOpticalDrive() override { return opticalDrive; }
    // Past the last reading it returns 0; assigning a fresh object starts again at the first.
    quint64 readCpuCounter() override {
        return m_reads < counterReadings.size() ? counterReadings[m_reads++] : 0;
    }

private:
    int m_reads = 0;
};

// A wired adapter, with an IP configuration or without one.
inline ScriptedNetworkBackend::Adapter pcQualificationAdapter(const QString& description,
                                                              bool configured) {
    ScriptedNetworkBackend::Adapter adapter =
        ScriptedNetworkBackend::connectedAdapter(description, QStringLiteral("192.0.2.1"));
    adapter.facts->configured = configured;
    return adapter;
}

// A setup.ini holding `text`, for as long as the object lives.
class IniFile {
public:
    // The file is closed when the constructor ends, so the text is written out before a reader
    // opens it.
    explicit IniFile(const QByteArray& text) {
        QFile file(path());
        if (file.open(QIODevice::WriteOnly))
            file.write(text);
    }
    QString path() const { return m_dir.filePath(QStringLiteral("setup.ini")); }
    SetupIni ini() const { return SetupIni(path(), QLocale::c()); }

private:
    QTemporaryDir m_dir;
};
