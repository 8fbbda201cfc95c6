/*
 * Shows the join text of a wireless network as a QR code in a dialog, drawn with an encoder
 * library loaded at run time. The dialog holds the name and key last given to setHeld and renders
 * them when its button is clicked, or at once if it is already visible. A null image from
 * renderQrImage stands for failure, and the caption then gives the reason in place of the code.
 * Hiding the page hides the dialog and drops the picture.
 */
#include "widgets/wifiqrcode.h"

#include "widgets/wifijoincode.h"

#include <memory>

#include <QEvent>
#include <QLabel>
#include <QLibrary>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <qrencode.h>
#include <QVBoxLayout>

namespace {

// Either both pointers are set or both are null, so callers test encodeData alone.
struct QrEncoder {
    QRcode* (*encodeData)(int, const unsigned char*, int, QRecLevel) = nullptr;
    void (*free)(QRcode*) = nullptr;
};

// The encoder library is loaded when the first code is drawn: most runs never show one, and
// the program starts without mapping it.
const QrEncoder& qrEncoder() {
    static const QrEncoder encoder = [] {
        // Asks for major version 4 of the library. The QLibrary object going out of scope does not
        // unload it, so the resolved pointers stay usable.
        QLibrary library(QStringLiteral("qrencode"), 4);
        QrEncoder loaded;
        loaded.encodeData =
            reinterpret_cast<decltype(loaded.encodeData)>(library.resolve("QRcode_encodeData"));
        loaded.free = reinterpret_cast<decltype(loaded.free)>(library.resolve("QRcode_free"));
        if (loaded.encodeData == nullptr || loaded.free == nullptr) {
            qWarning("No QR codes: %s", qPrintable(library.errorString()));
            // The empty result is kept in the static as well, so a failed load is warned about
            // once and not tried again.
            return QrEncoder{};
        }
        return loaded;
    }();
    return encoder;
}

} // namespace

bool qrEncoderAvailable() {
    return qrEncoder().encodeData != nullptr;
}

QImage renderQrImage(const QString& text, int modulePixels, int quietModules) {
    const QrEncoder& encoder = qrEncoder();
    if (encoder.encodeData == nullptr)
        return {};
    const QByteArray bytes = text.toUtf8();
    // The library allocated the code, so its own free function must release it; unique_ptr skips
    // that call for null. Version 0 lets the library choose the smallest size that holds the
    // bytes.
    const std::unique_ptr<QRcode, void (*)(QRcode*)> code(
        encoder.encodeData(int(bytes.size()), reinterpret_cast<const unsigned char*>(bytes.data()),
                           0, QR_ECLEVEL_M),
        encoder.free);
    // The encoder returns null when it fails, for instance on text too long for a code.
    if (!code)
        return {};
    // A code 25 modules wide with 4 quiet modules and 6 pixels a module gives (25 + 8) * 6 = 198
    // pixels a side.
    const int side = (code->width + 2 * quietModules) * modulePixels;
    QImage image(side, side, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    for (int y = 0; y < code->width; ++y) {
        for (int x = 0; x < code->width; ++x) {
            // The lowest bit of each byte is the colour, 1 for black; the other bits describe the
            // module's role and are masked off.
            if ((code->data[y * code->width + x] & 1) == 0)
                continue;
            painter.fillRect((x + quietModules) * modulePixels, (y + quietModules) * modulePixels,
                             modulePixels, modulePixels, Qt::black);
        }
    }
    return image;
}

WifiQrCode::WifiQrCode(QWidget* page)
    : QDialog(page) {
    setObjectName(QStringLiteral("dlgWifiQrCode"));
    setWindowTitle(QStringLiteral("Wireless network QR code"));
    m_picture = new QLabel(this);
    m_picture->setObjectName(QStringLiteral("imageWifiQrCode"));
    m_picture->setAlignment(Qt::AlignCenter);
    m_caption = new QLabel(this);
    // A network name may contain characters that look like markup; plain text shows them as they
    // are.
    m_caption->setTextFormat(Qt::PlainText);
    m_caption->setWordWrap(true);
    m_caption->setAlignment(Qt::AlignCenter);
    auto* close = new QPushButton(QStringLiteral("Close"), this);
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    auto* column = new QVBoxLayout(this);
    column->addWidget(m_picture);
    column->addWidget(m_caption);
    column->addWidget(close, 0, Qt::AlignCenter);
    // `page` must not be null. It is also the dialog's parent, which is how eventFilter recognises
    // it.
    page->installEventFilter(this);
}

// The button belongs to `parent`, not to the dialog, so a form can put it in its own layout.
QPushButton* WifiQrCode::makeButton(QWidget* parent) {
    auto* button = new QPushButton(QStringLiteral("Show QR code"), parent);
    button->setObjectName(QStringLiteral("btnShowQrCode"));
    connect(button, &QPushButton::clicked, this, &WifiQrCode::showCode);
    return button;
}

// A hidden dialog just stores the values, as showCode renders before it shows.
void WifiQrCode::setHeld(const QString& networkName, const QString& key) {
    m_name = networkName;
    m_key = key;
    if (isVisible())
        render();
}

QString WifiQrCode::payload() const {
    return wifiJoinPayload(m_name, m_key);
}

void WifiQrCode::render() {
    m_image = renderQrImage(payload(), kModulePixels, kQuietModules);
    m_picture->setPixmap(QPixmap::fromImage(m_image));
    // After m_image is set, because captionText chooses its words by it.
    m_caption->setText(captionText());
    m_picture->setAccessibleName(
        m_image.isNull() ? QString() : QStringLiteral("QR code of the network \"") + m_name + u'"');
    adjustSize();
}

// The order matters: with no image, a missing library is ruled out first, and what remains is put
// down to the length of the text.
QString WifiQrCode::captionText() const {
    if (!m_image.isNull())
        return QStringLiteral("Point a phone's camera at the code to join \"") + m_name +
               QStringLiteral("\".");
    if (!qrEncoderAvailable())
        return QStringLiteral("QR codes cannot be drawn on this computer: the qrencode library "
                              "is not installed.");
    return QStringLiteral("The network name and key are too long for a code.");
}

// Rendering first lets the dialog open with current details and at a fitting size; raise() brings
// forward one that is already open.
void WifiQrCode::showCode() {
    render();
    show();
    raise();
}

bool WifiQrCode::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Hide && watched == parent()) {
        hide();
        // The drawn code goes, while the name and key stay for the next showCode.
        m_image = QImage();
        m_picture->clear();
    }
    return QDialog::eventFilter(watched, event);
}
