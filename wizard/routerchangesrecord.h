#pragma once

#include <QString>

struct RouterChanges;
struct RouterResult;
struct SecurityApplyResult;
struct SecurityInput;
struct VoipSubmitResult;

// What each router step leaves in RouterChanges for the closing: what the router confirmed is
// to be read back after the restart, what it did not is named as never set. The pages tell the
// user; these only keep the account.
void recordAccountStore(RouterChanges& changes, const RouterResult& stored,
                        const QString& accountName, const QString& password);
void recordPhoneLines(RouterChanges& changes, const VoipSubmitResult& result);
void recordSecurityStores(RouterChanges& changes, const SecurityApplyResult& applied,
                          const SecurityInput& input);
