#pragma once
// Moving texts between the windows (Unicode) and the sequence code (8-bit).
#include <QString>
#include <optional>
#include <string>
#include <string_view>

#include "sequence/TextSearch.h"

namespace bxl::platform {

// One byte per character; a character the 8-bit code page lacks (a Greek
// letter, an emoji written as a surrogate pair) becomes one '?'.
std::string toAnsi(const QString& text);
QString fromAnsi(std::string_view bytes);
// The text in the code page when every character of it has a place there.
std::optional<std::string> exactAnsi(const QString& text);
// The character a byte of the code page stands for.
QChar ansiChar(unsigned char byte);

// What each byte of the code page compares as when case is ignored: the
// toolkit's case folding, so that a search in 8-bit text finds what the same
// search in Unicode text finds.
const ByteFold& ansiCaseFold();
// Whether a byte is a letter, a digit or "_", as a whole-word search sees it.
bool isAnsiWordCharacter(unsigned char byte);

}  // namespace bxl::platform
