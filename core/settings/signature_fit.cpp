/*
 * Sorts a signature picture into unreadable, fitting or too large by its twip size.
 */
#include "core/settings/signature_fit.h"

namespace qm::settings {

PictureFit signatureFit(const std::optional<app::Picture> &picture) {
  if (!picture)
    return PictureFit::Unreadable;
  return signatureFits(picture->width, picture->height) ? PictureFit::Fits : PictureFit::TooLarge;
}

} // namespace qm::settings
