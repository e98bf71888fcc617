/*
 * Rates a signature picture for the cheque: Unreadable when none was read, else Fits or TooLarge
 * by its size in twips.
 */
#include "core/layout/signature_fit.h"

namespace qm::layout {

settings::PictureFit signatureFit(const std::optional<app::Picture> &picture) {
  if (!picture)
    return settings::PictureFit::Unreadable;
  return signatureFits(picture->width, picture->height) ? settings::PictureFit::Fits
                                                        : settings::PictureFit::TooLarge;
}

} // namespace qm::layout
