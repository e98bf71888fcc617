#pragma once
// Whether a signature picture, as it was read, can stand on the cheque.
#include "core/app/surface.h"

#include <filesystem>
#include <functional>
#include <optional>

namespace qm::settings {

enum class PictureFit { Fits, TooLarge, Unreadable };

// The largest signature picture, in twips; a screen pixel is 15 twips (96 dpi), so the
// limit reads "250 x 65 pixels" to the user (66 pixels are 990 twips and still fit).
inline constexpr int kSignatureMaxWidth = 3750;
inline constexpr int kSignatureMaxHeight = 1000;
inline bool signatureFits(long widthTwips, long heightTwips) {
  return widthTwips <= kSignatureMaxWidth && heightTwips <= kSignatureMaxHeight;
}

PictureFit signatureFit(const std::optional<app::Picture> &picture);

// Reads a picture file with its size in twips; nothing when it cannot be read.
using PictureLoader = std::function<std::optional<app::Picture>(const std::filesystem::path &)>;

} // namespace qm::settings
