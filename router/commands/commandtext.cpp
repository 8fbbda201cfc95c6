#include "router/commands/commandtext.h"

#include "router/plainroutertext.h"

#include <algorithm>

bool valuesArePlain(std::initializer_list<QString> values) {
    return std::all_of(values.begin(), values.end(), isPlainRouterText);
}

QByteArray commandLine(const QString& text) {
    return text.toUtf8() + "\r\n";
}

QByteArray commandLineAndEmptyLine(const QString& text) {
    return commandLine(text) + "\r\n";
}
