#pragma once

#include <QPixmap>
#include <QSize>

// Picture 1 to 4 at any logical size for a screen of the given device pixel
// ratio, for a window shown at a scale. At the picture's own size this is
// LoadPicture. At any other size it is resampled (area averaging) from the
// 2x file to exactly the device pixels needed, so that it is never a 1x
// bitmap stretched; its devicePixelRatio is the screen's, so a QLabel shows
// it at the logical size asked for. Throws BandwellError as LoadPicture does,
// and for an empty size.
QPixmap LoadPictureAtSize(int number, const QSize& logicalSize, qreal devicePixelRatio);
