#include "platform/Text8.h"

#include <array>

#include "sequence/Ansi.h"

namespace bxl::platform {

std::string toAnsi(const QString& text) {
  std::string bytes;
  bytes.reserve(std::size_t(text.size()));
  for (qsizetype i = 0; i < text.size(); ++i) {
    char32_t code = text[i].unicode();
    if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
      code = QChar::surrogateToUcs4(text[i], text[i + 1]);
      ++i;
    }
    bytes.push_back(unicodeToAnsi(code));
  }
  return bytes;
}

QString fromAnsi(std::string_view bytes) {
  // A genome-sized text gets room to grow, so the first character typed into
  // it does not copy the whole text.
  const auto size = qsizetype(bytes.size());
  QString text;
  text.reserve(size + (size > 65536 ? size / 64 : 0));
  // Latin-1 and the code page differ only in 0x80..0x9F, which sequences rarely hold.
  text.append(QLatin1StringView(bytes.data(), size));
  QChar* chars = text.data();
  for (qsizetype i = 0; i < text.size(); ++i)
    if (chars[i].unicode() >= 0x80 && chars[i].unicode() <= 0x9F)
      chars[i] = QChar(char16_t(ansiToUnicode(static_cast<unsigned char>(chars[i].unicode()))));
  return text;
}

std::optional<std::string> exactAnsi(const QString& text) {
  std::string bytes(std::size_t(text.size()), '\0');
  const char16_t* from = reinterpret_cast<const char16_t*>(text.constData());
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const char16_t c = from[i];
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
      bytes[i] = char(c);
      continue;
    }
    // Surrogates have no place; of the rest only the code page's own 0x80..0x9F.
    const char byte = unicodeToAnsi(QChar::isSurrogate(c) ? char32_t(0xFFFD) : char32_t(c));
    if (byte == kUnmappable) return std::nullopt;
    bytes[i] = byte;
  }
  return bytes;
}

QChar ansiChar(unsigned char byte) { return QChar(char16_t(ansiToUnicode(byte))); }

const ByteFold& ansiCaseFold() {
  static const ByteFold fold = [] {
    ByteFold table{};
    for (int b = 0; b < 256; ++b) {
      const QChar folded = ansiChar(static_cast<unsigned char>(b)).toCaseFolded();
      const char byte = unicodeToAnsi(folded.unicode());
      // A character folding to one the code page lacks matches only itself.
      table[std::size_t(b)] = byte == kUnmappable && b != '?' ? static_cast<unsigned char>(b) : static_cast<unsigned char>(byte);
    }
    return table;
  }();
  return fold;
}

bool isAnsiWordCharacter(unsigned char byte) {
  static const std::array<bool, 256> word = [] {
    std::array<bool, 256> table{};
    for (int b = 0; b < 256; ++b) {
      const QChar c = ansiChar(static_cast<unsigned char>(b));
      table[std::size_t(b)] = c.isLetterOrNumber() || c == QLatin1Char('_');
    }
    return table;
  }();
  return word[byte];
}

}  // namespace bxl::platform
