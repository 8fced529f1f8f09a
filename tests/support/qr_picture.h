#pragma once

#include <string>

// Writes a PNG picture of a QR code, for the setting "camera".
void writeQrPicture(const std::string& file, const std::string& text);
