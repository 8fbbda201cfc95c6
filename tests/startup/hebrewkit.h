/*
 * Supplies what a test needs to run against the demo kit both as it is and in Hebrew.
 * AddKitLanguageRows() belongs in a test's data function and gives each row a flag and the
 * expected layout direction. The rows do not change the kit: the test fetches the flag and calls
 * WriteHebrewTexts() on its own KitFixture when it is true.
 */
#pragma once

#include "tests/startup/kitfixture.h"

#include <QString>
#include <QTest>

// The demo kit's shown texts in Hebrew, as an operator writing right to left hands it out; the
// brand stays in Latin letters.
inline void WriteHebrewTexts(KitFixture& kit) {
    struct Text {
        const char* section;
        const char* key;
        const char* text;
    };
    // Sections and keys are lookup names and must match the kit's spelling exactly, odd ones such
    // as "wizzardApplicationTitel" and "MenuTile" included. A tidied spelling would set a
    // different key.
    static const Text texts[] = {
        {"MAIN", "wizzardApplicationTitel", "התקנת Quokka Broadband"},
        {"MAIN", "mainApplicationTitel", "כלי הנתב של Quokka Broadband"},
        {"MAIN", "Copyright", "(c) 2026 Quokka Broadband. כל הזכויות שמורות."},
        {"UTILITY", "Title", "כלי הנתב"},
        {"UTILITY", "ISPDes", "חשבון האינטרנט"},
        {"UTILITY", "ISPHint", "שינוי שם המשתמש והסיסמה של חשבון האינטרנט"},
        {"UTILITY", "VOIPDes", "קווי טלפון"},
        {"UTILITY", "AdminDes", "סיסמת הנתב"},
        {"UTILITY", "AdminHint", "שינוי הסיסמה שמגינה על הגדרות הנתב"},
        {"UTILITY", "WirelessDes", "רשת אלחוטית"},
        {"UTILITY", "WirelessHint", "הפעלה או כיבוי של Wi-Fi, שם הרשת ואבטחתה"},
        {"UTILITY", "DiagnosticsDes", "אבחון"},
        {"UTILITY", "DiagnosticsHint", "בדיקת הנתב, הקו והחיבור לאינטרנט צעד אחר צעד"},
        {"UTILITY", "InternetPingTestDes", "בדיקת פינג לאינטרנט"},
        {"PACKAGE_CONTENT_PAGE", "Title", "מה יש בקופסה"},
        {"HARDWARE_INSTALLATION_PAGE", "Title", "חיבור הנתב"},
        {"HARDWARE_INSTALLATION_PAGE", "C1", "חיבור קו הטלפון"},
        {"HARDWARE_INSTALLATION_PAGE", "D1",
         "חברו את הכבל האפור לשקע ה-DSL של הנתב ולמסנן שבשקע הטלפון."},
        {"HARDWARE_INSTALLATION_PAGE", "C2", "חיבור המחשב"},
        {"HARDWARE_INSTALLATION_PAGE", "D2", "חברו את כבל הרשת הצהוב לשקע LAN של הנתב ולמחשב."},
        {"HARDWARE_INSTALLATION_PAGE", "C3", "הדלקת הנתב"},
        {"HARDWARE_INSTALLATION_PAGE", "D3",
         "חברו את ספק הכוח ולחצו על לחצן ההפעלה. המתינו עד שנורית ה-DSL תדלוק ברציפות."},
        {"MANAGEMENT_SECURITY_PAGE", "Title", "הגנה על הנתב"},
        {"MENU", "MenuTile", "ברוכים הבאים ל-Quokka Broadband"},
        {"MENU", "Menu1", "הגדרת הנתב"},
        {"MENU", "Menu2", "כלי הנתב"},
        {"MENU", "Menu3", "עזרה ומסמכים"},
    };
    // Only the listed keys are set. The texts go through fromUtf8 because Latin-1 has no Hebrew
    // letters, while the section and key names are plain ASCII.
    for (const Text& text : texts)
        kit.setIniIn(QString::fromLatin1(text.section), QString::fromLatin1(text.key),
                     QString::fromUtf8(text.text));
}

// Rows "hebrew" (whether the kit is the Hebrew copy) and the "direction" its windows take.
inline void AddKitLanguageRows() {
    // Columns must exist before the first row, and each row gives its values in this order.
    QTest::addColumn<bool>("hebrew");
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::newRow("demo kit") << false << Qt::LeftToRight;
    QTest::newRow("demo kit in Hebrew") << true << Qt::RightToLeft;
}
