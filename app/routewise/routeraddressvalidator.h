#pragma once

#include <QValidator>

// The router's address as four numbers of 0 to 255, optionally followed by ":" and a port.
class RouterAddressValidator final : public QValidator {
    Q_OBJECT

public:
    using QValidator::QValidator;

    State validate(QString& input, int& position) const override;
};
