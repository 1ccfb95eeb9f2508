#pragma once
// The texts of the player profiles: a profile string is the typed name, the name mark and five
// random characters; the device's list joins the profile strings with the list joiner.
#include <string>
#include <string_view>
#include <vector>

class ProfileStrings {
 public:
  static constexpr std::string_view kNameMark = "£∞•";
  static constexpr std::string_view kListJoiner = "∞™∞";
  // Every key of a profile carries its name, so the name is kept short.
  static constexpr int kMaxNameCharacters = 16;

  // Splits at sep and drops the empty parts.
  static std::vector<std::string> Split(std::string_view text, std::string_view sep);
  // The typed name of a profile string; empty when the string has no name mark and suffix.
  static std::string DisplayName(std::string_view profile);
  // Name, mark and five random characters that no profile of the list ends in, so two profiles
  // of one name never share their keys.
  static std::string Make(const std::string& name, const std::string& list);
  // Nothing but blanks.
  static bool IsBlank(std::string_view name);
  // A name that would break the list or the key scheme: it holds the joiner or the mark (the
  // list would split it, and the profile it made could not be chosen again).
  static bool HasSeparator(std::string_view name);
  // The list with one more profile string; no joiner before the first.
  static std::string Append(const std::string& list, const std::string& profile);
};
