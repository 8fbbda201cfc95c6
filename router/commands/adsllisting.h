#pragma once

#include <QString>
#include <QStringList>

// Where the line check leaves the router's port listing: "Tavlin_test.txt" in the home folder.
QString adslListingPath();

// Replaces the file with `lines`, one a line. False when it cannot be written.
bool writeAdslListing(const QStringList& lines);
