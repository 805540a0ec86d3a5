// The numbers and output names of scenario words, checked where they are read: a word that
// is no number, a number out of its range or an output outside the output folder is a
// ScenarioError naming the line.
#pragma once

#include <filesystem>
#include <string>

namespace hostsim::runner {

// Coordinates, lengths, angles and text sizes are finite and at most this far from 0.
inline constexpr double kMaxCoordinate = 1e6;

bool IsNumber(const std::string& text);
double Coordinate(const std::string& text, int line);
// A whole number within the range of int (codes, ids, channels, counts, event arguments).
int WholeNumber(const std::string& text, int line);
// `name` below `folder`: a relative path that never climbs out of it.
std::filesystem::path OutputPath(const std::filesystem::path& folder, const std::string& name,
                                 int line);

}  // namespace hostsim::runner
