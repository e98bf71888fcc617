#pragma once
// The settings subsystem's own texts, used exactly as they stand (blanks included).
#include <string_view>

namespace qm::settings::msg {

inline constexpr std::string_view kErrorTitle = "Quillmark Error";
inline constexpr std::string_view kIsCorrupted = " is corrupted.      ";
inline constexpr std::string_view kTerminating = "Terminating program. ";
inline constexpr std::string_view kIdKeyNotFound = "ID Key not found.  ";
inline constexpr std::string_view kIdKeyRequired =
    "Your ID Key is required to read the encrypted data.  ";
inline constexpr std::string_view kEnterKey = "Please enter your 10 digit key below:";
inline constexpr std::string_view kInvalidIdKey = "Invalid ID Key.  ";
inline constexpr std::string_view kCannotDecode =
    "Your data cannot be decoded without a valid key. ";
inline constexpr std::string_view kBackgroundNotFound =
    "Background Image not found.  Please go to Settings to correct this problem.     ";
inline constexpr std::string_view kCurrencyNotSupported =
    "The currency detected on your system is not supported internally.    ";
inline constexpr std::string_view kCurrencyGoToLocale =
    "Please go to Options/General/Locale, select 'Custom' ";
inline constexpr std::string_view kCurrencyEnterDetails = "and enter your currency details. ";
inline constexpr std::string_view kCurrencyDefaultDollar =
    "For now the default \"$\" will be used.";
inline constexpr std::string_view kBlockFormatWithPartial =
    "This format cannot be used while partial date option is enabled.     ";
inline constexpr std::string_view kPartialWithBlockFormat =
    "This option cannot be used with selected date format.     ";
inline constexpr std::string_view kSignatureTooLarge =
    "Scanned Signature Image for printing has to be 250 x 65 pixels or smaller.     ";
inline constexpr std::string_view kSignatureNotFound =
    "Scanned Signature Image for printing not found.     ";
inline constexpr std::string_view kLoadDataProcedure = "Settings.LoadData     ";
inline constexpr std::string_view kSettingsHeader = "//Settings File for ";
inline constexpr std::string_view kPlainMark = "//Do not edit!";
inline constexpr std::string_view kEncodedMark = "encrypted";
inline constexpr std::string_view kDefaultFileport = "C:\\FILEPORT.PRN";
inline constexpr std::string_view kCarbonCopyCaption = "Print a carbon copy of each ";

} // namespace qm::settings::msg
