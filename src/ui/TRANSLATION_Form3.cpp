/*
 * Runs the sequence translation window. The constructor builds the controls and both languages'
 * menus from the form3 design tables, finds them into ui_, and binds each named control to a
 * member command wrapped in allOrNothing. The commands share workspace_, which holds the working
 * sequence, its classification in DatosSecuencia and the three frame strings. Most commands follow
 * one path: check the editor, classify it with TipoSecuencia, translate into local strings and a
 * DisplayLayout, and only then change captions, swap the frames in and show the layout in
 * RichEditProt. allOrNothing catches std::bad_alloc, puts back the sequence codes and reports the
 * shortage. Labelling and printing read the shown display, which shownDisplay_ tracks weakly, and
 * the graph and ORF windows need the frames filled.
 */
#include "ui/TRANSLATION_Form3.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QAbstractButton>
#include <QMenu>
#include <QStyle>

#include "platform/Desktop.h"
#include "platform/Scaling.h"
#include "platform/richtext/FormatRuns.h"
#include "platform/Text8.h"
#include "sequence/Ansi.h"
#include "sequence/ExampleSequence.h"
#include "sequence/Records.h"
#include "sequence/SequenceFile.h"
#include "translation/Display.h"
#include "translation/Pipeline.h"
#include "ui/Controls.h"
#include "ui/DisplayText.h"
#include "ui/FindDialog.h"
#include "ui/Launch.h"
#include "ui/Pictures.h"
#include "ui/ScreenLayout.h"
#include "ui/TRANSLATION_Form3_design.h"

