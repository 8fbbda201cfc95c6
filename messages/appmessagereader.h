#pragma once

#include "messages/tusermessages.h"

#include <QString>

struct AppContext;

// How reading one message went. Anything but Read leaves the record cleared.
enum class AppMessageRead { Read, FileMissing, NotWellFormed, MessageMissing };

// Fills `record` from message `number` of the catalogue at `catalogPath`, read from disk at this
// call, with the context's values in its variables as they are now.
AppMessageRead ReadAppMessage(int number, const QString& catalogPath, const AppContext& context,
                              TUserMessages& record);

// A sentence for the user on why message `number` could not be read from `catalogPath`.
QString DescribeUnreadMessage(AppMessageRead outcome, int number, const QString& catalogPath);

// The type for a catalogue word; unknown words give tmError.
TUserMessageType MessageTypeOf(const QString& word);

// The buttons of a run of tokens such as "[mbtnYes][mbtnNo]". Unknown tokens and stray text add
// nothing.
TUserMessageButtons MessageButtonsOf(const QString& tokens);
