#pragma once

#include <memory>

#include <QLocale>
#include <QString>

// The operator's setup.ini. Every read consults the file as it is now; a missing file,
// section or key gives the caller's default. Section and key names ignore case.
class SetupIni {
public:
    static constexpr int kMaxValueLength = 2047;
    // Far above any real kit's list (menu entries, realms, questions): a count above it is
    // read as this many, so a hostile count can not loop for ever.
    static constexpr int kMaxCount = 100;

    explicit SetupIni(QString filePath = {}, QLocale locale = QLocale::system());

    const QString& filePath() const { return m_filePath; }

    // The file as it is now, held: the copy's reads give what it holds at this moment without
    // reading it again, each from an index made once. For many reads that make one use (every
    // entry of a menu page).
    SetupIni heldNow() const;

    QString readString(const QString& section, const QString& key,
                       const QString& defaultValue = {}) const;
    // Decimal, or hexadecimal after "$", "0x" or "0X"; anything else gives the default.
    int readInteger(const QString& section, const QString& key, int defaultValue) const;
    // A count of numbered entries: readInteger, capped at kMaxCount.
    int readCount(const QString& section, const QString& key, int defaultValue) const;
    // Written with the PC's decimal separator; anything else gives the default.
    double readFloat(const QString& section, const QString& key, double defaultValue) const;
    // A switch is on only when its value is exactly "True".
    bool readFlag(const QString& section, const QString& key,
                  const QString& defaultValue = {}) const;

private:
    struct Held;

    QString m_filePath;
    QLocale m_locale;
    std::shared_ptr<const Held> m_held;
};

// Replaces each "#13#10" marker, and the one character after it, by CR LF.
QString ExpandLineBreaks(const QString& text);

// The integer rule on its own, for values that come from elsewhere.
bool parseIniInteger(const QString& text, int* value);
