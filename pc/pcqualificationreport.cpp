/*
 * Renders the findings of the PC check as an HTML table, as a sentence for screen readers and as
 * bytes for a file. Small helpers each return a fragment of a table row, and
 * PCQualificationReportLines joins them in display order. Many fragments leave a cell or row open
 * for the next one to close, so they have to be combined in the order cells, verdict picture, row
 * end. The verdicts are taken from the record and not judged again here; clock, locale and folder
 * come in through PCReportSettings.
 */
#include "pc/pcqualificationreport.h"

#include "config/appcontext.h"
#include "pc/pcqualification.h"
#include "platform/networkbackend.h"

namespace {

QString escaped(const QString& value) {
    return value.toHtmlEscaped();
}

// Rounds for display only: 2799.6 with "MHz" becomes "2800 MHz", while the verdict was reached on
// the unrounded value.
QString wholeNumber(double value, const char* unit) {
    return QString::number(qRound64(value)) + QLatin1Char(' ') + QLatin1String(unit);
}

// Leaves its cell open, so whatever follows must begin with the closing td, as kRowEnd and
// kDisabledComment do. The picture name is appended directly to the folder, which therefore has to
// end with a slash.
QString pictureCell(const QString& imagesDir, const char* picture) {
    return QStringLiteral("<td height=\"16\"><img border=0 src=\"") + escaped(imagesDir) +
           QLatin1String(picture) + QStringLiteral("\" width=20 height=20>");
}

QString verdictCell(const QString& imagesDir, bool met) {
    return pictureCell(imagesDir, met ? "passedPQ.png" : "faildPQ.png");
}

QString sectionHead(const char* name) {
    return QStringLiteral("<tr>  <td><b>") + QLatin1String(name) +
           QStringLiteral("</b></td> <td colspan=\"5\"></td> </tr>");
}

// "<tr>  <td>&nbsp;&nbsp;&nbsp; Name</td> <td></td> <td>detected</td>  <td> required</td>"
QString measuredRow(const char* name, const QString& detected, const QString& required) {
    // Inserts `detected` and `required` as they are, so a caller passing text from the PC must
    // escape it first, as adapterLine does. The row stays open for the verdict cell.
    return QStringLiteral("<tr>  <td>&nbsp;&nbsp;&nbsp; ") + QLatin1String(name) +
           QStringLiteral("</td> <td></td> <td>") + detected + QStringLiteral("</td>  <td> ") +
           required + QStringLiteral("</td>");
}

// Closes the picture cell, adds an empty comment cell and ends the row.
const QString kRowEnd = QStringLiteral("</td> <td> </td> </tr>");
const QString kDisabledComment =
    QStringLiteral("</td> <td>Your network card may be disabled.</td> </tr>");

QString headLine() {
    return QStringLiteral(
        "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; "
        "charset=windows-1252\"><title>PCQualify Results</title></head><body bgcolor=\"White\" "
        "bgproperties=\"fixed\"><style type=\"text/css\">.tkk{background-color:white;color:black;"
        "font-size:20;font-weight:bolder;font-family:Arial}td {font-family:Arial;font-size:12;"
        "color:white;background-color:#008ECE}th {font-family:\"Trek Generation 1\",Arial;"
        "font-size:12;letter-spacing:1;line-height:150%;color:white;background-color:#003366}"
        "</style>");
}

QString headerLine(const PCReportSettings& settings) {
    // The date follows the PC's locale, but the time has a fixed 24-hour form, such as 15:04:09.
    // The joined text is escaped below because a locale's date wording is not under this code's
    // control.
    const QString generated =
        settings.locale.toString(settings.generatedAt.date(), QLocale::LongFormat) +
        QStringLiteral("  ") + settings.generatedAt.time().toString(QStringLiteral("hh:mm:ss"));
    return QStringLiteral("<table width=\"100%\" border=\"0\" cellpadding=\"0\" cellspacing=\"0\"> "
                          "<tr> <td class=\"tkk\" colspan=\"3\"><img border=\"0\"src=\"") +
           escaped(settings.imagesDir) +
           QStringLiteral("HeaderPhase.gif\"></td><td class=\"tkk\" colspan=\"3\">Help Desk "
                          "&nbsp;") +
           escaped(settings.helpDeskLine) + QStringLiteral("<br>Results generated:") +
           escaped(generated) +
           QStringLiteral(" </td><tr><th colspan=\"2\" align=\"left\">QUALIFIED ITEM</th> <th "
                          "align=\"left\">DETECTED</th> <th align=\"left\">MINIMUM "
                          "REQUIREMENT</th> <th align=\"left\">RESULT</th> <th "
                          "align=\"left\">COMMENT</th> </tr> ");
}

QString cdromLine(const TPCQualificationInfo& info, const QString& imagesDir) {
    // A missing drive also gets its name in bold, so the row differs by more than its picture.
    const QString row =
        info.cdromFound
            ? QStringLiteral("<tr>  <td>&nbsp;&nbsp;&nbsp; CDROM</td> <td></td> <td>YES</td>  "
                             "<td> Available</td>")
            : QStringLiteral("<tr>  <td>&nbsp;&nbsp;&nbsp; <b>CDROM</b></td> <td></td> "
                             "<td>NO</td>  <td> Available</td>");
    return row + verdictCell(imagesDir, info.cdromFound) + kRowEnd;
}

QString adapterLine(const TPCQualificationInfo& info, const QString& imagesDir) {
    // Only the comment cell depends on the outcome. Both endings close the cell that verdictCell
    // left open.
    const QString end = info.adapterFound
                            ? kRowEnd
                            : QStringLiteral("</td> <td>This is a critical requirement, you will "
                                             "need to install a network card first. </td> </tr>");
    return sectionHead("Network Adapter") +
           measuredRow("Adapter Type", escaped(info.adapterName), QStringLiteral("Ethernet")) +
           verdictCell(imagesDir, info.adapterFound) + end;
}

// Tells three states apart: an adapter with an IP configuration passes, an adapter without one
// gets the warning picture, and no adapter at all fails.
QString tcpIpLine(const TPCQualificationInfo& info, const QString& imagesDir) {
    const auto row = [](const char* detected) {
        return measuredRow("TCP/IP Installed", QLatin1String(detected), QStringLiteral("TCP/IP"));
    };
    if (info.adapterFound && info.tcpIpEnabled)
        return row("YES") + verdictCell(imagesDir, true) + kRowEnd;
    // Reached only when tcpIpEnabled is false, since the case above has returned; swapping the two
    // tests would turn every pass into a warning.
    if (info.adapterFound)
        return row("YES (Disabled)") + pictureCell(imagesDir, "Warning.png") + kDisabledComment;
    return row("NO") + verdictCell(imagesDir, false) + kDisabledComment;
}

} // namespace

