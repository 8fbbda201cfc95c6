/*
 * Holds constant tables of what the programs need from a kit, and the lookups over them. Rows for
 * setup.ini keys read as section, key and, where the key is numbered, the key in the same section
 * that holds the count. Each count key named that way has its own row in kitCountKeys, which ties
 * the tables together: a numbered key is expanded by its count, and kitCountCap gives the bound
 * for that count. The tables are built on first use and stay unchanged until the program ends.
 */
#include "messages/kitneeds.h"

#include "config/setupini.h"
#include "platform/appmessages.h"

#include <QStringList>

namespace {

// The readers stop at the same number (SetupIni::readCount).
constexpr int kCountCap = SetupIni::kMaxCount;

} // namespace

// Each row pairs a catalogue number with the buttons its caller acts on and a phrase naming that
// caller. Keep one row to a number: findKitMessageNeed stops at the first match, so a second row
// with other buttons would never be found through it. Most rows need only OK; the others offer a
// choice, and a kit message with different buttons would not give the caller the answers it
// handles.
const QList<KitMessageNeed>& kitMessageNeeds() {
    // The same condition can have a row for each program, as WirelessKeyTooShort for the wizard
    // and PanelWirelessKeyTooShort for the utility panel, because they are separate messages in
    // the catalogue.
    static const QList<KitMessageNeed> needs = {
        {AppMessage::WizardPasswordRefused, MessageButtonSet::OK, "the wizard"},
        {AppMessage::LogonPasswordRefused, MessageButtonSet::OK, "the router logon"},
        {AppMessage::NoRouterLogon, MessageButtonSet::OK, "the wizard"},
        {AppMessage::RouterNotReachable, MessageButtonSet::OK,
         "the router logon and the utility panel"},
        {AppMessage::LineNotSynchronised, MessageButtonSet::OK, "the utility panel"},
        {AppMessage::IspAccountNotStored, MessageButtonSet::OK, "the utility panel"},
        {AppMessage::AdminPasswordsDiffer, MessageButtonSet::OK, "the utility panel"},
        {AppMessage::AdminPasswordEmpty, MessageButtonSet::OK, "the utility panel"},
        {AppMessage::PppLinkNotUp, MessageButtonSet::OK, "the utility panel"},
        {AppMessage::InternetNotReachableFromRouter, MessageButtonSet::OK, "the wizard"},
        {AppMessage::AdapterSetupIncomplete, MessageButtonSet::OK, "the network card set-up"},
        {AppMessage::InternetTestPppLinkNotUp, MessageButtonSet::OK, "the wizard"},
        {AppMessage::RouterPagesRouterNotReachable, MessageButtonSet::OKCancel, "the wizard"},
        {AppMessage::PanelInternetNotReachableFromRouter, MessageButtonSet::OK,
         "the utility panel"},
        {AppMessage::InternetNotReachableFromPc, MessageButtonSet::OK, "the utility panel"},
        {AppMessage::LauncherCannotStart, MessageButtonSet::OK, "the disc launcher"},
        {AppMessage::VideoMissing, MessageButtonSet::OK, "the wizard"},
        {AppMessage::WirelessKeyTooShort, MessageButtonSet::OK, "the wizard"},
        {AppMessage::WirelessNameTooShort, MessageButtonSet::OK, "the wizard"},
        {AppMessage::WizardFinished, MessageButtonSet::OK, "the wizard"},
        {AppMessage::ConfirmQuit, MessageButtonSet::YesNo, "the wizard"},
        {AppMessage::IspAccountStored, MessageButtonSet::OK, "the utility panel"},
        {AppMessage::PanelVoipStored, MessageButtonSet::OK, "the wizard"},
        {AppMessage::WizardVoipStored, MessageButtonSet::OK, "the wizard"},
        {AppMessage::WirelessStored, MessageButtonSet::OK, "the utility panel"},
        {AppMessage::AdminPasswordChanged, MessageButtonSet::OK, "the utility panel"},
        {AppMessage::DiagnosisPassed, MessageButtonSet::OK, "the wizard"},
        {AppMessage::AdapterSetupDeclined, MessageButtonSet::OK, "the network card set-up"},
        {AppMessage::InternetTestPassed, MessageButtonSet::OK, "the wizard"},
        {AppMessage::WirelessNameEmptyWithSecurity, MessageButtonSet::OK, "the utility panel"},
        {AppMessage::PanelWirelessKeyTooShort, MessageButtonSet::OK, "the utility panel"},
        {AppMessage::MailClientSetUp, MessageButtonSet::OK, "the wizard"},
        {AppMessage::PcBelowMinimum, MessageButtonSet::OK, "the network card set-up"},
        {AppMessage::AskSetUpVoip, MessageButtonSet::YesNoWhatsThis, "the wizard"},
        {AppMessage::AskSetUpMail, MessageButtonSet::YesNoWhatsThis, "the wizard"},
        {AppMessage::PanelRestartsRouter, MessageButtonSet::OK, "the utility panel"},
        {AppMessage::AskReconfigureAdapter, MessageButtonSet::YesNo, "the network card set-up"},
        {AppMessage::CableUnplugged, MessageButtonSet::OK, "the network card set-up"},
        {AppMessage::IspUserNameEmpty, MessageButtonSet::OK, "the utility panel"},
        {AppMessage::IspPasswordEmpty, MessageButtonSet::OK, "the utility panel"},
        {AppMessage::VoipNumberEmpty, MessageButtonSet::OK, "the wizard"},
        {AppMessage::MailIncomingServerEmpty, MessageButtonSet::OK, "the wizard"},
        {AppMessage::MailOutgoingServerEmpty, MessageButtonSet::OK, "the wizard"},
        {AppMessage::MailAddressEmpty, MessageButtonSet::OK, "the wizard"},
        {AppMessage::MailDisplayNameEmpty, MessageButtonSet::OK, "the wizard"},
        {AppMessage::MailIncomingUserEmpty, MessageButtonSet::OK, "the wizard"},
        {AppMessage::GatewayNotRouter, MessageButtonSet::OK, "the network card set-up"},
        {AppMessage::WirelessKeyUnchanged, MessageButtonSet::YesNo, "the wizard"},
        {AppMessage::WirelessNameUnchanged, MessageButtonSet::YesNo, "the wizard"},
        {AppMessage::VoipPasswordEmpty, MessageButtonSet::OKCancel, "the wizard"},
        {AppMessage::QuitBeforePasswordSet, MessageButtonSet::YesNo, "the wizard"},
        {AppMessage::OfferFeedback, MessageButtonSet::OKCancel, "the wizard"},
        {AppMessage::PanelPppLinkNotUp, MessageButtonSet::OK, "the utility panel"},
    };
    // The list lives as long as the program, which is what lets findKitMessageNeed hand out the
    // address of a row.
    return needs;
}

