#pragma once
// What the main window shows of the open account around the cheque in progress: the texts
// printed on the face, the title, the colours and pictures, which boxes are shown, and
// whether the QMP watch runs. The session keeps it; the main window draws it.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>

namespace qm::session {

struct MainFace {
  // Label11, Label1, Label2, Label7, Label3, Label6 (owner and bank), CheckingNo,
  // RoutingNo, lblCurrMark, lblDollars.
  std::map<std::string, std::string, std::less<>> labels;
  std::string title; // "Quillmark -- " + the account's name
  bool twoLineAmount = false;
  bool notesShown = false;
  std::int32_t mainColor = 0; // 0: the system's own colour
  std::int32_t fieldColor = 0;
  std::filesystem::path displaySignature; // empty: none shown
  std::filesystem::path background;
  bool operator==(const MainFace &) const = default;
};

} // namespace qm::session
