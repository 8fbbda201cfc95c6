/*
 * Gives each catalogue message a compile-time number, so that code can refer to it by name. The
 * values are plain ints written out one by one in ascending order, without repeats. The compiler
 * therefore accepts any other int where one of these is meant.
 */
#pragma once

// The catalogue's message numbers, named for what each tells or asks. Numbers 6, 21, 23 and 36
// are not used.
namespace AppMessage {

// Counting starts at 1, so a zero-initialised number matches none of the messages.
inline constexpr int WizardPasswordRefused = 1;
inline constexpr int LogonPasswordRefused = 2;
inline constexpr int NoRouterLogon = 3;
inline constexpr int RouterNotReachable = 4;
inline constexpr int LineNotSynchronised = 5;
// Written-out values keep the gaps: in an enum that counts up by itself this would be 6, and the
// numbers after it would shift too.
inline constexpr int IspAccountNotStored = 7;
inline constexpr int AdminPasswordsDiffer = 8;
inline constexpr int AdminPasswordEmpty = 9;
inline constexpr int PppLinkNotUp = 10;
inline constexpr int InternetNotReachableFromRouter = 11;
inline constexpr int AdapterSetupIncomplete = 12;
// Numbers 10, 13 and 57 have similar names but are separate messages; a comparison with one does
// not match the others.
inline constexpr int InternetTestPppLinkNotUp = 13;
inline constexpr int RouterPagesRouterNotReachable = 14;
inline constexpr int PanelInternetNotReachableFromRouter = 15;
inline constexpr int InternetNotReachableFromPc = 16;
inline constexpr int LauncherCannotStart = 17;
inline constexpr int VideoMissing = 18;
inline constexpr int WirelessKeyTooShort = 19;
inline constexpr int WirelessNameTooShort = 20;
inline constexpr int WizardFinished = 22;
inline constexpr int ConfirmQuit = 24;
inline constexpr int IspAccountStored = 25;
inline constexpr int PanelVoipStored = 26;
inline constexpr int WizardVoipStored = 27;
inline constexpr int WirelessStored = 28;
inline constexpr int AdminPasswordChanged = 29;
inline constexpr int DiagnosisPassed = 30;
inline constexpr int AdapterSetupDeclined = 31;
inline constexpr int InternetTestPassed = 32;
inline constexpr int WirelessNameEmptyWithSecurity = 33;
inline constexpr int PanelWirelessKeyTooShort = 34;
inline constexpr int MailClientSetUp = 35;
inline constexpr int PcBelowMinimum = 37;
inline constexpr int AskSetUpVoip = 38;
inline constexpr int AskSetUpMail = 39;
inline constexpr int PanelRestartsRouter = 40;
inline constexpr int AskReconfigureAdapter = 41;
inline constexpr int CableUnplugged = 42;
inline constexpr int IspUserNameEmpty = 43;
inline constexpr int IspPasswordEmpty = 44;
inline constexpr int VoipNumberEmpty = 45;
inline constexpr int MailIncomingServerEmpty = 46;
inline constexpr int MailOutgoingServerEmpty = 47;
inline constexpr int MailAddressEmpty = 48;
inline constexpr int MailDisplayNameEmpty = 49;
inline constexpr int MailIncomingUserEmpty = 50;
inline constexpr int GatewayNotRouter = 51;
inline constexpr int WirelessKeyUnchanged = 52;
inline constexpr int WirelessNameUnchanged = 53;
inline constexpr int VoipPasswordEmpty = 54;
inline constexpr int QuitBeforePasswordSet = 55;
inline constexpr int OfferFeedback = 56;
// The highest number in use; 58 can be added without renumbering.
inline constexpr int PanelPppLinkNotUp = 57;

} // namespace AppMessage
