// The C library's conversion under a locale of its own (uselocale for the
// one call), so the process's locale, which the rest of the program reads,
// is left alone.
#include "textwin/terminal/input/locale_text.h"

#include <cwchar>

namespace textwin::platform {

LocaleText::LocaleText(const char* name) : locale_(::newlocale(LC_CTYPE_MASK, name, nullptr)) {
  if (locale_ == nullptr) {
    locale_ = ::newlocale(LC_CTYPE_MASK, "C", nullptr);
  }
}

LocaleText::~LocaleText() {
  if (locale_ != nullptr) {
    ::freelocale(locale_);
  }
}

keys::Utf8Char LocaleText::decode(std::string_view bytes) const {
  const auto lead = static_cast<unsigned char>(bytes[0]);
  if (lead < 0x80 || locale_ == nullptr) {
    return {1, lead < 0x80 ? std::optional<char32_t>(lead) : std::nullopt};
  }
  const locale_t previous = ::uselocale(locale_);
  std::mbstate_t state{};
  wchar_t ch = 0;
  const std::size_t n = std::mbrtowc(&ch, bytes.data(), bytes.size(), &state);
  ::uselocale(previous);
  if (n == static_cast<std::size_t>(-2)) {
    return {0, std::nullopt};
  }
  if (n == static_cast<std::size_t>(-1) || n == 0) {
    return {1, std::nullopt};
  }
  return {n, static_cast<char32_t>(ch)};
}

}  // namespace textwin::platform
