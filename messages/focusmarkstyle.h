#pragma once

#include <QProxyStyle>

// The desktop's style with a focus mark where it draws none while the keyboard moves the
// focus: a dotted frame inside a push button (the style's own outline is also the default
// button's, so it cannot tell which of the two has the focus), and a frame in the highlight
// colour round a text view and round a plain label that takes the focus; and a dotted outline in
// the text's colour over the style's faint focus fill of a check box or radio button, which
// does not show on the dark bars some pages put them on.
class FocusMarkStyle final : public QProxyStyle {
    Q_OBJECT

public:
    // Over `base`, the desktop's style when null; the style takes `base` over.
    explicit FocusMarkStyle(QStyle* base = nullptr);

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
};
