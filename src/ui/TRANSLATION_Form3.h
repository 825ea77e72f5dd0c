#pragma once
// The main window: the sequence editor, the translation display and the
// workspace every other window reads.
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "translation/DisplayLayout.h"
#include "translation/Pipeline.h"
#include "ui/Form.h"
#include "ui/TRANSLATION_Form3_controls.h"
#include "ui/Workspace.h"

namespace bxl::ui {

class DisplayText;

class TForm3 : public Form {
  Q_OBJECT
 public:
  explicit TForm3(QWidget* parent = nullptr);

  // What the other windows read from this one.
  const WorkspaceView& workspace() const { return workspace_; }

  // Commands, each named after the button that runs it.
  void FormCreate();
  void BtnPANTALLA();
  void ButtonIDIOMA();
  void BitEspanol();
  void BitEnglish();
  void ButtonUpButtons();
  void ButtonUpPanelOut();
  void BtnBorrarPaneles();
  void TimerProgressBarTimer();

  // Sequence input and checks.
  void TipoSecuencia();
  void BtnSequenceEmpty();
  void BtnClear();
  void ButtonABRIR();
  void BtnSeQExample();
  void ButtonEDITAR();
  void BtnSelectedText();
  void BitOPENFILE();

  // Translation.
  void BtnFuncionTraducir();
  void Btn1LetterCode();
  void Btn3LetterCode();
  void ButtonESCRIBIRENRE1();
  void Mitochondrial();
  void BtnVertebrate();
  void BtnMus();

  // Display, labelling, strand operations, find, clipboard, launching, printing.
  void Button11();
  void Button12();
  void Button13();
  void Button5();
  void BtnLabelStops();
  void BtnLabelMet();
  void AdvSmoothButton2();
  void BtnComplementaria();
  void BtnReversa();
  void BtnRevCom();
  void AdvSmoothButton16();
  void AdvSmoothButton8();
  void FindDialog1Find();
  void Cut3();
  void Copy3();
  void Paste3();
  void SelectAll3();
  void BitGraphic();
  void BitOpenORF();
  void ButtonGeneticCode();
  void ButtonCERRAR();
  void ButtonPRINT();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  struct MitochondrialCommand;
  void translateMitochondrial(const MitochondrialCommand& command);
  void showOneFrame(int frame);
  // What "Label Met" looks for in the display: "M" or "Met" after a translation in that code.
  std::optional<QString> methioninePattern() const;
  void clearMarks();
  struct Marked {
    std::size_t stops = 0;
    std::size_t methionines = 0;
  };
  // Clears the display's marks and marks its stops and (in the code of the last
  // translation) its methionines, as asked; nothing when memory ran out.
  std::optional<Marked> labelDisplay(bool stops, bool methionines);
  void toggleStatus(QLabel* status, const QString& caption);
  // Whether the sequence editor has the keyboard focus: Cut and Paste act only then.
  bool editorHasFocus() const;
  // The rich edit that Copy and Select All act on: the sequence editor or the
  // display, whichever has the keyboard focus; nullptr for neither.
  platform::RichEdit* focusedTextSource() const;
  void popupMenuOpening();
  void popupMenuClosed();
  // Puts pasted text at the editor's caret; of a text in a record format, only
  // its first record's sequence. Returns what to tell the user of what was
  // left out, or nothing.
  QString pasteSequence(const QString& pasted);
  void applyLanguage(bool spanish);
  void fitLabelCaptions();
  // Puts the stop-codon legend just under the display, at its left edge.
  void placeLegend();
  // The size the laid-out controls take: the window scrolls below it.
  QSize laidOutSize() const;
  void showResultTitle(const QString& title);
  void caretToStartOfResults();
  void markUnusableCharacters();
  // With an empty editor: tells the user, releases the toggle (if any) and returns true.
  bool refuseEmptyEditor(SmoothToggleButton* toggle);
  // Classifies the editor's text as the working sequence; true for nucleotides.
  bool classifyEditor();
  // Puts a display on screen, with the progress bar's steps and the legend.
  void showDisplay(DisplayLayout layout);
  // What the display writer shows once it has made the all-frames display.
  void showAllFrames(DisplayLayout layout);
  // Empties the display before a new one is made: the one shown reads the
  // frames, and its nucleotide line need not outlive it.
  void releaseDisplay();
  // Before the frames change under the display shown, it takes copies of them.
  void framesChanging();
  // A command that builds a large result runs it as one step that computes
  // the whole result first and writes the controls last. When memory runs out
  // in it (std::bad_alloc), the window is as before the step, the workspace's
  // sequence codes go back too, and the user is told "Not enough memory for a
  // sequence of N bases". Returns whether the step ran to its end.
  bool allOrNothing(std::size_t bases, const std::function<void()>& step);
  // The bases of the display shown, or of the editor when none is.
  std::size_t displayedBases() const;
  // A translate command's chain on the text and then, once the whole result
  // is there, its captions and its display on screen. Runs inside allOrNothing.
  void translateAndShow(std::string_view text, TranslationCode code, LetterMode letters,
                        const std::function<void()>& captions);
  // The same on the editor's text just classified by classifyEditor, as one
  // all-or-nothing step; false when memory ran out.
  bool translateClassified(TranslationCode code, LetterMode letters, const std::function<void()>& captions);
  // The editor's text just classified by classifyEditor, 8-bit: the working
  // sequence itself, unless the classification rewrote the editor (then a
  // copy of the editor's text, kept in `copy`). A genome is not copied again.
  std::string_view classifiedText(std::string& copy);
  // Asks "The sequence will be cleared"; a No puts the focus back in the editor.
  bool agreesToClear();
  // What "Clear data" clears once the user has agreed.
  void clearWorkspace();
  // The same but the editor's text.
  void clearResults();
  // After the workspace's frames were written directly: their holders'
  // selections go back to the start, as after any new text.
  void framesReplaced();

  // Set while the selection, not the whole editor, is being classified: a
  // deletion of other characters then cleans only the selected stretch.
  // Made before the controls: the frame holders show its frames.
  Workspace workspace_;
  Form3Controls ui_;
  // The display shown, while it is: it reads the workspace's frames.
  std::weak_ptr<DisplayText> shownDisplay_;
  bool classifyingSelection_ = false;
  // Lines of each block of the display on screen: the printout keeps a block on one page.
  std::size_t displayLinesPerBlock_ = 0;
  // Set when the classification replaced the editor's text (by its nucleotides),
  // which the working sequence then no longer is.
  bool editorRewritten_ = false;
  // Set by allOrNothing when memory ran out, for the command that runs it.
  bool outOfMemory_ = false;
};

}  // namespace bxl::ui
