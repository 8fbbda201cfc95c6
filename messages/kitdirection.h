#pragma once

class SetupIni;

// A kit whose texts are written right to left turns every window of the program right to left
// (as -reverse does for any kit); one written left to right leaves the direction as it is.
void UseKitTextDirection(const SetupIni& ini);
