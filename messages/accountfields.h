#pragma once

class MessagePresenter;
class QLineEdit;

// The ISP account's user name and password must both be given before anything goes to the
// router: the first empty box is told with its message and takes the focus. True when both
// hold text.
bool ispAccountGivenOrTold(MessagePresenter& presenter, QLineEdit* userName, QLineEdit* password);