// A topic is known by file and number together: Wizard 1 and Utility 1 are different topics. The
// numbers have gaps, so the table cannot be replaced by a range; running from 0 to 62 for the
// wizard would also demand 14, 16, 42 and 44 to 51, which no row asks for.
const QList<KitHelpNeed>& kitHelpNeeds() {
    // Wizard 0 is a real topic, not a mark for "none"; it is also the number helpContext gives for
    // a control without one.
    static const QList<KitHelpNeed> needs = {
        {KitHelpFile::Wizard, 0},   {KitHelpFile::Wizard, 1},   {KitHelpFile::Wizard, 2},
        {KitHelpFile::Wizard, 3},   {KitHelpFile::Wizard, 4},   {KitHelpFile::Wizard, 5},
        {KitHelpFile::Wizard, 6},   {KitHelpFile::Wizard, 7},   {KitHelpFile::Wizard, 8},
        {KitHelpFile::Wizard, 9},   {KitHelpFile::Wizard, 10},  {KitHelpFile::Wizard, 11},
        {KitHelpFile::Wizard, 12},  {KitHelpFile::Wizard, 13},  {KitHelpFile::Wizard, 15},
        {KitHelpFile::Wizard, 17},  {KitHelpFile::Wizard, 18},  {KitHelpFile::Wizard, 19},
        {KitHelpFile::Wizard, 20},  {KitHelpFile::Wizard, 21},  {KitHelpFile::Wizard, 22},
        {KitHelpFile::Wizard, 23},  {KitHelpFile::Wizard, 24},  {KitHelpFile::Wizard, 25},
        {KitHelpFile::Wizard, 26},  {KitHelpFile::Wizard, 27},  {KitHelpFile::Wizard, 28},
        {KitHelpFile::Wizard, 29},  {KitHelpFile::Wizard, 30},  {KitHelpFile::Wizard, 31},
        {KitHelpFile::Wizard, 32},  {KitHelpFile::Wizard, 33},  {KitHelpFile::Wizard, 34},
        {KitHelpFile::Wizard, 35},  {KitHelpFile::Wizard, 36},  {KitHelpFile::Wizard, 37},
        {KitHelpFile::Wizard, 38},  {KitHelpFile::Wizard, 39},  {KitHelpFile::Wizard, 40},
        {KitHelpFile::Wizard, 41},  {KitHelpFile::Wizard, 43},

        {KitHelpFile::Wizard, 52},  {KitHelpFile::Wizard, 53},  {KitHelpFile::Wizard, 54},
        {KitHelpFile::Wizard, 55},  {KitHelpFile::Wizard, 56},  {KitHelpFile::Wizard, 57},
        {KitHelpFile::Wizard, 58},  {KitHelpFile::Wizard, 59},  {KitHelpFile::Wizard, 60},
        {KitHelpFile::Wizard, 61},  {KitHelpFile::Wizard, 62},  {KitHelpFile::Utility, 1},
        {KitHelpFile::Utility, 2},  {KitHelpFile::Utility, 3},  {KitHelpFile::Utility, 4},
        {KitHelpFile::Utility, 6},  {KitHelpFile::Utility, 8},  {KitHelpFile::Utility, 9},
        {KitHelpFile::Utility, 10}, {KitHelpFile::Utility, 11}, {KitHelpFile::Utility, 12},
        {KitHelpFile::Utility, 13}, {KitHelpFile::Utility, 14}, {KitHelpFile::Utility, 15},
        {KitHelpFile::Utility, 16}, {KitHelpFile::Utility, 17}, {KitHelpFile::Utility, 18},
        {KitHelpFile::Utility, 27}, {KitHelpFile::Utility, 28}, {KitHelpFile::Utility, 29},
        {KitHelpFile::Utility, 30}, {KitHelpFile::Utility, 31}, {KitHelpFile::Utility, 32},
        {KitHelpFile::Utility, 33}, {KitHelpFile::Utility, 34}, {KitHelpFile::Utility, 35},
        {KitHelpFile::Utility, 36}, {KitHelpFile::Utility, 37}, {KitHelpFile::Utility, 38},
        {KitHelpFile::Utility, 39}, {KitHelpFile::Utility, 40}, {KitHelpFile::Utility, 42},
        {KitHelpFile::Utility, 43},

        {KitHelpFile::Utility, 52}, {KitHelpFile::Utility, 53}, {KitHelpFile::Utility, 54},
        {KitHelpFile::Utility, 55}, {KitHelpFile::Utility, 56}, {KitHelpFile::Utility, 57},
        {KitHelpFile::Utility, 58}, {KitHelpFile::Utility, 59}, {KitHelpFile::Utility, 60},
    };
    return needs;
}

