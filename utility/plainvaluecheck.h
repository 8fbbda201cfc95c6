#pragma once

#include <QString>

class QLineEdit;
struct UtilityPanel;

// Refuses a value the router's command line must never see (a pasted line break or another
// control character): tells the user which field holds it, focuses it, and returns false.
bool checkPlainValue(UtilityPanel& panel, QLineEdit* edit, const QString& fieldName);
