#pragma once
#include <QByteArray>

/// A baseline JPEG of an RGB picture, made without a graphics library: the
/// colours as YCbCr at full resolution, one fine quantisation table and the
/// standard luminance Huffman tables for all three, enough for the portal's
/// drawn pictures that a client decodes as any JPEG.
namespace PortalJpeg {
/// `rgb` holds `height` rows of `width` pixels, three bytes each.
QByteArray encode(const QByteArray& rgb, int width, int height);
}  // namespace PortalJpeg
