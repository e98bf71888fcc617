#pragma once
// Whole processes for the benchmarks that time a program from its start to its end.
#include <map>
#include <string>
#include <vector>

namespace qm::bench {

// Runs a program to its end with the environment changed by `env`, its standard input read
// from `input` when one is named, its output thrown away; its exit status, or -1 when it could
// not start or had to be killed after half a minute (a dialog nobody answers). `peakKiB`, when
// given, receives its peak resident size.
int runToEnd(const std::vector<std::string> &args, const std::map<std::string, std::string> &env,
             const std::string &input = {}, long *peakKiB = nullptr);

// A timed run: wall time and peak resident size.
struct ProcessFigures {
  double ms = 0;
  double peakMiB = 0;
};
ProcessFigures runMeasured(const std::vector<std::string> &args,
                           const std::map<std::string, std::string> &env, bool &failed);

// The same, timed: the wall time in milliseconds; `failed` is set when it did not end with 0.
double runMilliseconds(const std::vector<std::string> &args,
                       const std::map<std::string, std::string> &env, bool &failed,
                       const std::string &input = {});

} // namespace qm::bench
