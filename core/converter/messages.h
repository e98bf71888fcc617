/*
 * Holds the Converter's captions, labels, button texts, default values and status pieces as
 * constexpr string views; callers such as detectOldData join them into status lines.
 */
#pragma once
// The Converter's own texts, used exactly as they stand (blanks included).
#include <string_view>

namespace qm::converter::msg {

// The leading blank is part of the caption.
inline constexpr std::string_view kCaption = " Old data files converter for Quillmark";
inline constexpr std::string_view kHeading = "Old data files converter for Quillmark 5.6";
inline constexpr std::string_view kSubheading =
    "This utility will convert your existing Quillmark (v5.1 or lower) data to v5.6";
inline constexpr std::string_view kBackupFirst = "Do the backup of your existing data first. Then "
                                                 "edit info below if needed. Click 'Convert' to "
                                                 "proceed.";
inline constexpr std::string_view kFolderFrame = "Existing Quillmark (5.1 or lower) folder:";
// Each doubled backslash is one backslash of the Windows path shown.
inline constexpr std::string_view kDefaultFolder = "C:\\Program Files\\Quillmark";
inline constexpr std::string_view kNamesFrame = "Names of your existing checking accounts";
inline constexpr std::string_view kPersonalLabel = "Personal:";
inline constexpr std::string_view kBusinessLabel = "Business:";
inline constexpr std::string_view kPersonalDefault = "Home Checking";
inline constexpr std::string_view kBusinessDefault = "Business Checking";
inline constexpr std::string_view kStatusLabel = "Status:";
inline constexpr std::string_view kBrowseButton = "...";
// The ampersand marks the next letter as the button's keyboard shortcut, in the Windows way; the
// ampersand itself is not shown.
inline constexpr std::string_view kConvertButton = "&Convert";
// The leading blank stays; the x after the ampersand is the shortcut letter.
inline constexpr std::string_view kExitButton = " E&xit";
inline constexpr std::string_view kBrowseTitle = "Please select a folder";

// The two trailing blanks are part of the line.
inline constexpr std::string_view kNoPathInput =
    "No path input, the Converter is running in its own folder.  ";
// Followed, each on its own status line, by the folder and then kRule, as nothingDetectedLines
// builds them.
inline constexpr std::string_view kNothingDetectedIn =
    "There's no Quillmark software detected in:   ";
inline constexpr std::string_view kRule = "==============================================";
// Our wording for the kind of old installation found (followed by " in " and the folder).
inline constexpr std::string_view kFoundOneAccount = "Old one-account data (Default.dat) found";
inline constexpr std::string_view kFoundTwoAccount =
    "Old two-account data (Default.dat and BDefault.dat) found";
inline constexpr std::string_view kFoundNothing = "No old data (Default.dat) found";
// Joins a kind above to the folder, e.g. kFoundOneAccount + kIn + "/old".
inline constexpr std::string_view kIn = " in ";

// Read together with kAlreadyHere2, which continues the sentence.
inline constexpr std::string_view kAlreadyHere1 =
    "The new install appears to be at this location already. ";
inline constexpr std::string_view kAlreadyHere2 =
    "Please contact the author if you believe it is not so.";
inline constexpr std::string_view kNothingDetected1 = "There's no Quillmark software detected";
inline constexpr std::string_view kNothingDetected2 =
    "at the location you provided. Please try again.";
// Pieces of a copy status line; FAIL is the word kWriteItDown asks the user to note.
inline constexpr std::string_view kCopyPrefix = "Copy: ";
inline constexpr std::string_view kCopyOk = " -- OK";
inline constexpr std::string_view kCopyFail = " -- FAIL";
// Ends with a blank and a dash pair, continued by kReportLater and kIfNotWorking.
inline constexpr std::string_view kWriteItDown = "If anything FAILED here write it down -- ";
inline constexpr std::string_view kReportLater = "you may need to report it to the author later";
inline constexpr std::string_view kIfNotWorking = "if the program doesnt work properly.";

inline constexpr std::string_view kBlankBusinessName = "My Business Checking";
inline constexpr std::string_view kBlankPersonalName = "My Checking";

} // namespace qm::converter::msg
