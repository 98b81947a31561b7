#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/ini.h"

namespace drel {

class Platform;

struct Language {
  std::string_view code;  // its texts are in <code>.ini
  std::string_view fontFile;
};

// In the order of the language panel.
inline constexpr std::array<Language, 10> languages{{
    {"en", "Drel.ttf"},
    {"de", "Drel.ttf"},
    {"es", "Drel.ttf"},
    {"fr", "Drel.ttf"},
    {"it", "Drel.ttf"},
    {"br", "br.ttf"},
    {"ru", "ru.ttf"},
    {"jp", "jp.ttf"},
    {"ko", "ko.ttf"},
    {"zh", "zh.ttf"},
}};

inline constexpr double fontSize = 48;

// Followed by the key.
inline constexpr std::string_view missingTextWarning = "the language file has no text for ";

// The texts of the current language.
class Texts {
 public:
  explicit Texts(Platform& platform) : platform_(platform) {}

  const Language& language() const { return lang; }
  void setLanguage(const Language& language);

  // The text stays in place until the language changes.
  const std::string& localizedString(std::string_view key);

 private:
  std::string read(const std::string& key);

  Platform& platform_;
  Language lang = languages.front();
  std::optional<Ini> file_;
  std::map<std::string, std::string, std::less<>> strings;
};

// The text with its first "<var>" replaced by the number.
std::string withNumber(std::string text, int number);

// A text cut at its first line break; `rest` is empty if it has none.
struct SplitText {
  std::string first;
  std::string rest;
};
SplitText splitAtLineBreak(const std::string& text);

}  // namespace drel
