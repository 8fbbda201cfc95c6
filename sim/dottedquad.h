#pragma once

#include <QString>

// "a.b.c.d" with four numbers from 0 to 255.
bool isDottedQuad(const QString& text);
