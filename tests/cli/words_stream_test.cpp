// `words -` run in this process on streams that show when the command reads and writes: the
// lines typed so far are out before it waits for more, and a long list goes out in blocks.
#include "cli/cli.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <streambuf>

using namespace qm;
using qm::test::TempFolder;

namespace {

// Counts the writes reaching it (no buffer of its own: each call is a write).
class CountingOutput : public std::streambuf {
public:
  std::string text;
  int writes = 0;

protected:
  std::streamsize xsputn(const char *s, std::streamsize n) override {
    ++writes;
    text.append(s, static_cast<std::size_t>(n));
    return n;
  }
  int_type overflow(int_type c) override {
    if (!traits_type::eq_int_type(c, traits_type::eof())) {
      ++writes;
      text += traits_type::to_char_type(c);
    }
    return c;
  }
};

// Hands its pieces over one at a time, as a person types them: nothing more is there until
// the command asks again, and then it is noted what the command had written by that time.
class TypedInput : public std::streambuf {
public:
  TypedInput(std::vector<std::string> pieces, const CountingOutput &out)
      : pieces_(std::move(pieces)), out_(out) {}
  std::vector<std::string> writtenBeforePiece; // the output when each piece was asked for

protected:
  int_type underflow() override {
    if (next_ == pieces_.size())
      return traits_type::eof();
    writtenBeforePiece.push_back(out_.text);
    std::string &piece = pieces_[next_++];
    setg(piece.data(), piece.data(), piece.data() + piece.size());
    return traits_type::to_int_type(piece.front());
  }

private:
  std::vector<std::string> pieces_;
  std::size_t next_ = 0;
  const CountingOutput &out_;
};

void wordsOf(const TempFolder &data, std::istream &in, std::streambuf &out) {
  std::ostream outStream(&out);
  std::ostringstream err;
  const cli::CliEnvironment env{{},
                                [] { return app::Locale::enUS(); },
                                [](const char *) { return std::nullopt; },
                                in,
                                outStream,
                                err};
  const auto status = cli::runCommandLine({"--data-dir", data.path().string(), "words", "-"}, env);
  EXPECT_EQ(status, 0) << err.str();
}

std::string lineOf(const TempFolder &data, const std::string &amount) {
  std::istringstream in(amount + "\n");
  CountingOutput out;
  wordsOf(data, in, out);
  return out.text;
}

} // namespace

TEST(WordsStream, EachTypedLineIsOutBeforeTheNextIsWaitedFor) {
  const TempFolder data;
  CountingOutput out;
  TypedInput typed({"1\n2", "\r\n3\n", "4"}, out);
  std::istream in(&typed);
  wordsOf(data, in, out);
  const std::string one = lineOf(data, "1"), two = lineOf(data, "2"), three = lineOf(data, "3"),
                    four = lineOf(data, "4");
  ASSERT_EQ(typed.writtenBeforePiece.size(), 3u);
  EXPECT_EQ(typed.writtenBeforePiece[1], one) << "half a line is not spelled yet";
  EXPECT_EQ(typed.writtenBeforePiece[2], one + two + three);
  EXPECT_EQ(out.text, one + two + three + four) << "the last line needs no line end";
}

TEST(WordsStream, AListGoesOutInBlocksNotALineAWrite) {
  const TempFolder data;
  std::string amounts;
  for (int i = 0; i < 10000; ++i)
    amounts += std::to_string(i) + ".25\n";
  std::istringstream in(amounts);
  CountingOutput out;
  wordsOf(data, in, out);
  EXPECT_EQ(out.text.substr(0, lineOf(data, "0.25").size()), lineOf(data, "0.25"));
  EXPECT_EQ(std::count(out.text.begin(), out.text.end(), '\n'), 10000);
  EXPECT_LE(out.writes, static_cast<int>(out.text.size() / (64 * 1024)) + 2) << out.text.size();
}
