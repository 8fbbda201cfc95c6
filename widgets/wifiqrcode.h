#pragma once

#include <QDialog>
#include <QImage>
#include <QString>

class QLabel;
class QPushButton;

// The "Show QR code" button of a page with the network's key, and the small window it opens.
// The code is of what the router holds (setHeld after a load or a store), never of what is
// being typed; it is made only when asked for and closes when the page is left.
class WifiQrCode final : public QDialog {
    Q_OBJECT

public:
    static constexpr int kModulePixels = 5;
    static constexpr int kQuietModules = 4;

    // `page` is watched: hiding it closes the code.
    explicit WifiQrCode(QWidget* page);

    QPushButton* makeButton(QWidget* parent);
    void setHeld(const QString& networkName, const QString& key);
    void showCode();
    QString payload() const;
    // Empty when the payload does not fit in a code.
    QImage codeImage() const { return m_image; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void render();
    QString captionText() const;

    QString m_name;
    QString m_key;
    QImage m_image;
    QLabel* m_picture = nullptr;
    QLabel* m_caption = nullptr;
};

// The QR symbol of `text` in black on white, `modulePixels` a module, with the quiet zone. Null
// when it does not fit in a code, or when the encoder library cannot be loaded.
QImage renderQrImage(const QString& text, int modulePixels, int quietModules);
// False when the encoder library is missing; loads it the first time.
bool qrEncoderAvailable();
