#pragma once

#include <memory>

#include <QCoreApplication>

// The application object of a command that lays out the programs' windows: made by the kit
// preview plug-in, offscreen, in place of `core` (which goes first, as there can be only one).
// `core` itself when the plug-in is missing; the command then says so.
std::unique_ptr<QCoreApplication> windowedApplication(std::unique_ptr<QCoreApplication> core,
                                                      int& argc, char** argv);
