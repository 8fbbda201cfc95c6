#pragma once

#include <QString>
#include <QStringList>

struct TRouterVoIPInfo;
struct TTestResults;
struct TTRouterUserInfo;

// The diagnostics page's texts, exactly as the user sees them. Line breaks inside a label are
// CR LF, or a lone CR between the two phone lines' results.

inline constexpr int kDiagnosticLineCount = 7;

// The test list: seven lines, or six (the second without its trailing blank) when the phone
// lines are not part of the kit.
QStringList diagnosticLineTexts(bool withVoipLine);

inline const QString kNotTestedLabel = QStringLiteral("not tested");
inline const QString kTestingLabel = QStringLiteral("Testing");
inline const QString kPassedTestLabel = QStringLiteral("Passed Test");
inline const QString kFailedTestLabel = QStringLiteral("Failed Test");
// The PPP line's failure text differs from the others by one letter; it stays as it is.
inline const QString kPppFailedLabel = QStringLiteral("Faild Test");
inline const QString kWirelessDisabledLabel = QStringLiteral("Wireless Status : Disabled");

QString wirelessEnabledLabel(const QString& essid);
QString adslLineLabel(const TTestResults& result);
QString pppLinkLabel(const TTRouterUserInfo& account);
QString pingedLabel(const QString& host);
QString voipRegisteredLabel(int port, const TRouterVoIPInfo& info);
QString voipStatusLabel(int port, const TRouterVoIPInfo& info);
