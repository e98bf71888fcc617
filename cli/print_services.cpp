#include "cli/print_services.h"

#include "cli/cli_context.h"
#include "core/app/messages.h"
#include "core/layout/messages.h"
#include "core/layout/signature_fit.h"

#include <algorithm>
#include <ostream>

namespace qm::cli {

settings::PictureFit SignatureView::pictureFit(const std::filesystem::path &file) const {
  return layout::signatureFit(services_.loadPicture ? services_.loadPicture(file) : std::nullopt);
}

settings::PictureFit SignatureView::setPrintSignature(const std::filesystem::path &file) {
  auto picture = services_.loadPicture ? services_.loadPicture(file) : std::nullopt;
  const auto fit = layout::signatureFit(picture);
  signature = fit == settings::PictureFit::Fits ? std::move(picture) : std::nullopt;
  return fit;
}

std::optional<app::PrinterInfo> namedPrinter(CliContext &context,
                                             const std::vector<app::PrinterInfo> &installed,
                                             bool pdf, const std::optional<std::string> &name) {
  const std::string wanted = pdf ? std::string(layout::msg::kPrintToPdf) : name.value_or("");
  const auto found = std::find_if(installed.begin(), installed.end(), [&](const auto &printer) {
    return printer.deviceName == wanted;
  });
  if (found == installed.end()) {
    refuse(context, std::string(app::msg::kPrinterNotFound) + " (" + wanted + ")");
    return std::nullopt;
  }
  return *found;
}

} // namespace qm::cli