// A row without a count key names one key as it stands, and a row with one names a series. With
// ContentCount=3 in PACKAGE_CONTENT_PAGE, its row means Image1, Image2 and Image3, while
// INSTALLATION_DIAGRAM_PAGE has the single key Image.
const QList<KitKeyNeed>& kitPictureKeys() {
    // The key texts are data to be matched with setup.ini, so spellings such as imageTestSucsess
    // and iamgeCurrentStep must stay as they are; a respelled row would look for a different key.
    static const QList<KitKeyNeed> keys = {
        {"MAIN", "Icon"},
        {"MAIN", "imageTestSucsess"},
        {"MAIN", "imageTestFailed"},
        {"MAIN", "imageNotTested"},
        {"MAIN", "imageTesting"},
        {"MAIN", "imageTestNotCritical"},
        {"MAIN", "MainBackGround"},
        {"MAIN", "UtilBackGround"},
        {"MAIN", "MenuBackGround"},
        {"MAIN", "iamgeCurrentStep"},
        {"MAIN", "imageStepDone"},
        {"MAIN", "imagePlayVideoOff"},
        {"MAIN", "imagePlayVideoOn"},
        {"MAIN", "imagePlayVideoOnClick"},
        {"UTILITY", "imageISP"},
        {"UTILITY", "imageVOIP"},
        {"UTILITY", "imageAdmin"},
        {"UTILITY", "imageWireless"},
        {"UTILITY", "imageLANDHCP"},
        {"UTILITY", "imageDiagnostics"},
        {"UTILITY", "imageInternetPingTest"},
        {"WELCOME_PAGE", "Image"},
        {"PACKAGE_CONTENT_PAGE", "Image", "ContentCount"},
        {"INSTALLATION_DIAGRAM_PAGE", "Image"},
        {"ROUTER_CONFIGURATION_PAGE", "ImageInternet"},
        {"VOIP_SETUP_PAGE", "ImageVoip"},
        {"MANAGEMENT_SECURITY_PAGE", "ImageSecurity"},
        {"MENU", "MenuImage", "MenuCount"},
    };
    return keys;
}

