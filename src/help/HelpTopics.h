#pragma once
// The help topics in the order the topic list shows them: the classic twelve,
// then those of the later additions. A topic's name is also the key its text
// is found under; the texts break their lines with CR LF.

#include <array>
#include <string_view>

namespace penwick {

struct HelpTopic {
  std::string_view name;
  std::string_view text;
};

extern const std::array<HelpTopic, 22> kHelpTopics;

}  // namespace penwick
