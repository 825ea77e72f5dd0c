// The main window's editing tools: the strand operations, removing other
// characters, find, and the editor's clipboard commands.
#include <QMenu>

#include "platform/Desktop.h"
#include "platform/Text8.h"
#include "sequence/Records.h"
#include "ui/Controls.h"
#include "ui/FindDialog.h"
#include "ui/TRANSLATION_Form3.h"
#include "ui/TRANSLATION_Form3_design.h"

namespace bxl::ui {

// --- Strand operations ------------------------------------------------------------

void TForm3::toggleStatus(QLabel* status, const QString& caption) {
  const bool same = status->text() == caption;
  status->setText(same ? QString() : caption);
  status->setVisible(!same);
}

void TForm3::BtnComplementaria() {
  if (refuseEmptyEditor(nullptr) || !classifyEditor()) return;
  platform::RichEdit* editor = ui_.RichEdit1;
  ClaseSecuencia& description = workspace_.DatosSecuencia;
  // The question comes first; the editor then changes once, to the complement
  // of the text as DNA, or not at all.
  bool toDna = false;
  if (description.Hebra == '2') {
    toDna = showMessage(form3::kRnaToDna, platform::Buttons::YesNo) == platform::Answer::Yes;
    if (!toDna) showMessage(form3::kNoComplementOfRna);
  }
  if (description.Hebra == '2' && !toDna) return;
  if (description.Hebra != '1' && description.Hebra != '2') return;
  allOrNothing(std::size_t(editor->length()), [&] {
    std::string copy;
    std::string_view text = classifiedText(copy);
    if (toDna) {
      copy = description.ARNaADN(text);
      text = copy;
    }
    editor->setAnsiText(description.Complementar(text));
    toggleStatus(ui_.AdvSmoothLabel7, QStringLiteral("Complementary"));
  });
}

void TForm3::BtnReversa() {
  if (!refuseEmptyEditor(nullptr) && classifyEditor()) {
    platform::RichEdit* editor = ui_.RichEdit1;
    const bool reversed = allOrNothing(std::size_t(editor->length()), [&] {
      // Reversed with single line ends: a reversed CR LF would read as two line breaks.
      editor->setAnsiText(workspace_.DatosSecuencia.Invertir(editor->ansiPlainText()));
      toggleStatus(ui_.AdvSmoothLabel7, QStringLiteral("Reverse"));
    });
    if (!reversed) return;
  }
  ui_.ButtonEDITAR->setChecked(false);
}

void TForm3::BtnRevCom() {
  if (!refuseEmptyEditor(nullptr) && classifyEditor()) {
    // Each half runs as if clicked. When memory runs out in the second, the
    // editor and its status go back to how they were before the first.
    platform::RichEdit* editor = ui_.RichEdit1;
    QLabel* status = ui_.AdvSmoothLabel7;
    const auto text = std::make_shared<const std::string>(editor->ansiPlainText());
    const std::vector<platform::FormatRun> formats = editor->formatRuns();
    const qsizetype selStart = editor->selStart(), selLength = editor->selLength();
    const QString caption = status->text();
    const bool shown = !status->isHidden();
    BtnComplementaria();
    if (outOfMemory_) return;
    // Its own classification may run out too, before its guarded step.
    allOrNothing(std::size_t(editor->length()), [this] { BtnReversa(); });
    if (outOfMemory_) {
      editor->setAnsiText(text, formats);
      editor->setSelection(selStart, selLength);
      status->setText(caption);
      status->setVisible(shown);
      return;
    }
    toggleStatus(ui_.AdvSmoothLabel3, QStringLiteral("Reverse-Complementary"));
  }
  ui_.ButtonEDITAR->setChecked(false);
}

void TForm3::AdvSmoothButton16() {
  platform::RichEdit* editor = ui_.RichEdit1;
  // Counted as the editor hands the text out: a line break is two characters.
  std::size_t characters = 0;
  std::size_t removed = 0;
  const bool done = allOrNothing(std::size_t(editor->length()), [&] {
    std::string filtered;
    {
      const std::string text = editor->ansiText();
      characters = text.size();
      filtered = workspace_.DatosSecuencia.FiltrarNucleotidos(text);
    }
    removed = characters - filtered.size();
    if (removed > 0) editor->setAnsiText(std::move(filtered));
  });
  if (!done) return;
  if (removed == 0)
    showMessage(form3::kAllNucleotides);
  else
    showMessage(form3::kCharactersRemoved, platform::Buttons::Ok, {QString::number(removed)});
  ui_.Panel8->setVisible(false);
  ui_.ButtonEDITAR->setChecked(false);
}

// --- Find and clipboard -------------------------------------------------------------

void TForm3::AdvSmoothButton8() {
  platform::RichEdit* editor = ui_.RichEdit1;
  editor->setSelection(0, 0);
  auto* find = ui_.FindDialog1;
  find->setFindText(editor->selectedText());
  find->show();
  ui_.ButtonEDITAR->setChecked(false);
  ui_.Panel8->setVisible(false);
}

void TForm3::FindDialog1Find() {
  platform::RichEdit* editor = ui_.RichEdit1;
  const auto* find = ui_.FindDialog1;
  editor->setKeepSelectionVisible(true);
  const qsizetype from = editor->selStart() + editor->selLength();
  const int options = (find->matchCase() ? platform::FindMatchCase : 0) | (find->wholeWord() ? platform::FindWholeWord : 0);
  const qsizetype at = editor->findText(find->findText(), from, editor->length() - from, options);
  if (at >= 0) editor->setSelection(at, find->findText().size());
  editor->view()->setFocus();
  if (at < 0) {
    showMessage(form3::kEndOfDocument);
    // Back to the very start, so the next search finds a match at position 0 too.
    editor->setSelection(0, 0);
  }
}

bool TForm3::editorHasFocus() const { return ui_.RichEdit1->view()->hasFocus(); }

platform::RichEdit* TForm3::focusedTextSource() const {
  if (editorHasFocus()) return ui_.RichEdit1;
  if (ui_.RichEditProt->view()->hasFocus()) return ui_.RichEditProt;
  return nullptr;
}

void TForm3::popupMenuOpening() {
  // Over the display, which takes no text in, cutting and pasting are offered greyed out.
  const bool overDisplay = ui_.RichEditProt->view()->hasFocus();
  for (QAction* item : {ui_.Cut3, ui_.Paste3}) item->setEnabled(!overDisplay);
}

void TForm3::popupMenuClosed() {
  // The items' shortcuts work through the menu: they must not stay greyed for the editor.
  for (QAction* item : {ui_.Cut3, ui_.Paste3}) item->setEnabled(true);
}

void TForm3::Cut3() {
  if (editorHasFocus()) ui_.RichEdit1->cutToClipboard();
}

// The display's text is copied as plain text, through the rich edit's own
// selection, whatever keeps the display's text.
void TForm3::Copy3() {
  if (platform::RichEdit* source = focusedTextSource()) source->copyToClipboard();
}

void TForm3::SelectAll3() {
  if (platform::RichEdit* source = focusedTextSource()) source->selectAll();
}

void TForm3::Paste3() {
  if (!editorHasFocus()) return;
  platform::RichEdit* editor = ui_.RichEdit1;
  const QString pasted = platform::desktop().clipboardText();
  QString what;
  if (!allOrNothing(std::size_t(pasted.size()), [&] {
        what = pasteSequence(pasted);
        ui_.AdvSmoothLabel7->setVisible(false);
      }))
    return;
  if (!what.isEmpty()) platform::desktop().message(this, QStringLiteral("BeXalo"), what, platform::Buttons::Ok);
  workspace_.SecuenciaTrabajo = editor->ansiText();
  TipoSecuencia();
}

QString TForm3::pasteSequence(const QString& pasted) {
  platform::RichEdit* editor = ui_.RichEdit1;
  // A FASTA record or a GenBank or EMBL entry gives only its first sequence:
  // the letters of a header or an annotation would become bases otherwise.
  const RecordText records = recogniseRecords(platform::toAnsi(pasted));
  if (records.format == RecordFormat::None) {
    editor->replaceSelection(pasted);
    return {};
  }
  const QString sequence = platform::fromAnsi(records.first.sequence);
  const QString what = platform::fromAnsi(recordMessage(records.format, records.records, RecordSource::Paste, spanish() ? "Es" : "En"));
  editor->replaceSelection(sequence);
  return what;
}

}  // namespace bxl::ui
