#pragma once

class QLabel;
class QWidget;

// Shows the wizard's step list to screen readers as a list of its step labels: the current
// step selected, a step already done checked.
void exposeAsStepList(QWidget* panel);
void exposeAsStep(QLabel* label);
// Marks `label` as the current step and as done, telling readers when that changes.
void markStep(QLabel* label, bool current, bool done);
