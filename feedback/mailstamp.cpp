#include "feedback/mailstamp.h"

MailStamp mailStampOf(const QDateTime& when, const QLocale& locale) {
    return {locale.toString(when.date(), QLocale::ShortFormat),
            locale.toString(when.time(), QLocale::LongFormat)};
}
