#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace drel {

// An INI file in memory. Sections, keys and comments keep their order, known to the game or not.
class Ini {
 public:
  Ini();
  Ini(Ini&&) noexcept;
  Ini& operator=(Ini&&) noexcept;
  ~Ini();

  // Nothing if the text is no INI file: it holds binary data; or it holds no key, and either no
  // section header or a line that is neither a header nor a comment.
  static std::optional<Ini> parse(std::string_view text);

  // Without the quotes, if the value stands in a pair.
  std::optional<std::string> text(const std::string& section, const std::string& key) const;
  // Nothing if the key is absent or its value is no finite decimal number.
  std::optional<double> number(const std::string& section, const std::string& key) const;

  void set(const std::string& section, const std::string& key, int value);
  std::string serialise() const;

 private:
  struct Document;
  std::unique_ptr<Document> document_;
};

}  // namespace drel
