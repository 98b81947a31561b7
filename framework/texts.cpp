/*
 * Looks up the current language's texts, reading its file at the first lookup and caching each
 * answer, and offers helpers that fill in or cut a text.
 */
#include "framework/texts.h"

#include "runtime/canvas.h"
#include "runtime/platform.h"

namespace drel {

// References handed out by `localizedString` end here, as the cache is emptied.
void Texts::setLanguage(const Language& language) {
  lang = language;
  file_.reset();
  strings.clear();
}

const std::string& Texts::localizedString(std::string_view key) {
  if (const auto cached = strings.find(key); cached != strings.end()) return cached->second;

  std::string text = read(std::string(key));
  constexpr std::string_view mark = "&&&";
  for (auto at = text.find(mark); at != std::string::npos; at = text.find(mark, at)) {
    text.replace(at, mark.size(), 1, Canvas::lineBreak);
  }
  // Map entries do not move when others are added, so earlier references stay valid. Failed
  // lookups are cached too, so a missing key is warned of once per language.
  return strings.emplace(key, std::move(text)).first->second;
}

std::string Texts::read(const std::string& key) {
  const std::string notFound = "String Not Found";
  constexpr int tries = 5;
  for (int attempt = 0; attempt < tries && !file_; ++attempt) {
    file_ = Ini::parse(platform_.readData(std::string(lang.code) + ".ini").value_or(""));
  }
  // The cache is empty only at the first lookup, which keeps this warning from repeating for each
  // key.
  if (!file_ && strings.empty()) {
    platform_.warn("the language file " + std::string(lang.code) + ".ini cannot be read");
  }
  std::string text = file_ ? file_->text("L", key).value_or(notFound) : notFound;
  if (text != notFound) return text;
  if (file_) platform_.warn(std::string(missingTextWarning) + key);
  return notFound + " - Tried 5 Times";
}

// Given 3, "<var> of <var>" becomes "3 of <var>".
std::string withNumber(std::string text, int number) {
  constexpr std::string_view placeholder = "<var>";
  if (const auto at = text.find(placeholder); at != std::string::npos) {
    text.replace(at, placeholder.size(), std::to_string(number));
  }
  return text;
}

SplitText splitAtLineBreak(const std::string& text) {
  const auto at = text.find(Canvas::lineBreak);
  if (at == std::string::npos) return {text, ""};
  return {text.substr(0, at), text.substr(at + 1)};
}

}  // namespace drel
