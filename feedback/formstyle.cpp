#include "feedback/formstyle.h"

#include "feedback/formbackground.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

QFont feedbackFormFont() {
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSizeF(9.5);
    return font;
}

QString feedbackStyleSheet() {
    return QStringLiteral(R"(
QLabel, QRadioButton, QCheckBox { color: #1d2b3a; }
QLabel[role="bandHeading"] {
    color: white; font-size: 12pt; font-weight: bold;
}
QLabel#panNum {
    color: white; background: #1f5fa8; border-radius: 15px; font-weight: bold;
}
QLabel#labQuestion { font-size: 11pt; font-weight: bold; color: #173a63; }
QLabel[role="status"] { color: #1f5fa8; font-style: italic; }
QLabel[role="scale"] { color: #4a5d73; }
QFrame#ratingCard {
    background: white; border: 1px solid #c7d6e8; border-radius: 8px;
}
QLineEdit, QPlainTextEdit {
    background: white; border: 1px solid #b9c9dc; border-radius: 4px; padding: 3px 5px;
    selection-background-color: #2f78c4;
}
QLineEdit:focus, QPlainTextEdit:focus { border: 1px solid #2f78c4; }
QPushButton {
    min-width: 84px; min-height: 26px; padding: 0 14px;
    border: 1px solid #9fb3ca; border-radius: 5px; background: #f5f8fc; color: #1d2b3a;
}
QPushButton:hover { background: #e8f0fa; }
QPushButton:disabled { color: #9aa7b6; border-color: #ccd6e2; }
QPushButton[primary="true"] {
    border: 1px solid #174a8b; background: #1f5fa8; color: white; font-weight: bold;
}
QPushButton[primary="true"]:hover { background: #2a6db8; }
QPushButton[primary="true"]:disabled { background: #8fb0d6; border-color: #8fb0d6; }
)");
}

void makePrimaryButton(QPushButton* button) {
    button->setProperty("primary", true);
    button->setDefault(true);
}

QLabel* makeBandHeading(const char* objectName, QWidget* parent) {
    auto* heading = new QLabel(parent);
    heading->setObjectName(QLatin1String(objectName));
    heading->setProperty("role", QStringLiteral("bandHeading"));
    heading->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    heading->setWordWrap(true);
    heading->setFixedHeight(FormBackground::kBandHeight - 10);
    return heading;
}

QPushButton* makeButton(const QString& text, const char* objectName, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(objectName));
    return button;
}

QPushButton* makePrimaryButton(const QString& text, const char* objectName, QWidget* parent) {
    QPushButton* button = makeButton(text, objectName, parent);
    makePrimaryButton(button);
    return button;
}

QLabel* makeStatusLabel(const char* objectName, QWidget* parent) {
    auto* status = new QLabel(parent);
    status->setObjectName(QLatin1String(objectName));
    status->setProperty("role", QStringLiteral("status"));
    return status;
}

QWidget* makeButtonRow(QWidget* parent, QLabel* status,
                       std::initializer_list<QPushButton*> buttons) {
    auto* row = new QWidget(parent);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 6, 0, 0);
    if (status != nullptr)
        status->setParent(row);
    layout->addWidget(status != nullptr ? status : new QWidget(row), 1);
    for (QPushButton* button : buttons) {
        button->setParent(row);
        layout->addWidget(button);
    }
    return row;
}
