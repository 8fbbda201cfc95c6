#pragma once

#include <QByteArrayView>

// Writes every byte to the open file `fd`, going on after a signal interrupts the write;
// false on the first error or a write that takes nothing.
bool writeAllBytes(int fd, QByteArrayView bytes);