PCReportSettings ReadPCReportSettings(const AppContext& context) {
    PCReportSettings settings;
    settings.imagesDir = context.ImagesDir;
    settings.helpDeskLine =
        context.setupIni.readString(kPCRequirementsSection, QStringLiteral("HelpDeskLine"));
    // A key that is present but blank falls back to the router help line too.
    if (settings.helpDeskLine.isEmpty())
        settings.helpDeskLine = context.RouterHelpLine1;
    // The moment is fixed here, so building the lines twice from the same settings gives the same
    // page.
    settings.generatedAt = QDateTime::currentDateTime();
    settings.locale = QLocale::system();
    return settings;
}

QStringList PCQualificationReportLines(const TPCQualificationInfo& info,
                                       const TPCRequirements& requirements,
                                       const PCReportSettings& settings) {
    const QString& images = settings.imagesDir;
    // Each element becomes one line of the file. Markup may open in one element and close in a
    // later one: the operating system row takes three, namely its cells, its verdict and its end.
    // Inserting or moving an element inside such a group breaks the table. The memory row shows
    // memoryReportMB, the decimal reading of the limit, whereas memoryOk was judged against the
    // integer memoryMB.
    return {
        headLine(),
        headerLine(settings),
        sectionHead("Operating System"),
        QStringLiteral("<tr>  <td>&nbsp;&nbsp;&nbsp; Operating System</td> <td></td> <td>") +
            escaped(info.osName) + QStringLiteral("</td>  <td> </td>"),
        verdictCell(images, info.osOk),
        QStringLiteral("</td> <td> </td> </tr>"),
        QStringLiteral("<tr>  <td>&nbsp;&nbsp;&nbsp;  Version</td> <td></td> <td>") +
            escaped(info.osVersion) + QStringLiteral("</td> <td></td> <td></td> <td></td> </tr>"),
        QStringLiteral("<tr>  <td>&nbsp;&nbsp;&nbsp;Service Pack</td> <td></td> <td>") +
            escaped(info.servicePack) + QStringLiteral("</td> <td></td> <td></td> <td></td> </tr>"),
        sectionHead("Processor"),
        measuredRow("Speed", wholeNumber(info.cpuMHz, "MHz"),
                    wholeNumber(requirements.cpuMHz, "MHz")),
        verdictCell(images, info.cpuOk) + kRowEnd,
        sectionHead("Physical Memory") +
            measuredRow("Total Size", wholeNumber(info.memoryMB, "MB"),
                        wholeNumber(requirements.memoryReportMB, "MB")) +
            verdictCell(images, info.memoryOk) + kRowEnd,
        sectionHead("Storage") +
            measuredRow("Free Space", wholeNumber(info.freeSpaceMB, "MB"),
                        wholeNumber(requirements.diskMB, "MB")) +
            verdictCell(images, info.diskOk) + kRowEnd,
        cdromLine(info, images),
        adapterLine(info, images),
        tcpIpLine(info, images),
        QStringLiteral("</table></div></body></html>"),
    };
}

