#pragma once

#include <QByteArray>

// False when the document nests elements more than `limit` deep. A scan of the bytes for tags
// (comments, CDATA sections, processing instructions and quoted attribute values skipped), far
// cheaper than parsing them, so that the document model parses the file only once. A document
// type declaration may define entities that nest further, and a file in UTF-16 holds zero bytes:
// such a document is walked by the stream reader, entities expanded, instead. A document that
// breaks off passes: the document model refuses it at its break.
bool xmlNestingWithin(const QByteArray& bytes, int limit);
