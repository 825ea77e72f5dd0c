// From the click on "1 letter code" to a shown display, for a whole genome,
// as the user meets it: the main window on the offscreen platform.
#include <QAbstractButton>
#include <QApplication>
#include <cstdio>

#include "common/Timing.h"
#include "common/Workbench.h"
#include "ui/TRANSLATION_Form3.h"

using bxl::bench::millis;
using bxl::bench::randomBases;

// Each pass times three user steps on the same window: translating a genome of the pass's size,
// jumping to the end of the display, and marking stop codons.
int main(int argc, char** argv) {
  bxl::bench::Workbench workbench(argc, argv);
  bxl::ui::TForm3& window = workbench.mainWindow();
  // One genome of a million bases, then one of five million.
  for (const qsizetype bases : {qsizetype(1'000'000), qsizetype(5'000'000)}) {
    window.richEdit(QStringLiteral("RichEdit1"))->setText(randomBases(bases));
    QWidget* display = window.richEdit(QStringLiteral("RichEditProt"))->view();
    // grab() paints the display widget, so each timing runs until the result is painted and not
    // merely until it is computed.
    const double translate = millis([&] {
      window.control<QAbstractButton>(QStringLiteral("Btn1LetterCode"))->click();
      display->grab();
    });
    const double scroll = millis([&] {
      auto* edit = window.richEdit(QStringLiteral("RichEditProt"));
      // Puts the caret after the last character with nothing selected, so the display moves to its
      // end before it is painted.
      edit->setSelection(edit->length(), 0);
      display->grab();
    });
    const double label = millis([&] {
      window.control<QAbstractButton>(QStringLiteral("BtnLabelStops"))->click();
      display->grab();
    });
    // Each format run left in the display after "Label stop" counts as one marked run in the
    // report.
    const auto stops = window.richEdit(QStringLiteral("RichEditProt"))->formatRuns().size();
    // Unchecks the "1 letter code" button so that the next size starts from the same unchecked
    // state.
    window.control<QAbstractButton>(QStringLiteral("Btn1LetterCode"))->setChecked(false);
    std::printf("%9lld bases: click on \"1 letter code\" to a painted display %7.1f ms; scroll to the end and paint %5.1f ms; "
                "\"Label stop\" (%zu marked runs) %6.1f ms\n",
                static_cast<long long>(bases), translate, scroll, stops, label);
  }
  return 0;
}
