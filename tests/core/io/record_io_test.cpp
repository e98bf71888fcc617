/*
 * Tests the comma-separated record format: writeRecord quotes every field and changes characters
 * that would split a record, readRecord reads a fixed number of fields leniently, and
 * readRecordFields reads as many fields as the line holds.
 */
#include "core/io/record_io.h"

#include <gtest/gtest.h>

using namespace qm::io;
using V = std::vector<std::string>;

TEST(WriteRecord, QuotesEveryFieldAndKeepsCommas) {
  EXPECT_EQ(writeRecord({"101", "12/31/1999", "Smith, John", "", "$ 5.00"}),
            R"("101","12/31/1999","Smith, John","","$ 5.00")");
}

TEST(WriteRecord, NeverLetsAQuoteOrLineBreakSplitTheRecord) {
  // A double quote becomes two single quotes and CR and LF each become a space, so readRecord
  // returns the changed text, not the original.
  EXPECT_EQ(writeRecord({"the \"best\" shop", "a\r\nb"}), R"("the ''best'' shop","a  b")");
  EXPECT_EQ(readRecord(writeRecord({"x\"y", "z"}), 2), (V{"x''y", "z"}));
}

TEST(ReadRecord, ReadsFieldByFieldAsTheOriginalDid) {
  // readRecord always returns the count asked for and pads missing fields with empty strings. It
  // drops spaces around unquoted fields and any text after a closing quote.
  struct Case {
    std::string line;
    V fields;
  } cases[] = {
      {R"("1","Smith, John","memo")", {"1", "Smith, John", "memo"}},
      {R"(  "a" , "b")", {"a", "b", ""}},
      {R"(12,  plain text  ,"q")", {"12", "plain text", "q"}},
      {R"("short")", {"short", "", ""}},
      {"", {"", "", ""}},
      {R"("unterminated,still one field)", {"unterminated,still one field", "", ""}},
      {R"("a"junk,"b")", {"a", "b", ""}},
      {R"(,,"c")", {"", "", "c"}},
  };
  for (const auto &c : cases)
    EXPECT_EQ(readRecord(c.line, 3), c.fields) << c.line;
}

TEST(ReadRecordFields, GivesEveryFieldTheLineHolds) {
  // A trailing comma gives one more empty field, while an empty line gives none.
  EXPECT_EQ(readRecordFields(R"("a","b",)"), (V{"a", "b", ""}));
  EXPECT_EQ(readRecordFields(""), V{});
}
