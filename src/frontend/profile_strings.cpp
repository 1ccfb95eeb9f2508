/*
 * Builds profile strings and takes them and their list apart, with Split as the common parser for
 * both separators.
 */
#include "frontend/profile_strings.hpp"

#include "foundation/global.hpp"

std::vector<std::string> ProfileStrings::Split(std::string_view text, std::string_view sep) {
  std::vector<std::string> parts;
  if (sep.empty()) {
    if (!text.empty()) parts.emplace_back(text);
    return parts;
  }
  std::size_t from = 0;
  // With "," as sep, "a,,b," gives "a" and "b"; the last pass starts at from == size(), where
  // substr is still valid and yields an empty part.
  while (from <= text.size()) {
    std::size_t at = text.find(sep, from);
    std::string_view part = text.substr(from, at == std::string_view::npos ? std::string_view::npos : at - from);
    if (!part.empty()) parts.emplace_back(part);
    if (at == std::string_view::npos) break;
    from = at + sep.size();
  }
  return parts;
}

std::string ProfileStrings::DisplayName(std::string_view profile) {
  std::vector<std::string> parts = Split(profile, kNameMark);
  // An empty name or an empty suffix leaves fewer than two parts and so gives no name.
  return parts.size() >= 2 ? parts.front() : std::string{};
}

std::string ProfileStrings::Make(const std::string& name, const std::string& list) {
  std::vector<std::string> taken;
  for (const std::string& profile : Split(list, kListJoiner)) {
    // The last mark counts, so the suffix is found even when the name holds a mark itself.
    const std::size_t mark = profile.rfind(kNameMark);
    if (mark != std::string::npos) taken.push_back(profile.substr(mark + kNameMark.size()));
  }
  return name + std::string(kNameMark) + Global::GetShortRandomStringNotIn(taken);
}

bool ProfileStrings::IsBlank(std::string_view name) {
  // An empty name counts as blank too.
  return name.find_first_not_of(" \t\r\n\v\f") == std::string_view::npos;
}

bool ProfileStrings::HasSeparator(std::string_view name) {
  return name.find(kNameMark) != std::string_view::npos || name.find(kListJoiner) != std::string_view::npos;
}

std::string ProfileStrings::Append(const std::string& list, const std::string& profile) {
  return list.empty() ? profile : list + std::string(kListJoiner) + profile;
}