// The rows differ in the third column: the package page has one key, Video, although its section
// also has a ContentCount, while the hardware page has one for each entry, so ContentCount=4 there
// means Video1 to Video4.
const QList<KitKeyNeed>& kitVideoKeys() {
    static const QList<KitKeyNeed> keys = {
        {"PACKAGE_CONTENT_PAGE", "Video"},
        {"HARDWARE_INSTALLATION_PAGE", "Video", "ContentCount"},
    };
    return keys;
}

// ContentCount occurs in two sections, so a count is known only by section and key together. A new
// numbered key in another table needs its count key here as well, or kitCountCap answers 0 for it.
const QList<KitCountNeed>& kitCountKeys() {
    // VoipSettingsCount is the one count here that no numbered key in the other tables refers to.
    static const QList<KitCountNeed> counts = {
        {"MENU", "MenuCount", kCountCap},
        {"PACKAGE_CONTENT_PAGE", "ContentCount", kCountCap},
        {"HARDWARE_INSTALLATION_PAGE", "ContentCount", kCountCap},
        {"ROUTER_CONFIGURATION_PAGE", "UsernameListCount", kCountCap},
        {"FEEDBACK_WIZ", "TotalQuestions", kCountCap},
        {"Minimum_PC_Requirements", "OSVersionCount", kCountCap},
        {"VOIP_SETUP_PAGE", "VoipSettingsCount", kCountCap},
    };
    return counts;
}

// These stay out of kitCountKeys because they promise no numbered entries and have no cap;
// kitCountCap returns 0 for MEM.
const QList<KitKeyNeed>& kitNumberKeys() {
    static const QList<KitKeyNeed> keys = {
        {"Minimum_PC_Requirements", "MEM"},
        {"HARDWARE_INSTALLATION_PAGE", "PanelH", "ContentCount"},
        {"MENU", "MainMenuID", "MenuCount"},
    };
    return keys;
}

const QList<KitKeyNeed>& kitDecimalKeys() {
    static const QList<KitKeyNeed> keys = {
        {"Minimum_PC_Requirements", "CPU"},
        {"Minimum_PC_Requirements", "HD"},
    };
    return keys;
}

// Names such as Enabled recur in many sections, and PPPConnectionTest and InternetConnectionTest
// in two, each a switch of its own, so a row must be matched by section as well as key. The MENU
// rows are numbered: MenuCount=2 gives SubMenu1, SubMenu2, MainMenu1, MainMenu2, Wait1 and Wait2.
const QList<KitKeyNeed>& kitFlagKeys() {
    static const QList<KitKeyNeed> keys = {
        {"INFO", "HelpDesk"},
        {"MAIN", "ShowHomePage"},
        {"MAIN", "FastRouterWaits"},
        {"Minimum_PC_Requirements", "Enabled"},
        {"PACKAGE_CONTENT_PAGE", "Enabled"},
        {"HARDWARE_INSTALLATION_PAGE", "Enabled"},
        {"INSTALLATION_DIAGRAM_PAGE", "Enabled"},
        {"NETWORK_CONNECTION_SETUP_PAGE", "Enabled"},
        {"DIAGNOSTICS_TEST_PAGE", "Enabled"},
        {"DIAGNOSTICS_TEST_PAGE", "EtherNetLanTest"},
        {"DIAGNOSTICS_TEST_PAGE", "ADSLSyncronizationTest"},
        {"DIAGNOSTICS_TEST_PAGE", "PPPConnectionTest"},
        {"DIAGNOSTICS_TEST_PAGE", "InternetConnectionTest"},
        {"DIAGNOSTICS_TEST_PAGE", "InternetConnectionTestUseNCPServerIP"},
        {"LINE_VERIFICATION", "Enabled"},
        {"ROUTER_CONFIGURATION_PAGE", "Enabled"},
        {"ROUTER_CONFIGURATION_PAGE", "activeateUsenameList"},
        {"TEST_ISP_SETTINGS_PAGE", "Enabled"},
        {"TEST_ISP_SETTINGS_PAGE", "PPPConnectionTest"},
        {"TEST_ISP_SETTINGS_PAGE", "InternetConnectionTest"},
        {"VOIP_SETUP_PAGE", "Enabled"},
        {"VOIP_SETUP_PAGE", "VoIPLine1"},
        {"VOIP_SETUP_PAGE", "VoIPLine2"},
        {"VOIP_SETUP_PAGE", "Silencesuppression"},
        {"EMAIL_SETUP_PAGE", "Enabled"},
        {"MANAGEMENT_SECURITY_PAGE", "Enabled"},
        {"FEEDBACK_WIZ", "KeepCheked"},
        {"MENU", "SubMenu", "MenuCount"},
        {"MENU", "MainMenu", "MenuCount"},
        {"MENU", "Wait", "MenuCount"},
    };
    return keys;
}

