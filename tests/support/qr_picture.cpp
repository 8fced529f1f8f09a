/*
 * Encodes the text as a QR code, asking for 320 pixels a side, and saves it as a PNG with one grey
 * channel.
 */
#include "support/qr_picture.h"

#include <ZXing/BitMatrix.h>
#include <ZXing/MultiFormatWriter.h>
#include <stb_image_write.h>

void writeQrPicture(const std::string& file, const std::string& text) {
    constexpr int Side = 320;
    const auto code = ZXing::MultiFormatWriter(ZXing::BarcodeFormat::QRCode).setMargin(8).encode(text, Side, Side);
    const auto grey = ZXing::ToMatrix<std::uint8_t>(code);
    // A stride of 0 means that the rows follow each other without gaps.
    if (!stbi_write_png(file.c_str(), grey.width(), grey.height(), 1, grey.data(), 0))
        throw std::runtime_error(file + " cannot be written");
}
