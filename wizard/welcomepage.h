#pragma once

#include "wizard/wizardpage.h"

class QLabel;

// "WELCOME_PAGE": the operator's welcome picture over the whole window, without the title bar
// and the step list.
class WelcomePage final : public WizardPage {
    Q_OBJECT

public:
    WelcomePage(PageHost& host, const PageRow& pageRow, QWidget* notebook);

    void enterPage() override;

    // Fills the page; presses on it drag the window.
    QLabel* imageWelcome = nullptr;
};
