#pragma once
// The help topics in the order the topic list shows them: the classic twelve,
// then those of the later additions, a topic for each command in the menus'
// order. A topic's name is also the key its text is found under; the texts
// break their lines with CR LF, each line within the help window's text box.

#include <cstddef>
#include <span>
#include <string_view>

namespace penwick {

struct HelpTopic {
  std::string_view Name;
  std::string_view Text;
};

extern const std::span<const HelpTopic> kHelpTopics;
// The classic topics come first and keep their texts as they were written.
inline constexpr std::size_t kClassicTopicCount = 12;

}  // namespace penwick
