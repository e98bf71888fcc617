#include "core/layout/signature_fit.h"

#include "core/settings/settings_window.h"

namespace qm::layout {

settings::PictureFit signatureFit(const std::optional<Picture> &picture) {
  if (!picture)
    return settings::PictureFit::Unreadable;
  return settings::signatureFits(picture->width, picture->height) ? settings::PictureFit::Fits
                                                                  : settings::PictureFit::TooLarge;
}

} // namespace qm::layout