QString PCQualificationVerdictText(const TPCQualificationInfo& info) {
    // The items by the report's own names, in its order.
    const std::pair<const char*, bool> verdicts[] = {
        {"Operating System", info.osOk},
        {"Processor Speed", info.cpuOk},
        {"Physical Memory", info.memoryOk},
        {"Free Space", info.diskOk},
        {"CDROM", info.cdromFound},
        {"Network Adapter", info.adapterFound},
        // Without an adapter TCP/IP fails; with one that is off it is a warning.
        {"TCP/IP Installed", info.adapterFound}};
    QStringList unmet;
    // Keeps the table's order, so without a drive and an adapter, and all else met, the text is
    // "Not met: CDROM, Network Adapter, TCP/IP Installed."
    for (const auto& [name, met] : verdicts) {
        if (!met)
            unmet << QLatin1String(name);
    }
    QString text = unmet.isEmpty()
                       ? QStringLiteral("Every requirement is met.")
                       : QStringLiteral("Not met: ") + unmet.join(QStringLiteral(", ")) + u'.';
    // Kept apart from the unmet items because tcpIpLine also shows this state as a warning and not
    // as a failure.
    if (info.adapterFound && !info.tcpIpEnabled)
        text += QStringLiteral(" Warning: TCP/IP Installed, your network card may be disabled.");
    return text;
}

QString PCQualificationNetworkNote(const NetworkBackend& network) {
    // Only meaningful once the adapters have been read through this same backend.
    if (network.serviceSilence().isEmpty())
        return {};
    return QStringLiteral("This PC's NetworkManager does not answer, so the network adapter was "
                          "read from the system itself. The wizard cannot set up the network "
                          "card while NetworkManager does not answer.");
}

QByteArray PCQualificationReportFile(const QStringList& lines) {
    QByteArray bytes;
    for (const QString& line : lines) {
        // Going by code points and not by UTF-16 units gives a character outside the basic plane
        // one reference: U+1F600 becomes "&#128512;", where its two surrogates would give two
        // invalid ones. ASCII passes unchanged, markup included, so values must have been escaped
        // when the lines were built.
        for (const char32_t code : line.toUcs4()) {
            if (code < 0x80)
                bytes.append(static_cast<char>(code));
            else
                bytes.append("&#" + QByteArray::number(static_cast<quint32>(code)) + ';');
        }
        bytes.append('\n');
    }
    return bytes;
}