namespace bxl::ui {

// The steps depend on their order: controls exist only after buildWindow, every ui_ pointer is
// valid only after find, and FormCreate runs last, once all commands are bound.
TForm3::TForm3(QWidget* parent) : Form(QStringLiteral("TForm3"), parent) {
  using namespace form3;
  scrollWhenSmaller();
  const auto changing = [this] { framesChanging(); };
  // Ties each workspace_.frames string to the holder control that kFrameHolders names at the same
  // index; all three carry framesChanging as their callback.
  const HeldText frameTexts[] = {{kFrameHolders[0], &workspace_.frames[0], changing},
                                 {kFrameHolders[1], &workspace_.frames[1], changing},
                                 {kFrameHolders[2], &workspace_.frames[2], changing}};
  buildWindow(kWindowDesign, kControls, frameTexts);
  // Both languages' main and popup menus are built once here; switching language later only
  // attaches one or the other.
  buildMainMenu(kMainMenuEnglish);
  buildMainMenu(kMainMenuSpanish);
  buildPopupMenu(kPopupEnglish);
  buildPopupMenu(kPopupSpanish);
  ui_ = Form3Controls::find(*this);
  workspace_.attach({ui_.Label1, ui_.Label17, ui_.LabelIdioma, ui_.Edit6, ui_.RichEdit1});
  attachMenu(ui_.MainMenu1);
  // Both editors start with the English popup; applyLanguage later swaps only RichEdit1's popup,
  // so RichEditProt keeps PopupMenu1.
  ui_.RichEdit1->setPopupMenu(ui_.PopupMenu1);
  ui_.RichEditProt->setPopupMenu(ui_.PopupMenu1);
  // Each hint names its control in Latin-1 and gives its text in UTF-8.
  for (const HintDesign& hint : kHints)
    control<QWidget>(QString::fromLatin1(hint.control))->setToolTip(QString::fromUtf8(hint.hint));
  ui_.BitEspanol->setIcon(spanishFlag());
  ui_.BitEnglish->setIcon(britishFlag());
  for (QAbstractButton* flag : {ui_.BitEspanol, ui_.BitEnglish}) flag->setIconSize(QSize(26, 17));
  ui_.BitOPENFILE->setIcon(style()->standardIcon(QStyle::SP_DialogOpenButton));
  ui_.BitGraphic->setIcon(graphGlyph());
  ui_.BitOpenORF->setIcon(orfGlyph());

  // Maps control names to commands, and one member may appear under several names. BtnClear serves
  // both BtnClear and AdvSmoothButton1, and each clipboard command serves both its own name and
  // one of MenuItem1 to MenuItem4.
  const std::pair<const char*, void (TForm3::*)()> commands[] = {
      {"BtnPANTALLA", &TForm3::BtnPANTALLA},
      {"ButtonIDIOMA", &TForm3::ButtonIDIOMA},
      {"BitEspanol", &TForm3::BitEspanol},
      {"BitEnglish", &TForm3::BitEnglish},
      {"ButtonUpButtons", &TForm3::ButtonUpButtons},
      {"ButtonUpPanelOut", &TForm3::ButtonUpPanelOut},
      {"BtnBorrarPaneles", &TForm3::BtnBorrarPaneles},
      {"TimerProgressBar", &TForm3::TimerProgressBarTimer},
      {"TipoSecuencia", &TForm3::TipoSecuencia},
      {"BtnSequenceEmpty", &TForm3::BtnSequenceEmpty},
      {"BtnClear", &TForm3::BtnClear},
      {"AdvSmoothButton1", &TForm3::BtnClear},
      {"ButtonABRIR", &TForm3::ButtonABRIR},
      {"BtnSeQExample", &TForm3::BtnSeQExample},
      {"ButtonEDITAR", &TForm3::ButtonEDITAR},
      {"BtnSelectedText", &TForm3::BtnSelectedText},
      {"BitOPENFILE", &TForm3::BitOPENFILE},
      {"BtnFuncionTraducir", &TForm3::BtnFuncionTraducir},
      {"Btn1LetterCode", &TForm3::Btn1LetterCode},
      {"Btn3LetterCode", &TForm3::Btn3LetterCode},
      {"ButtonESCRIBIRENRE1", &TForm3::ButtonESCRIBIRENRE1},
      {"Mitochondrial", &TForm3::Mitochondrial},
      {"BtnVertebrate", &TForm3::BtnVertebrate},
      {"BtnMus", &TForm3::BtnMus},
      {"Button11", &TForm3::Button11},
      {"Button12", &TForm3::Button12},
      {"Button13", &TForm3::Button13},
      {"Button5", &TForm3::Button5},
      {"BtnLabelStops", &TForm3::BtnLabelStops},
      {"BtnLabelMet", &TForm3::BtnLabelMet},
      {"AdvSmoothButton2", &TForm3::AdvSmoothButton2},
      {"BtnComplementaria", &TForm3::BtnComplementaria},
      {"BtnReversa", &TForm3::BtnReversa},
      {"BtnRevCom", &TForm3::BtnRevCom},
      {"AdvSmoothButton16", &TForm3::AdvSmoothButton16},
      {"AdvSmoothButton8", &TForm3::AdvSmoothButton8},
      {"Cut3", &TForm3::Cut3},
      {"Copy3", &TForm3::Copy3},
      {"Paste3", &TForm3::Paste3},
      {"SelectAll3", &TForm3::SelectAll3},
      {"MenuItem1", &TForm3::Cut3},
      {"MenuItem2", &TForm3::Copy3},
      {"MenuItem3", &TForm3::Paste3},
      {"MenuItem4", &TForm3::SelectAll3},
      {"BitGraphic", &TForm3::BitGraphic},
      {"BitOpenORF", &TForm3::BitOpenORF},
      {"ButtonGeneticCode", &TForm3::ButtonGeneticCode},
      {"ButtonCERRAR", &TForm3::ButtonCERRAR},
      {"ButtonPRINT", &TForm3::ButtonPRINT},
  };
  // A command that runs out of memory before any of its own steps catches it
  // (copying the editor's text to classify it) has changed nothing yet either.
  // The click turned a toggle button; a command that ran out of memory turns it back.
  for (const auto& [name, method] : commands)
    bindCommand(QString::fromLatin1(name), [this, method, toggle = qobject_cast<SmoothToggleButton*>(control(QString::fromLatin1(name)))] {
      // Read before the command runs, so this is the state the click left the toggle in.
      const bool down = toggle && toggle->isChecked();
      // Reset for every command, since allOrNothing only ever sets it. The flag then tells whether
      // this command, or any allOrNothing nested in it, ran out of memory.
      outOfMemory_ = false;
      // A nested allOrNothing catches the bad_alloc itself and returns false, so this outer call
      // sees no exception; outOfMemory_ is how the toggle handling still learns of it. The
      // editor's length is the size shown in the message.
      allOrNothing(std::size_t(ui_.RichEdit1->length()), [this, method] { (this->*method)(); });
      // Example: the click checked the button, so down is true, and the button is set back to
      // unchecked whatever the command did to it meanwhile.
      if (outOfMemory_ && toggle) toggle->setChecked(!down);
    });

  // Find goes through runGuarded rather than the command wrapper, so it gets no toggle handling
  // and no outOfMemory_ reset.
  ui_.FindDialog1->onFind = [this] { runGuarded([this] { FindDialog1Find(); }); };
  connect(ui_.PopupMenu1, &QMenu::aboutToShow, this, &TForm3::popupMenuOpening);
  connect(ui_.PopupMenu1, &QMenu::aboutToHide, this, &TForm3::popupMenuClosed);

  // FormCreate runs BtnPANTALLA, so the first fit to the screen and the first language pass happen
  // while the window is being built.
  runGuarded([this] { FormCreate(); });
}

// Returns false when the editor has text. Otherwise it shows the empty-sequence message, unchecks
// the given toggle (which may be null) and returns true so the caller stops.
bool TForm3::refuseEmptyEditor(SmoothToggleButton* toggle) {
  if (ui_.RichEdit1->length() > 0) return false;
  BtnSequenceEmpty();
  if (toggle) toggle->setChecked(false);
  return true;
}

// editorRewritten_ is cleared first because TipoSecuencia sets it only when it replaces the whole
// editor text. A true result means the final Tipo is 'N', including after unusable characters were
// filtered out and the text classified again.
bool TForm3::classifyEditor() {
  workspace_.SecuenciaTrabajo = ui_.RichEdit1->ansiText();
  editorRewritten_ = false;
  TipoSecuencia();
  return workspace_.DatosSecuencia.Tipo == 'N';
}

// Runs step and reports whether it finished. Only std::bad_alloc is caught, so any other exception
// still leaves through the caller. bases is used only as the number put into the memory message.
bool TForm3::allOrNothing(std::size_t bases, const std::function<void()>& step) {
  // The workspace's codes (type, case, strand...) go back as well: a later
  // command reads them, and the step may have set them on its way.
  ClaseSecuencia& description = workspace_.DatosSecuencia;
  // Only the eight codes are copied; the last member is left empty, and Texto is carried over on
  // its own in the catch.
  const ClaseSecuencia codes{description.Tipo,   description.Caso,  description.Reversa,  description.Complemento,
                             description.Barra,  description.Punto, description.Hebra,    description.Longitud, {}};
  try {
    step();
    return true;
  } catch (const std::bad_alloc&) {
    outOfMemory_ = true;
    // Texto is moved out and back instead of copied, so restoring the codes needs no new
    // allocation while memory is short; it keeps whatever the step left in it.
    std::string cleaned = std::move(description.Texto);
    description = codes;
    description.Texto = std::move(cleaned);
    showMessage(form3::kNotEnoughMemory, platform::Buttons::Ok, {QString::number(bases)});
    return false;
  }
}

// While a display is shown, the size reported is its layout's nucleotide count; once shownDisplay_
// has expired, the editor's length is used instead.
std::size_t TForm3::displayedBases() const {
  if (const std::shared_ptr<DisplayText> shown = shownDisplay_.lock()) return shown->layout().nucleotides().size();
  return std::size_t(ui_.RichEdit1->length());
}

void TForm3::showDisplay(DisplayLayout layout) {
  // Both counts are read now, before layout is moved into the DisplayText.
  const std::size_t blocks = layout.blocks();
  displayLinesPerBlock_ = layout.linesPerBlock();
  auto text = std::make_shared<DisplayText>(std::move(layout));
  // setLines takes the shared pointer; the form keeps only a weak one, so it never keeps a
  // replaced display alive.
  shownDisplay_ = text;
  platform::RichEdit* display = ui_.RichEditProt;
  display->setLines(std::move(text));
  ProgressBar* progress = ui_.ProgressBar1;
  // Adds 10 per block and stops at 100: from 30, a 5-block layout gives 80 and a 10-block one
  // gives 100.
  progress->setValue(int(std::min<std::size_t>(100, std::size_t(progress->value()) + 10 * blocks)));
  display->setSelection(0, 0);
  ui_.Label2->setVisible(true);
}

void TForm3::releaseDisplay() { ui_.RichEditProt->setText(QString()); }

// Before the frame strings change, a display that is still alive is told keepOwnFrames. Dropping
// the weak reference then makes displayedBases fall back to the editor length.
void TForm3::framesChanging() {
  if (const std::shared_ptr<DisplayText> shown = shownDisplay_.lock()) shown->layout().keepOwnFrames();
  shownDisplay_.reset();
}

// Puts the caret back at the start of each of the three frame holders once their text has been
// replaced.
void TForm3::framesReplaced() {
  for (platform::RichEdit* holder : {ui_.RichEdit2, ui_.RichEdit3, ui_.RichEdit4}) holder->setSelection(0, 0);
}

void TForm3::FormCreate() { BtnPANTALLA(); }

// Lays the window out for the current screen. scaleForScreen runs first, so every position below
// is taken from scaled sizes; the legend, the client extent and the language follow.
void TForm3::BtnPANTALLA() {
  const QSize screen = platform::desktop().screenSize();
  const int w = screen.width();
  scaleForScreen(*this, screen);
  for (QWidget* button : {ui_.ButtonCERRAR, ui_.ButtonPRINT, ui_.ButtonGeneticCode, ui_.ButtonEDITAR})
    button->move(w - button->width() - 10, button->y());
  QWidget* close = ui_.ButtonCERRAR;
  QWidget* column = ui_.Panel20;
  // The column takes the close button's width before its x is computed from that width.
  column->resize(close->width(), column->height());
  // Puts the example button's right edge against the close button's left edge.
  ui_.BtnSeQExample->move(close->x() - ui_.BtnSeQExample->width(), ui_.BtnSeQExample->y());
  column->setGeometry(w - column->width() - 10, column->y(), column->width(), screen.height());
  ui_.Panel2->move(close->x(), ui_.Panel2->y());
  ui_.Cabecera->resize(w, ui_.Cabecera->height());
  ui_.Panel2->setVisible(false);
  ui_.Label2->setVisible(false);
  ui_.Panel8->move(ui_.ButtonEDITAR->x() - ui_.Panel8->width(), ui_.Panel8->y());
  ui_.Bevel1->resize(w, ui_.Bevel1->height());
  placeLegend();
  // Runs after every move above, since laidOutSize measures the controls where they now stand.
  setClientExtent(laidOutSize());
  // LabelIdioma is set to En before ButtonIDIOMA, which then applies whatever
  // workspace_.language() reports.
  ui_.LabelIdioma->setText(QStringLiteral("En"));
  ButtonIDIOMA();
}

void TForm3::placeLegend() {
  // Under the display, at its left edge: the design leaves the display short
  // enough for the legend to fit below it, so the legend covers no line.
  const QRect display = ui_.RichEditProt->view()->geometry();
  ui_.Label2->adjustSize();
  // QRect::bottom() is the last row inside the display, so the extra 1 starts the gap just below
  // it.
  ui_.Label2->move(display.left(), display.bottom() + 1 + form3::kLegendGap);
}

QSize TForm3::laidOutSize() const {
  // The right-hand column is as tall as the screen, so what counts there is
  // its lowest button; the panel of internal commands is never shown.
  QRect extent;
  // Only the client's direct children are measured, so controls inside a panel count through that
  // panel; isControl skips other widgets.
  for (QWidget* control : client()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (!platform::isControl(control) || control == ui_.Panel9) continue;
    // childrenRect is in Panel20's own coordinates and is shifted by the panel's position into
    // client coordinates: a button at 4,16 in a column at 1028,90 counts as 1032,106.
    extent |= control == ui_.Panel20 ? control->childrenRect().translated(control->pos()) : control->geometry();
  }
  // QRect::right() and bottom() are inclusive, so adding 1 turns them into a width and a height
  // measured from the client's origin.
  return {extent.right() + 1, extent.bottom() + 1};
}

// Any language other than Es or En leaves the captions and menus as they are.
void TForm3::ButtonIDIOMA() {
  const QString language = workspace_.language();
  if (language == QLatin1String("Es"))
    BitEspanol();
  else if (language == QLatin1String("En"))
    BitEnglish();
}

void TForm3::BitEspanol() { applyLanguage(true); }

void TForm3::BitEnglish() { applyLanguage(false); }

// Captions are applied in two parts around the menu switch: first the first two kCaptions entries,
// then the menu and RichEdit1's popup, then the rest. BtnSelectedText's font is set back to 10
// points each time. The label buttons are fitted last, once their captions are in the new
// language.
void TForm3::applyLanguage(bool toSpanish) {
  using namespace form3;
  ui_.LabelIdioma->setText(toSpanish ? QStringLiteral("Es") : QStringLiteral("En"));
  applyCaptions(kCaptions.first(2), toSpanish);
  attachMenu(toSpanish ? ui_.MainMenuEs : ui_.MainMenu1);
  ui_.RichEdit1->setPopupMenu(toSpanish ? ui_.PopupMenuEs : ui_.PopupMenu1);
  applyCaptions(kCaptions.subspan(2), toSpanish);
  QFont selectedFont = ui_.BtnSelectedText->font();
  selectedFont.setPointSize(10);
  ui_.BtnSelectedText->setFont(selectedFont);
  fitLabelCaptions();
}

void TForm3::fitLabelCaptions() {
  // On the smallest screens a caption may be wider than its coloured button;
  // its letters then stand a little closer, at the same size, so it stays whole.
  constexpr int kBorder = 1;  // the style sheet's border of plain buttons; they have no side padding
  for (Button* button : {ui_.BtnLabelStops, ui_.BtnLabelMet}) {
    QFont font = button->font();
    // The spacing is reset to normal first, so the width is measured unsqueezed and repeated calls
    // never compound.
    font.setLetterSpacing(QFont::PercentageSpacing, 100);
    const int room = button->width() - 2 * kBorder;
    const int needed = QFontMetrics(font).horizontalAdvance(button->text());
    // Example: 118 pixels of room with 140 needed gives 84.3 percent; 200 needed would give 59,
    // which is held at 75, so the caption may still overflow.
    if (needed > room) font.setLetterSpacing(QFont::PercentageSpacing, std::max(75.0, 100.0 * room / needed));
    button->setFont(font);
  }
}

// Used when a file is loaded. It hides the open panel and the result title, empties the display
// and the frame holders, and unchecks every toggle button in the window.
void TForm3::ButtonUpButtons() {
  ui_.Panel1->setVisible(false);
  ui_.AdvSmoothLabel7->setVisible(false);
  for (platform::RichEdit* edit : {ui_.RichEditProt, ui_.RichEdit2, ui_.RichEdit3, ui_.RichEdit4}) edit->setText(QString());
  for (SmoothToggleButton* toggle : findChildren<SmoothToggleButton*>()) toggle->setChecked(false);
}

// Commands call this first and then check their own button again, as Btn1LetterCode and
// Mitochondrial do.
void TForm3::ButtonUpPanelOut() {
  for (QWidget* panel : {ui_.Panel1, ui_.Panel2, ui_.Panel5, ui_.Panel8}) panel->setVisible(false);
  for (SmoothToggleButton* toggle :
       {ui_.Btn1LetterCode, ui_.ButtonABRIR, ui_.Btn3LetterCode, ui_.Mitochondrial, ui_.BtnSelectedText, ui_.ButtonEDITAR})
    toggle->setChecked(false);
}

void TForm3::BtnBorrarPaneles() {
  ui_.Panel5->setVisible(false);
  ui_.Panel8->setVisible(false);
}

// Adds 5 per tick and wraps only on exactly 100: from 10, it reaches 100 after 18 ticks and goes
// back to 10.
void TForm3::TimerProgressBarTimer() {
  ProgressBar* bar = ui_.ProgressBar1;
  bar->setVisible(true);
  bar->setValue(bar->value() + 5);
  if (bar->value() == 100) bar->setValue(10);
}

// --- Sequence input and checks ----------------------------------------------

void TForm3::TipoSecuencia() {
  platform::RichEdit* editor = ui_.RichEdit1;
  // Over an empty editor nothing is classified, so DatosSecuencia keeps the previous result.
  if (editor->length() == 0) return;
  // SecuenciaTrabajo must already hold the text to check; callers fill it from the whole editor,
  // from the selection or from a newly opened file.
  workspace_.DatosSecuencia.Clasificar(workspace_.SecuenciaTrabajo);
  switch (workspace_.DatosSecuencia.Tipo) {
    case 'X': {
      markUnusableCharacters();
      // A No leaves the editor as it is, with the unusable characters still shown in red.
      if (showMessage(form3::kOtherCharacters, platform::Buttons::YesNo) != platform::Answer::Yes) {
        showMessage(form3::kCannotUse);
        break;
      }
      // The filtered copy is classified again, so Tipo reflects the cleaned text while
      // SecuenciaTrabajo keeps the unfiltered one.
      std::string filtered = workspace_.DatosSecuencia.FiltrarNucleotidos(workspace_.SecuenciaTrabajo);
      workspace_.DatosSecuencia.Clasificar(filtered);
      if (classifyingSelection_) {
        // Only the selected stretch is cleaned; the rest of the sequence stays.
        const qsizetype start = editor->selStart();
        editor->replaceSelection(platform::fromAnsi(filtered));
        // The cleaned stretch is selected again: a selection starting at 20 that filters down to 9
        // characters becomes 20 to 29.
        editor->setSelection(start, qsizetype(filtered.size()));
      } else {
        editor->setAnsiText(std::move(filtered));
        // Tells classifiedText to read the editor again, since SecuenciaTrabajo still holds the
        // text from before filtering.
        editorRewritten_ = true;
      }
      break;
    }
    // Types 'A' and 'B' are refused with the protein message; the default case, including 'N',
    // shows nothing.
    case 'A':
    case 'B':
      showMessage(form3::kProteinDetected);
      showMessage(form3::kCannotUse);
      break;
    default:
      break;
  }
}

void TForm3::markUnusableCharacters() {
  platform::RichEdit* editor = ui_.RichEdit1;
  // One byte per editor position (line ends as one "\n", each half of a
  // surrogate pair on its own), so text positions are editor positions.
  std::string bytes = editor->ansiPlainText();
  if (qsizetype(bytes.size()) != editor->length()) {
    // A surrogate pair became one byte: the positions are counted again.
    const QString text = editor->plainText();
    // Each surrogate half keeps the kUnmappable filler, so there is still one byte per UTF-16
    // unit.
    bytes.assign(std::size_t(text.size()), kUnmappable);
    for (qsizetype i = 0; i < text.size(); ++i)
      if (!text[i].isSurrogate()) bytes[std::size_t(i)] = unicodeToAnsi(text[i].unicode());
  }
  std::vector<platform::FormatRun> marks;
  // Each unusable position becomes a one-character run with its current format turned red; the
  // runs are applied together afterwards.
  for (std::size_t position : unusablePositions(bytes)) {
    platform::CharFormat format = editor->formatAt(qsizetype(position));
    format.color = QColor(255, 0, 0);
    platform::appendFormatRun(marks, {qsizetype(position), 1, format});
  }
  editor->applyFormats(marks);
}

void TForm3::BtnSequenceEmpty() { showMessage(form3::kSequenceEmpty); }

void TForm3::BtnClear() {
  // An empty editor clears nothing and asks nothing.
  if (ui_.RichEdit1->length() == 0 || !agreesToClear()) return;
  clearWorkspace();
}

bool TForm3::agreesToClear() {
  if (showMessage(form3::kWillBeCleared, platform::Buttons::YesNo) == platform::Answer::Yes) return true;
  ui_.RichEdit1->view()->setFocus();
  return false;
}

void TForm3::clearWorkspace() {
  clearResults();
  ui_.RichEdit1->setText(QString());
}

// Empties every result but leaves the result title's visibility alone, with an empty caption; the
// editing panel is hidden.
void TForm3::clearResults() {
  ui_.ListBox1->blankAll();
  for (SmoothToggleButton* toggle : findChildren<SmoothToggleButton*>()) toggle->setChecked(false);
  for (platform::RichEdit* edit : {ui_.RichEditProt, ui_.RichEdit2, ui_.RichEdit3, ui_.RichEdit4}) edit->setText(QString());
  setCaptionOf(ui_.AdvSmoothLabel7, QString());
  ui_.Panel8->setVisible(false);
}

void TForm3::ButtonABRIR() {
  // Panel1 follows the button's checked state, which the click has already changed.
  if (!ui_.ButtonABRIR->isChecked()) {
    ui_.Panel1->setVisible(false);
    return;
  }
  ui_.Panel1->setVisible(true);
  for (SmoothToggleButton* toggle : {ui_.Btn1LetterCode, ui_.Btn3LetterCode, ui_.BtnSelectedText}) toggle->setChecked(false);
}

void TForm3::BtnSeQExample() {
  ui_.RichEdit1->setText(platform::fromAnsi(exampleSequence()));
  ui_.ButtonABRIR->setChecked(false);
  ui_.Panel1->setVisible(false);
}

void TForm3::ButtonEDITAR() {
  if (ui_.RichEdit1->length() == 0) {
    showMessage(form3::kLoadOneSequence);
    return;
  }
  // The panel's own visibility decides, not the button's state; isVisibleTo(client()) gives the
  // same answer even while the window itself is hidden.
  if (ui_.Panel8->isVisibleTo(client())) {
    ui_.ButtonEDITAR->setChecked(false);
    ui_.Panel8->setVisible(false);
    return;
  }
  ui_.ButtonEDITAR->setChecked(true);
  ui_.Panel8->setVisible(true);
  ui_.Mitochondrial->setChecked(false);
  ui_.Panel5->setVisible(false);
}

void TForm3::BtnSelectedText() {
  if (refuseEmptyEditor(ui_.BtnSelectedText)) return;
  platform::RichEdit* editor = ui_.RichEdit1;
  if (editor->selLength() == 0) {
    showMessage(form3::kSelectNucleotides);
    ui_.BtnSelectedText->setChecked(false);
    return;
  }
  workspace_.SecuenciaTrabajo = platform::toAnsi(editor->selectedText());
  // The flag makes TipoSecuencia filter only the selected stretch. It is cleared right after, so
  // later checks rewrite the whole editor.
  classifyingSelection_ = true;
  TipoSecuencia();
  classifyingSelection_ = false;
  const auto panelsOut = [this] {
    ButtonUpPanelOut();
    ui_.BtnSelectedText->setChecked(true);
  };
  // Even when the selection is not nucleotides, the panels close and the button stays checked,
  // with no translation.
  if (workspace_.DatosSecuencia.Tipo != 'N') return panelsOut();
  const bool translated = allOrNothing(std::size_t(editor->selLength()), [&] {
    // The selection is read again because TipoSecuencia may have replaced it with its cleaned text
    // and selected that.
    translateAndShow(platform::toAnsi(editor->selectedText()), TranslationCode::Standard, LetterMode::One, [&] {
      panelsOut();
      setCaptionOf(ui_.Label17, QStringLiteral("All"));
      ui_.RichEditProt->view()->setVisible(true);
      showResultTitle(QStringLiteral("Selected sequence"));
      setCaptionOf(ui_.Label1, QStringLiteral("1Code"));
    });
  });
  if (!translated) return;
  ui_.ProgressBar1->setValue(100);
  BtnBorrarPaneles();
  ui_.ProgressBar1->setVisible(false);
}

namespace {

// Holds a refusal's message and the arguments that follow the path; BitOPENFILE puts the path
// first.
struct FileRefusal {
  const MessageDesign* message;
  QStringList arguments;  // after the file's path
};

// Why an opened file is not loaded, or nothing when it is. Every refusal
// comes before the clearing question, so the editor keeps its text.
std::optional<FileRefusal> refusalOf(const OpenedSequenceFile& opened, const QString& problem) {
  using Failure = OpenedSequenceFile::Failure;
  // A decimal megabyte. The amount needed is rounded up and the amount available rounded down:
  // 2,500,001 bytes needed and 1,999,999 available show as 3 and 1.
  constexpr std::uint64_t kMegabyte = 1'000'000;
  switch (opened.failure) {
    case Failure::None: break;
    case Failure::NotRegularFile: return FileRefusal{&form3::kNotRegularFile, {}};
    case Failure::Unreadable: return FileRefusal{&form3::kCannotReadFile, {QString::fromLocal8Bit(opened.reason)}};
    case Failure::ReadError: return FileRefusal{&form3::kReadError, {QString::fromLocal8Bit(opened.reason)}};
    case Failure::TooLarge:
      return FileRefusal{&form3::kFileNeedsMoreMemory, {QString::number((opened.needed + kMegabyte - 1) / kMegabyte),
                                                        QString::number(opened.available / kMegabyte)}};
    case Failure::TooLong:
      return FileRefusal{&form3::kFileSequenceTooLong, {QString::number(opened.needed), QString::number(opened.available)}};
  }
  const SequenceFile& document = opened.document;
  // A file without a sequence is reported as such only when it has one record at most; with more
  // records it falls through to the kind check.
  if (document.problem == SequenceFile::Problem::NoSequence && document.records <= 1)
    return FileRefusal{&form3::kNoSequenceInFile, {}};
  // Refused by the reader, or a protein document.
  if (document.kind != SequenceFile::Kind::Sequence) return FileRefusal{&form3::kFileProblem, {problem}};
  return std::nullopt;
}

}  // namespace

void TForm3::BitOPENFILE() {
  // A cancelled dialog returns no path, and the command ends.
  const auto path = platform::desktop().openFile(this, QString::fromLatin1(form3::kFileFilter), QStringLiteral("BXL"));
  if (!path) return;
  // Read and check the whole file, and make everything the window will show
  // of it, before anything the user has is touched.
  OpenedSequenceFile opened;
  QString problem;
  std::shared_ptr<const std::string> text;
  std::vector<platform::FormatRun> formats;
  std::string working;
  // The file's size on disk is used only as the figure put into a memory message.
  const bool read = allOrNothing(std::size_t(QFileInfo(*path).size()), [&] {
    opened = openSequenceFile(path->toStdString());
    problem = platform::fromAnsi(sequenceFileMessage(opened.document, spanish() ? "Es" : "En"));
    // A refused file stops the work early; refusalOf is asked again below, outside the guarded
    // step, so the message can be shown.
    if (refusalOf(opened, problem)) return;
    SequenceFile& document = opened.document;
    // The list's lines that make up the sequence and the editor's text are one copy.
    text = std::make_shared<const std::string>(std::move(document.text));
    document.lines.share(text);
    formats = platform::formatRunsOf(document.runs);
    // The working sequence is the editor's text as the editor hands it out.
    if (document.problem != SequenceFile::Problem::BadRecord) working = platform::withCrLf(*text);
  });
  if (!read) return;
  SequenceFile& document = opened.document;
  if (const auto refusal = refusalOf(opened, problem)) {
    showMessage(*refusal->message, platform::Buttons::Ok, QStringList{*path} + refusal->arguments);
    return;
  }
  // The sequence in the editor is replaced only when the user agrees; a No
  // keeps the window exactly as it was. Over an empty editor there is nothing
  // to clear, so the editing panel and the result title stay as they are.
  platform::RichEdit* editor = ui_.RichEdit1;
  // Whether the editor had text decides both the clearing question and the clearing of results
  // below.
  const bool clearing = editor->length() > 0;
  if (clearing && !agreesToClear()) return;

  // The editor's new text comes first: the one write that needs memory, made
  // whole or not at all.
  if (!allOrNothing(text->size(), [&] { editor->setAnsiText(text, formats); })) return;
  ui_.Panel1->setVisible(false);
  // Any load runs ButtonUpButtons, which empties the display and the frame holders and unchecks
  // every toggle. The list, the title caption and the editing panel are cleared only when the
  // editor had text.
  ButtonUpButtons();
  ui_.Label2->setVisible(false);
  if (clearing) clearResults();
  ui_.Edit6->setText(*path);
  ui_.Edit6->setVisible(true);
  ui_.ListBox1->setLines(std::move(document.lines));
  // Only a screen exactly 800 pixels wide narrows the editor to 500 pixels.
  if (platform::desktop().screenSize().width() == 800) {
    QWidget* view = editor->view();
    view->resize(500, view->height());
  }
  // A bad formatting record or a record file of several records: say what
  // happened to the file.
  if (document.problem == SequenceFile::Problem::BadRecord)
    showMessage(form3::kFileProblem, platform::Buttons::Ok, {*path, problem});
  else if (!problem.isEmpty())
    platform::desktop().message(this, QStringLiteral("BeXalo"), problem, platform::Buttons::Ok);
  // After a bad record the text is left as loaded, unclassified, as the
  // reading stopped there; otherwise it is checked like any new sequence.
  if (document.problem != SequenceFile::Problem::BadRecord) {
    // working was made by platform::withCrLf from the same text. TipoSecuencia may rewrite the
    // whole editor here, since no selection is being classified.
    workspace_.SecuenciaTrabajo = std::move(working);
    TipoSecuencia();
  }
  editor->setSelection(0, 0);
  // What the user types next is black, whatever colour the document starts with.
  platform::CharFormat typing = editor->formatAt(0);
  typing.color = QColor(Qt::black);
  editor->setSelectionFormat(typing);
  ui_.ButtonABRIR->setChecked(false);
}

// --- Translation --------------------------------------------------------------

void TForm3::showResultTitle(const QString& title) {
  setCaptionOf(ui_.AdvSmoothLabel7, title);
  ui_.AdvSmoothLabel7->setVisible(true);
}

void TForm3::caretToStartOfResults() {
  for (platform::RichEdit* edit : {ui_.RichEditProt, ui_.RichEdit2, ui_.RichEdit3, ui_.RichEdit4}) edit->setSelection(0, 0);
}

// framesChanging runs before translateWorkingSequence, which is handed the workspace and its
// frames, so a shown display keeps its own frames first.
void TForm3::BtnFuncionTraducir() {
  framesChanging();
  translateWorkingSequence(workspace_);
  framesReplaced();
}

void TForm3::translateAndShow(std::string_view text, TranslationCode code, LetterMode letters,
                              const std::function<void()>& captions) {
  FrameStrings frames;
  DisplayLayout display = translateToLayout(workspace_, text, code, letters, frames);
  // The whole result is there: only now does the window change.
  captions();
  releaseDisplay();
  // std::string::swap does not allocate, so moving the new frames in cannot fail; the old strings
  // end up in frames and are freed on return.
  for (std::size_t i = 0; i < frames.size(); ++i) workspace_.frames[i].swap(frames[i]);
  // The layout was built with the local strings, which now hold the old frames after the swap, so
  // it is given the workspace's strings instead.
  display.framesMovedTo(workspace_.frames);
  framesReplaced();
  showAllFrames(std::move(display));
}

std::string_view TForm3::classifiedText(std::string& copy) {
  // The returned view points into SecuenciaTrabajo, or into copy when TipoSecuencia rewrote the
  // editor, so copy must outlive every use of the view.
  if (!editorRewritten_) return workspace_.SecuenciaTrabajo;
  copy = ui_.RichEdit1->ansiText();
  return copy;
}

bool TForm3::translateClassified(TranslationCode code, LetterMode letters, const std::function<void()>& captions) {
  return allOrNothing(std::size_t(ui_.RichEdit1->length()), [&] {
    // copy lives inside the step itself, so the view stays valid through translateAndShow.
    std::string copy;
    translateAndShow(classifiedText(copy), code, letters, captions);
  });
}

void TForm3::Btn1LetterCode() {
  if (refuseEmptyEditor(ui_.Btn1LetterCode)) return;
  // There are three outcomes. A sequence that is not nucleotides skips translation and only resets
  // the carets. A translation that ran out of memory returns at once. A full translation also
  // resets the carets.
  if (classifyEditor() && !translateClassified(TranslationCode::Standard, LetterMode::One, [this] {
        ui_.RichEditProt->view()->setVisible(true);
        setCaptionOf(ui_.Label17, QStringLiteral("All"));
        ButtonUpPanelOut();
        ui_.Btn1LetterCode->setChecked(true);
        setCaptionOf(ui_.Label1, QStringLiteral("1Code"));
        showResultTitle(QStringLiteral("1 letter code"));
      }))
    return;
  caretToStartOfResults();
}

void TForm3::Btn3LetterCode() {
  // An empty editor only hides the progress bar; a non-nucleotide sequence does the same, and so
  // does a full translation.
  if (!refuseEmptyEditor(ui_.Btn3LetterCode)) {
    if (classifyEditor() && !translateClassified(TranslationCode::Standard, LetterMode::Three, [this] {
          setCaptionOf(ui_.Label17, QStringLiteral("All"));
          ui_.RichEditProt->view()->setVisible(true);
          showResultTitle(QStringLiteral("3 letters code"));
          setCaptionOf(ui_.Label1, QStringLiteral("3Code"));
          ButtonUpPanelOut();
          ui_.Btn3LetterCode->setChecked(true);
        }))
      return;
  }
  ui_.ProgressBar1->setVisible(false);
}

void TForm3::ButtonESCRIBIRENRE1() {
  allOrNothing(std::size_t(ui_.RichEdit1->length()), [this] {
    // The layout is built from the current frames before the old display is released.
    DisplayLayout layout = allFramesLayout(workspace_);
    releaseDisplay();
    showAllFrames(std::move(layout));
  });
}

void TForm3::showAllFrames(DisplayLayout layout) {
  BtnBorrarPaneles();
  ui_.Panel2->setVisible(true);
  showDisplay(std::move(layout));
}

// Only opens the mitochondrial panel, and only for nucleotide sequences; BtnVertebrate and BtnMus
// do the translating.
void TForm3::Mitochondrial() {
  if (refuseEmptyEditor(ui_.Mitochondrial)) return;
  if (!classifyEditor()) {
    ui_.Mitochondrial->setChecked(false);
    return;
  }
  ButtonUpPanelOut();
  ui_.Mitochondrial->setChecked(true);
  ui_.Panel5->setVisible(true);
}

struct TForm3::MitochondrialCommand {
  TranslationCode code;
  const char* title;
  bool showsProgress;  // the mouse code runs the progress timer
};

void TForm3::BtnVertebrate() {
  translateMitochondrial({TranslationCode::VertebrateMitochondrial, "Mitochondria. Vertebrate. 1 letter code", false});
}

void TForm3::BtnMus() {
  translateMitochondrial({TranslationCode::MouseMitochondrial, "Mitochondria. Mus.  1 letter code", true});
}

void TForm3::translateMitochondrial(const MitochondrialCommand& command) {
  // The progress timer runs while the translation works; nothing else runs
  // meanwhile, so it shows only the steps it was set to.
  const bool translated = allOrNothing(std::size_t(ui_.RichEdit1->length()), [&] {
    // Reads the editor's text directly rather than through classifiedText, so no earlier
    // classification is needed.
    translateAndShow(ui_.RichEdit1->ansiText(), command.code, LetterMode::One, [&] {
      setCaptionOf(ui_.Label17, QStringLiteral("All"));
      ui_.RichEditProt->view()->setVisible(true);
      showResultTitle(QString::fromLatin1(command.title));
      if (command.showsProgress) ui_.ProgressBar1->setValue(10);
      setCaptionOf(ui_.Label1, QStringLiteral("1Code"));
    });
  });
  if (!translated) return;
  ui_.ProgressBar1->setVisible(false);
  caretToStartOfResults();
}

// --- Display -------------------------------------------------------------------

// The three one-frame displays: the frame holder read and the numbering rule
// follow from the frame.
void TForm3::showOneFrame(int frame) {
  // Indexed by frame, so only 0 to 2 are valid; the editor's text is filtered again here rather
  // than taken from SecuenciaTrabajo.
  static constexpr DisplayKind kKinds[] = {DisplayKind::Frame1Only, DisplayKind::Frame2Only, DisplayKind::Frame3Only};
  allOrNothing(std::size_t(ui_.RichEdit1->length()), [&] {
    DisplayLayout layout(kKinds[frame], workspace_.DatosSecuencia.FiltrarNucleotidos(ui_.RichEdit1->ansiText()),
                         workspace_.frames);
    BtnBorrarPaneles();
    ui_.Panel2->setVisible(true);
    releaseDisplay();
    showDisplay(std::move(layout));
  });
}

void TForm3::Button11() { showOneFrame(0); }
void TForm3::Button12() { showOneFrame(1); }
void TForm3::Button13() { showOneFrame(2); }

void TForm3::Button5() {
  setCaptionOf(ui_.Label17, QStringLiteral("All"));
  ButtonESCRIBIRENRE1();
}

// --- Codon labelling ------------------------------------------------------------

namespace {
const QColor kStopColor(255, 0, 0);
const QColor kMethionineColor(0, 128, 0);
}  // namespace

// Maps the workspace's letter code to a search: 1Code looks for M and 3Code for Met; any other
// code gives nothing.
std::optional<QString> TForm3::methioninePattern() const {
  const QString mode = workspace_.letterCode();
  if (mode == QLatin1String("1Code")) return QStringLiteral("M");
  if (mode == QLatin1String("3Code")) return QStringLiteral("Met");
  // Before the first translation there is no code to look for methionines in.
  return std::nullopt;
}

void TForm3::clearMarks() {
  ui_.RichEditProt->restyleAll([](platform::CharFormat& format) {
    format.color = QColor(Qt::black);
    format.bold = format.underline = false;
  });
}

std::optional<TForm3::Marked> TForm3::labelDisplay(bool stops, bool methionines) {
  platform::RichEdit* display = ui_.RichEditProt;
  Marked marked;
  const auto pattern = methioninePattern();
  // The marks of a command come or go together: the old ones stay when memory runs out.
  const bool done = allOrNothing(displayedBases(), [&] {
    display->changeFormats([&] {
      // Old marks are cleared inside the same change, so each command replaces earlier marks
      // rather than adding to them.
      clearMarks();
      if (stops) marked.stops = platform::markMatches(*display, QStringLiteral("*"), kStopColor);
      // When no translation has set a letter code, methionines are not searched, and their count
      // is left as it was.
      if (methionines && pattern) marked.methionines = platform::markMatches(*display, *pattern, kMethionineColor);
    });
  });
  if (!done) return std::nullopt;
  // The caret goes to the start only when something was searched for.
  if (stops || (methionines && pattern)) display->setSelection(0, 0);
  return marked;
}

void TForm3::BtnLabelStops() {
  if (ui_.RichEditProt->length() == 0) return;
  const auto marked = labelDisplay(true, false);
  // No message after a memory failure, since marked is then empty.
  if (marked && marked->stops == 0) showMessage(form3::kNoStopFound);
}

void TForm3::BtnLabelMet() {
  if (ui_.RichEditProt->length() == 0) return;
  const auto marked = labelDisplay(false, true);
  if (marked && marked->methionines == 0) showMessage(form3::kNoMethionineFound);
}

void TForm3::AdvSmoothButton2() {
  if (ui_.RichEditProt->length() == 0) return;
  // Marks both stops and methionines, without the not-found messages.
  labelDisplay(true, true);
}

// --- Windows and printing -------------------------------------------------------------

void TForm3::BitGraphic() {
  if (refuseEmptyEditor(nullptr)) return;
  const FrameStrings& frames = workspace_.frames;
  // The graph needs at least one translated frame, while the ORF window below needs all three.
  if (std::all_of(frames.begin(), frames.end(), [](const std::string& frame) { return frame.empty(); }))
    return void(showMessage(form3::kTranslateFirstForGraph));
  openGraphWindow(workspace_);
}

void TForm3::BitOpenORF() {
  if (refuseEmptyEditor(nullptr)) return;
  const FrameStrings& frames = workspace_.frames;
  if (std::any_of(frames.begin(), frames.end(), [](const std::string& frame) { return frame.empty(); }))
    return void(showMessage(form3::kTranslateFirstForOrf));
  openOrfWindow(workspace_);
}

void TForm3::ButtonGeneticCode() { openGeneticCodeWindow(workspace_); }

void TForm3::ButtonCERRAR() { close(); }

void TForm3::ButtonPRINT() {
  // The missing-printer message does not end the command; the print dialog is still offered.
  if (!platform::desktop().printerInstalled()) showMessage(form3::kNoPrinter);
  const platform::PrintDialogSetup setup{form3::kPrintFirstPage, form3::kPrintLastPage, true, true};
  if (!platform::desktop().printDialog(this, setup)) return;
  platform::RichEdit* display = ui_.RichEditProt;
  platform::RichEdit* buffer = ui_.RPrint;
  // An empty display empties the print buffer and prints nothing.
  if (display->length() == 0) return buffer->setText(QString());
  const auto inLanguage = [this](const form3::TextInBothLanguages& text) {
    return QString::fromUtf8(spanish() ? text.spanish : text.english);
  };
  platform::TextPrintout printout{QStringLiteral("Translation"), platform::Orientation::Landscape, {},
                                  buffer->textFont(), {}, inLanguage(form3::kPrintingPage), inLanguage(form3::kPrintCancel)};
  int pages = 0;
  // The printout and its buffer are made whole before the buffer is written.
  const bool made = allOrNothing(displayedBases(), [&] {
    const QString indent(8, QLatin1Char(' '));
    QStringList& lines = printout.lines;
    lines = {indent + QStringLiteral("BeXalo-Translation"), QStringLiteral(" "), indent + ui_.Edit6->text(),
             QStringLiteral(" ")};
    // The header stays on one page, and so does every block of the display.
    std::vector<qsizetype>& blocks = printout.blocks;
    // The first block is the four header lines, and each display block follows. For example, 30
    // display lines at 6 per block give blocks of 4, 6, 6, 6, 6 and 6. Lines past the last whole
    // block get no entry.
    blocks = {lines.size()};
    for (const QString& line : display->lines()) lines << indent + line;
    if (displayLinesPerBlock_ > 0)
      blocks.insert(blocks.end(), (lines.size() - blocks[0]) / qsizetype(displayLinesPerBlock_), qsizetype(displayLinesPerBlock_));
    std::string text = platform::toAnsi(lines.join(QLatin1Char('\n')));
    // The page count is taken from the finished printout before the buffer is written, all inside
    // the guarded step.
    pages = platform::desktop().pageCount(printout);
    buffer->setAnsiText(std::move(text));
  });
  if (!made) return;
  ui_.ButtonPRINT->setChecked(false);
  // Long printouts ask first; a No leaves the buffer filled and the print button unchecked.
  if (pages > form3::kAskAbovePages &&
      showMessage(form3::kLongPrintout, platform::Buttons::YesNo, {QString::number(pages)}) != platform::Answer::Yes)
    return;
  platform::desktop().printText(printout);
}

// The open-window list is copied before the loop, so the loop walks a fixed list while windows
// close.
void TForm3::closeEvent(QCloseEvent* event) {
  Form::closeEvent(event);
  // The main window takes every other window with it.
  for (Form* other : std::vector<Form*>(openWindows()))
    if (other != this) other->close();
}

}  // namespace bxl::ui
