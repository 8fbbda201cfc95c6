#pragma once

#include <QString>
#include <QStringList>

// The values the PC qualification found and its verdicts. Texts start empty, numbers zero,
// flags false.
struct TPCQualificationInfo {
    QString osVersion; // os-release's VERSION_ID: "12", "24.04"
    bool osOk = false;
    QString osName;      // PRETTY_NAME
    QString servicePack; // the point release ("12.11"), empty without one
    double cpuMHz = 0;
    bool cpuOk = false;
    qint32 memoryMB = 0; // units of 1,000,000 bytes
    bool memoryOk = false;
    double freeSpaceMB = 0; // of the home folder's filesystem, units of 1,048,576 bytes
    bool diskOk = false;
    bool adapterFound = false;
    QString adapterName;
    bool tcpIpEnabled = false;
    bool cdromFound = false;

    bool operator==(const TPCQualificationInfo&) const = default;
};

// The operator's [Minimum_PC_Requirements], each key read as the check and the report read it.
struct TPCRequirements {
    QStringList osVersions; // OSVersion1 .. OSVersionCount
    double cpuMHz = 0;
    qint32 memoryMB = 0;
    double memoryReportMB = 0; // MEM read as a decimal number, for the report
    double diskMB = 0;
};
