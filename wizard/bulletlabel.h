#pragma once

#include <QLabel>

// A bold label with the wizard's bullet picture at its left, as the generated items of the
// package and hardware pages show them. It tells when the pointer enters and leaves it.
class BulletLabel final : public QLabel {
    Q_OBJECT

public:
    static constexpr int kBulletSize = 16;
    static constexpr int kTextIndent = 22;

    explicit BulletLabel(const QString& text, QWidget* parent = nullptr);

    // The bullet picture, drawn once.
    static const QPixmap& bullet();

signals:
    void entered();
    void left();

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
};