// Every row here has a count key. The prefix must be followed by the number and nothing else: with
// MenuCount=2 the entries are Menu1 and Menu2, while MenuCount, MenuFile1 and MenuImage1 start
// with the same letters but belong to other tables.
const QList<KitKeyNeed>& kitListKeys() {
    static const QList<KitKeyNeed> keys = {
        {"PACKAGE_CONTENT_PAGE", "C", "ContentCount"},
        {"HARDWARE_INSTALLATION_PAGE", "C", "ContentCount"},
        {"HARDWARE_INSTALLATION_PAGE", "D", "ContentCount"},
        {"ROUTER_CONFIGURATION_PAGE", "UsernameList", "UsernameListCount"},
        {"FEEDBACK_WIZ", "Question", "TotalQuestions"},
        {"Minimum_PC_Requirements", "OSVersion", "OSVersionCount"},
        {"MENU", "Menu", "MenuCount"},
    };
    return keys;
}

// Kept apart from the picture and video keys because its files are looked up from the kit folder
// itself, not from the images or Videos folder.
const KitKeyNeed& kitMenuFileKey() {
    static const KitKeyNeed key{"MENU", "MenuFile", "MenuCount"};
    return key;
}

// These are file names rather than setup.ini keys, so no kit can rename them. They must match the
// files letter for letter, faildPQ.png included, and in case too where the file system tells cases
// apart.
const QStringList& kitReportPictures() {
    static const QStringList pictures = {
        QStringLiteral("HeaderPhase.gif"),
        QStringLiteral("passedPQ.png"),
        QStringLiteral("faildPQ.png"),
        QStringLiteral("Warning.png"),
    };
    return pictures;
}

// The result points into the static table, so the caller must not delete it and may keep it.
const KitMessageNeed* findKitMessageNeed(int number) {
    // The loop variable has to be a reference: with a copy, the returned address would dangle as
    // soon as the function ends.
    for (const KitMessageNeed& need : kitMessageNeeds()) {
        if (need.number == number)
            return &need;
    }
    return nullptr;
}

// Case is ignored in both names, so "menu" with "MENUCOUNT" finds the MENU row and gives
// SetupIni::kMaxCount. "WELCOME_PAGE" with "ContentCount" gives 0, since that key is a count only
// in other sections.
int kitCountCap(const QString& section, const QString& key) {
    for (const KitCountNeed& count : kitCountKeys()) {
        if (section.compare(QLatin1String(count.section), Qt::CaseInsensitive) == 0 &&
            key.compare(QLatin1String(count.key), Qt::CaseInsensitive) == 0)
            return count.cap;
    }
    // Zero means "not a count", not a limit of zero entries, so a caller has to test for it before
    // using the result as a bound.
    return 0;
}

// Anything but Wizard gets the utility file, so a third enumerator would need its own case here.
// The path is relative to the kit folder; WizardHelpFile and UtilHelpFile spell the same names
// under the current directory, so a renamed file has to change in both places.
QString kitHelpFileName(KitHelpFile file) {
    return file == KitHelpFile::Wizard ? QStringLiteral("HelpDesk/wizardHelp.xml")
                                       : QStringLiteral("HelpDesk/utilHelp.xml");
}
