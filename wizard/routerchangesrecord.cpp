/*
 * Translates the results of the router steps into entries of RouterChanges. Each function files
 * the item's name as succeeded or failed and keeps the values that belong to it. Nothing is sent
 * to the router from here.
 */
#include "wizard/routerchangesrecord.h"

#include "router/routerresult.h"
#include "wizard/securityapply.h"
#include "wizard/voipsubmit.h"
#include "wizard/wizardstate.h"

namespace Names = RouterChangeNames;

void recordAccountStore(RouterChanges& changes, const RouterResult& stored,
                        const QString& accountName, const QString& password) {
    changes.accountSet = static_cast<bool>(stored);
    if (!stored) {
        changes.failed(Names::account());
        return;
    }
    // Reached on success alone, so a refused account leaves the name and password kept earlier as
    // they were.
    changes.accountName = accountName;
    changes.accountPassword = password;
    changes.succeeded(Names::account());
}

void recordPhoneLines(RouterChanges& changes, const VoipSubmitResult& result) {
    for (int line : result.storedLines) {
        changes.phoneLinesSet = true;
        changes.succeeded(Names::phoneLine(line));
    }
    for (const auto& [line, outcome] : result.failedLines)
        changes.failed(Names::phoneLine(line));
}

void recordSecurityStores(RouterChanges& changes, const SecurityApplyResult& applied,
                          const SecurityInput& input) {
    // When no wireless settings were sent, the wireless entries stay untouched and count neither
    // as set nor as failed.
    if (applied.wirelessSent) {
        changes.wirelessSet = static_cast<bool>(applied.wireless);
        changes.networkName = input.networkName;
        changes.key = input.key;
        if (applied.wireless)
            changes.succeeded(Names::wireless());
        else
            changes.failed(Names::wireless());
    }
    // The administrator password has no such sent mark, so each call files an outcome for it.
    changes.adminPasswordSet = static_cast<bool>(applied.adminPassword);
    if (!applied.adminPassword) {
        changes.failed(Names::adminPassword());
        return;
    }
    changes.adminPassword = input.newPassword;
    changes.succeeded(Names::adminPassword());
}
