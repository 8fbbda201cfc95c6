#include "linkwell/messageboxes.h"

#include <QMessageBox>

void MessageBoxes::show(Kind kind, const QString& caption, const QString& text) {
    const QMessageBox::Icon icon = kind == Kind::Error     ? QMessageBox::Critical
                                   : kind == Kind::Warning ? QMessageBox::Warning
                                                           : QMessageBox::Information;
    QMessageBox box(icon, caption, text, QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}
