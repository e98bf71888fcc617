#pragma once
// Whether a signature picture, as it was read, can stand on the cheque.
#include "core/layout/surface.h"
#include "core/settings/settings_view.h"

#include <optional>

namespace qm::layout {

settings::PictureFit signatureFit(const std::optional<Picture> &picture);

} // namespace qm::layout
