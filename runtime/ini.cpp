#include "runtime/ini.h"

#define SI_NO_CONVERSION
#include <SimpleIni.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace drel {
namespace {

// Whether the text is section headers and comments alone, with at least one header: an INI file
// that holds no keys yet. A line of anything else in a file with no keys says it is some other
// text.
bool onlySectionsAndComments(std::string_view text) {
  constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
  if (text.starts_with(byteOrderMark)) text.remove_prefix(byteOrderMark.size());
  bool anySection = false;
  while (!text.empty()) {
    const std::size_t end = std::min(text.find('\n'), text.size());
    std::string_view line = text.substr(0, end);
    text.remove_prefix(std::min(end + 1, text.size()));
    const std::size_t first = line.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) continue;
    line = line.substr(first, line.find_last_not_of(" \t\r") + 1 - first);
    if (line.front() == ';' || line.front() == '#') continue;
    if (line.front() != '[' || line.back() != ']') return false;
    anySection = true;
  }
  return anySection;
}

}  // namespace

struct Ini::Document : CSimpleIniA {
  Document() : CSimpleIniA(/*a_bIsUtf8=*/true) { SetSpaces(false); }
};

Ini::Ini() : document_(std::make_unique<Document>()) {}
Ini::Ini(Ini&&) noexcept = default;
Ini& Ini::operator=(Ini&&) noexcept = default;
Ini::~Ini() = default;

std::optional<Ini> Ini::parse(std::string_view text) {
  const auto isBinary = [](unsigned char c) {
    return c < ' ' && c != '\n' && c != '\r' && c != '\t';
  };
  Ini ini;
  if (std::ranges::any_of(text, isBinary) ||
      ini.document_->LoadData(text.data(), text.size()) < 0) {
    return std::nullopt;
  }
  CSimpleIniA::TNamesDepend sections;
  ini.document_->GetAllSections(sections);
  const auto hasKeys = [&](const auto& section) {
    return ini.document_->GetSectionSize(section.pItem) > 0;
  };
  if (std::ranges::none_of(sections, hasKeys) && !onlySectionsAndComments(text)) {
    return std::nullopt;
  }
  return ini;
}

std::optional<std::string> Ini::text(const std::string& section, const std::string& key) const {
  const char* found = document_->GetValue(section.c_str(), key.c_str());
  if (!found) return std::nullopt;
  std::string_view value = found;
  if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
    value = value.substr(1, value.size() - 2);
  }
  return std::string(value);
}

std::optional<double> Ini::number(const std::string& section, const std::string& key) const {
  const std::string digits = text(section, key).value_or("");
  // The standard reader takes no plus sign, so it is passed over; but not a second sign after it.
  const bool plus = digits.starts_with('+');
  if (plus && digits.size() > 1 && digits[1] == '-') return std::nullopt;
  const char* begin = digits.data() + (plus ? 1 : 0);
  const char* end = digits.data() + digits.size();
  double value = 0;
  const auto [stop, error] = std::from_chars(begin, end, value);
  if (error != std::errc{} || stop != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

void Ini::set(const std::string& section, const std::string& key, int value) {
  const std::string digits = std::to_string(value);
  if (text(section, key) != digits)
    document_->SetValue(section.c_str(), key.c_str(), digits.c_str());
}

std::string Ini::serialise() const {
  std::string content;
  document_->Save(content);
  return content;
}

}  // namespace drel
