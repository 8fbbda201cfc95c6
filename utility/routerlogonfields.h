#pragma once

#include <QString>

// The logon dialog's address and password fields: after the logon, the utility run's record of
// the router's address and its current administrator password.
class RouterLogonFields {
public:
    virtual ~RouterLogonFields() = default;

    virtual QString routerAddress() const = 0;
    virtual QString routerPassword() const = 0;
    virtual void setRouterAddress(const QString& address) = 0;
    virtual void setRouterPassword(const QString& password) = 0;
};
