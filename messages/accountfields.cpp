#include "messages/accountfields.h"

#include "platform/appmessages.h"
#include "platform/messagepresenter.h"

#include <QLineEdit>

bool ispAccountGivenOrTold(MessagePresenter& presenter, QLineEdit* userName, QLineEdit* password) {
    if (userName->text().isEmpty()) {
        presenter.showAppMessage(AppMessage::IspUserNameEmpty);
        userName->setFocus();
        return false;
    }
    if (password->text().isEmpty()) {
        presenter.showAppMessage(AppMessage::IspPasswordEmpty);
        password->setFocus();
        return false;
    }
    return true;
}
