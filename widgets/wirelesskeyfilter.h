#pragma once

#include <QChar>

// The key filter of the network name and the key: these typed punctuation marks are dropped.
// Letters, digits, "-", "_", "\", "`", "|", "~", control keys and characters above 127 pass.
// Pasted text is not filtered.
bool isDroppedNetworkKey(QChar typed);
