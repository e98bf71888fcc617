#pragma once
// Today's date, behind a seam so that scripts and tests can fix it.
#include <optional>
#include <string>
#include <string_view>

namespace qm::app {

struct CivilDate {
  int year = 2000;
  int month = 1; // 1..12
  int day = 1;   // 1..31
  bool operator==(const CivilDate &) const = default;
  auto operator<=>(const CivilDate &) const = default;
};

bool isValidDate(int year, int month, int day);

// "YYYY-MM-DD" with a real calendar date, or nothing.
std::optional<CivilDate> parseIsoDate(std::string_view text);
// The date as "YYYY-MM-DD".
std::string isoDateText(CivilDate date);

// The day after `date`.
CivilDate dayAfter(CivilDate date);

class Clock {
public:
  virtual ~Clock() = default;
  virtual CivilDate today() const = 0;
};

class SystemClock final : public Clock {
public:
  CivilDate today() const override;
};

class FixedClock final : public Clock {
public:
  explicit FixedClock(CivilDate date) : date_(date) {}
  CivilDate today() const override { return date_; }

private:
  CivilDate date_;
};

} // namespace qm::app
