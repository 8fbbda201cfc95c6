#pragma once

#include <QProxyStyle>

// The launcher's hints: a rounded window at most 150 pixels wide that shows after the
// pointer has rested a second on an entry.
class LauncherStyle final : public QProxyStyle {
    Q_OBJECT

public:
    static constexpr int kHintMaxWidth = 150;
    static constexpr int kHintWakeUpMs = 1000;

    int styleHint(StyleHint hint, const QStyleOption* option = nullptr,
                  const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
    void polish(QWidget* widget) override;
    void polish(QApplication* application) override;
    using QProxyStyle::polish;
};
