#pragma once

#include <QByteArrayView>
#include <QtGlobal>

// Offset of the first `needle` in `haystack`, or -1; an empty needle is found at 0. Made for
// the receive buffer's scans: a marker of a few bytes in up to a megabyte of lines, where a
// skip-table search steps along one dependent load at a time.
qsizetype findBytes(QByteArrayView haystack, QByteArrayView needle);
