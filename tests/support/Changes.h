#pragma once
// The lines two dumps of a window differ in, as "before  ->  after", each side
// cut to a readable length.
#include <QStringList>

#include <algorithm>

namespace bxl::test {

inline QStringList changedLines(const QStringList& before, const QStringList& after, qsizetype width = 400) {
  QStringList changed;
  for (qsizetype i = 0; i < std::max(before.size(), after.size()); ++i)
    if (before.value(i) != after.value(i))
      changed << before.value(i).left(width) + QStringLiteral("  ->  ") + after.value(i).left(width);
  return changed;
}

}  // namespace bxl::test
