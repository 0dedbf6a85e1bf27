#pragma once
#include <QByteArray>

/// Small PNG pictures that the portal's pages hand out, made without a
/// graphics library: a square code picture of cells drawn from a seed, such
/// as an e-wallet transfer's code, with the three corner marks of a scan code;
/// and a banner.
namespace PortalPicture {
/// A grey PNG of `cells` × `cells` cells, each `cellSize` pixels, in a quiet margin of 2 cells.
QByteArray codePicture(const QByteArray& seed, int cells = 25, int cellSize = 8);
/// A colour PNG of a bronze drum's face, gold rings and rays on dark lacquer, as a page's banner.
QByteArray drumPicture(int width, int height);
/// The same drum's pixels, row by row, three bytes each, for another format.
QByteArray drumRgb(int width, int height);
/// A colour PNG of an event's banner: lacquer red (or, `jade`, green) brightening to the right, a
/// gold band along each edge and a drum's face at the right.
QByteArray bannerPicture(int width, int height, bool jade = false);
}  // namespace PortalPicture
