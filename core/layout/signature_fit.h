#pragma once
// Whether a signature picture, as it was read, can stand on the cheque.
#include "core/app/surface.h"
#include "core/settings/settings_view.h"

#include <optional>

namespace qm::layout {

// The largest signature picture, in twips; a screen pixel is 15 twips (96 dpi), so the
// limit reads "250 x 65 pixels" to the user (66 pixels are 990 twips and still fit).
inline constexpr int kSignatureMaxWidth = 3750;
inline constexpr int kSignatureMaxHeight = 1000;
inline bool signatureFits(long widthTwips, long heightTwips) {
  return widthTwips <= kSignatureMaxWidth && heightTwips <= kSignatureMaxHeight;
}

settings::PictureFit signatureFit(const std::optional<app::Picture> &picture);

} // namespace qm::layout
