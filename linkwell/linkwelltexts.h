#pragma once

#include <QString>

// Texts fixed in the program: it reads no settings or catalogue.
inline const QString kLinkwellApplicationTitle = QStringLiteral("Kalvor Linkwell 2.8a");
inline const QString kLinkwellWindowCaption = QStringLiteral("Kalvor Linkwell router setup 2.8a");
inline const QString kLinkwellLogonCaption = QStringLiteral("Kalvor Linkwell Logon");
inline const QString kDefaultRouterAddress = QStringLiteral("10.0.0.2");
inline const QString kFactoryRouterPassword = QStringLiteral("kelpy");
// The operator's guest account, used when the Internet account is not configured here.
inline const QString kGuestUserName = QStringLiteral("guest@rudevovodo");
inline const QString kGuestPassword = QStringLiteral("plumb");
inline const QString kInternetTransport = QStringLiteral("wanlink");
inline const QString kSiteTransport = QStringLiteral("wanlinkLinkwell");
// The DHCP range a router with its server off is offered.
inline const QString kDefaultDhcpRangeStart = QStringLiteral("100");
inline const QString kDefaultDhcpRangeEnd = QStringLiteral("199");

// The longest values the fields take: an account name or password, a range "a.b.c.d/nn", a
// router address with its port.
inline constexpr int kLongestAccountValue = 128;
inline constexpr int kLongestRange = 18;
inline constexpr int kLongestRouterAddress = 21;
