#pragma once

#include <QString>

// The program that asks for administrator rights and then runs its arguments, found on the
// search path; empty when this system has none.
QString elevationProgram();

// Whether this system starts programs with administrator rights on request (through pkexec).
bool IsVistaOrLater();
