/*
 * Lets a test play the network page for the setup flow: the test sets the answers in the fields,
 * the flow calls the NetworkCardPage methods, and the test reads back what they recorded. No call
 * leads back into the flow.
 */
#pragma once

#include "pc/networkcardsetupflow.h"

#include <QMap>
#include <QPair>

// The network page's controls as plain values, with what was done to them.
class FakeNetworkCardPage final : public NetworkCardPage {
public:
    // Empty while no card is chosen.
    std::optional<QString> chosen;
    bool setupButtonEnabled = false;
    bool nextEnabled = false;
    bool busy = false;
    bool networkStepDone = false;
    bool programEnded = false;
    QString coveringText;
    QStringList notes;
    QMap<ValueLabel, QPair<QString, Colour>> values;
    // Every busy change, in order.
    QList<bool> busyChanges;

    std::optional<QString> chosenCard() const override { return chosen; }
    void setSetupButtonEnabled(bool enabled) override { setupButtonEnabled = enabled; }
    void showValue(ValueLabel label, const QString& text, Colour colour) override {
        // Unchanged replaces the text but keeps the label's last colour; a label never shown
        // before starts from the enum's zero value.
        const Colour kept = values.value(label).second;
        values[label] = {text, colour == Colour::Unchanged ? kept : colour};
    }
    bool isNextEnabled() const override { return nextEnabled; }
    void enableNext() override { nextEnabled = true; }
    void showNote(const QString& text) override { notes.append(text); }
    void showCoveringText(const QString& text) override { coveringText = text; }
    void setBusy(bool on) override {
        busy = on;
        // The flag alone would not show a busy phase that has already ended.
        busyChanges.append(on);
    }
    void setNetworkStepDone() override { networkStepDone = true; }
    void endProgram() override { programEnded = true; }

    QString text(ValueLabel label) const { return values.value(label).first; }
    Colour colour(ValueLabel label) const { return values.value(label).second; }
};
