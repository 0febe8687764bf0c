#pragma once
// The wizard's pictures as Windows bitmap files: 24 bits per pixel, rows bottom-up, each padded
// to four bytes, the form every bitmap reader knows.
#include <string>

#include "launcher/PixelImage.h"

std::string EncodeBitmap(const PixelImage& image);
