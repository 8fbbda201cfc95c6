// The yardstick: a Qt Widgets program that shows one small dialog, and nothing else.

#include "bench/startup/firstpaint.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    ExitOnFirstPaint<QDialog> exitOnPaint;
    app.installEventFilter(&exitOnPaint);
    QDialog dialog;
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QLabel(QStringLiteral("Address :")));
    layout->addWidget(new QLineEdit(QStringLiteral("0.0.0.0")));
    layout->addWidget(new QPushButton(QStringLiteral("OK")));
    return dialog.exec();
}
