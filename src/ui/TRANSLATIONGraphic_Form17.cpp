/*
 * TForm17 shows a graph of three reading frames: Image1 holds the drawn tracks and RichEdit3 the
 * frame text, both built from one graph::GraphState that lives for the whole run and is shared by
 * every TForm17. The constructor builds the controls, binds the commands and applies Spanish
 * captions when the workspace asks for them. The first non-spontaneous show loads the workspace's
 * frames into the state, fits the controls to the screen and draws. textBox_ keeps the text and
 * layout last written to RichEdit3; label commands and image presses read it, so EscribirRE3 must
 * run before them.
 */
#include "ui/TRANSLATIONGraphic_Form17.h"

#include <QPainter>
#include <QShowEvent>
#include <QStyle>
#include <string>

#include "platform/Desktop.h"
#include "platform/ScriptText.h"
#include "platform/Text8.h"
#include "platform/richtext/FormatRuns.h"
#include "ui/Pictures.h"
#include "ui/ScreenLayout.h"
#include "ui/StateDump.h"
#include "ui/TRANSLATIONGraphic_Form17_design.h"
#include "ui/Workspace.h"

namespace bxl::ui {
namespace {

// Text values are converted from 8-bit text and quoted as script text, and integers are printed in
// decimal; any other value is read as a bool.
QString valueText(const graph::FieldValue& value) {
  if (const auto* text = std::get_if<std::string_view>(&value)) return platform::quoteScriptText(platform::fromAnsi(*text));
  if (const auto* number = std::get_if<std::int64_t>(&value)) return QString::number(*number);
  return std::get<bool>(value) ? QStringLiteral("true") : QStringLiteral("false");
}

// The module state lives for the whole run, from program start; while it
// lives, dump-state graph prints every value of it.
struct GraphModule {
  // Not per window: every TForm17 reads and writes this one state, so values loaded by one window
  // remain after it closes.
  graph::GraphState state;
  // Declared after state, so it is constructed after state and destroyed before it. The callback
  // captures this and reads state only through it.
  StateDumpRegistration registration{QStringLiteral("graph"), [this] {
                                       QStringList lines;
                                       // Gives one line per field, in stateFields order, for
                                       // example graph.<name> = 42 for an integer.
                                       for (const graph::StateField& field : graph::stateFields(state))
                                         lines << QStringLiteral("graph.%1 = %2").arg(QString::fromLatin1(field.name),
                                                                                       valueText(field.value));
                                       return lines;
                                     }};
};
GraphModule theModule;

// QColor's alpha stays at its default, fully opaque.
QColor qColor(const graph::Rgb& c) { return QColor(c.red, c.green, c.blue); }

}  // namespace

graph::GraphState& TForm17::moduleState() { return theModule.state; }

// The order of steps matters: the controls must exist before Form17Controls::find looks them up,
// canvas_ needs Image1's picture, and the language switch runs last so that it finds every
// control.
TForm17::TForm17(const WorkspaceView& workspace, QWidget* parent)
    : Form(QStringLiteral("TForm17"), parent), workspace_(workspace) {
  using namespace form17;
  buildWindow(kWindowDesign, kControls);
  buildMainMenu(kHelpMenu);
  ui_ = Form17Controls::find(*this);
  attachMenu(ui_.MainMenu1);
  // Each control named in kBoldItalic keeps its design face and size and gains bold and italic.
  for (const char* name : kBoldItalic) {
    auto* widget = control<QWidget>(QString::fromLatin1(name));
    QFont font = widget->font();
    font.setBold(true);
    font.setItalic(true);
    widget->setFont(font);
  }
  ui_.ButtonCERRAR->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
  ui_.ButtonPRINT->setIcon(printerGlyph());
  for (QAbstractButton* button : {ui_.ButtonCERRAR, ui_.ButtonPRINT}) button->setIconSize(QSize(28, 28));
  {
    // Centres a 32 by 32 glyph in Image2's picture; for example, a 48 by 48 picture gets it at (8,
    // 8). The braces end the painter, and with it the painting, before the constructor goes on.
    QImage& corner = ui_.Image2->picture();
    QPainter painter(&corner);
    const QRect icon(QPoint((corner.width() - 32) / 2, (corner.height() - 32) / 2), QSize(32, 32));
    painter.drawPixmap(icon, graphGlyph().pixmap(QSize(32, 32)));
  }
  ui_.Panel4->setCursor(Qt::CrossCursor);
  // The canvas draws into Image1's picture itself, so after drawing, a command only needs Image1's
  // update to show the result.
  canvas_ = std::make_unique<GraphCanvas>(ui_.Image1->picture());

  // Each pair ties the control of that name to the member it runs.
  const std::pair<const char*, void (TForm17::*)()> commands[] = {
      {"ButtonIDIOMA", &TForm17::ButtonIDIOMA},
      {"ButtonPANTALLA", &TForm17::ButtonPANTALLA},
      {"BitVIEWGRAPH", &TForm17::BitVIEWGRAPH},
      {"EscribirRE3", &TForm17::EscribirRE3},
      {"BtnRepaint", &TForm17::BtnRepaint},
      {"BtnLabelStops", &TForm17::BtnLabelStops},
      {"BtnLabelMet", &TForm17::BtnLabelMet},
      {"AdvSmoothButton1", &TForm17::AdvSmoothButton1},
      {"AdvSmoothButton2", &TForm17::AdvSmoothButton2},
      {"Mensaje", &TForm17::Mensaje},
      {"ButtonPRINT", &TForm17::ButtonPRINT},
      {"ButtonCERRAR", &TForm17::ButtonCERRAR},
  };
  bindCommands(commands);
  // Button1 to Button3 each draw markers for their own frame. frame is captured by value, so each
  // button keeps its own number.
  for (int frame = 1; frame <= 3; ++frame)
    bindCommand(QStringLiteral("Button%1").arg(frame), [this, frame] { ButtonFrameMarkers(frame); });
  // Presses on Image1 reach Image1MouseDown with picture coordinates, inside runGuarded.
  connect(ui_.Image1, &Picture::pressed, this, [this](QPoint at) { runGuarded([&] { Image1MouseDown(at.x(), at.y()); }); });

  // With the workspace in any language but Spanish, the window keeps its English design.
  runGuarded([this] { ButtonIDIOMA(); });
}

TForm17::~TForm17() = default;

void TForm17::showEvent(QShowEvent* event) {
  Form::showEvent(event);
  // Restoring a minimised window gives a spontaneous show, and such shows skip the load, as do all
  // shows after the first. The frames are therefore read and drawn once per window.
  if (shown_ || event->spontaneous()) return;
  shown_ = true;
  runGuarded([this] {
    ButtonPANTALLA();
    BitVIEWGRAPH();
  });
}

// Reads the workspace's setting again on each call, so a changed setting shows at the next
// drawing.
bool TForm17::showsAllFrames() const { return graph::showsAllFrames(platform::toAnsi(workspace_.graphFrames())); }

void TForm17::ButtonIDIOMA() {
  // Only ever switches to Spanish. LabelIdioma's "Es" is what BitVIEWGRAPH reads to pick the
  // language of the titles.
  if (workspace_.language() != QLatin1String("Es")) return;
  ui_.LabelIdioma->setText(QStringLiteral("Es"));
  applyCaptions(form17::kCaptions, true);
}

void TForm17::ButtonPANTALLA() {
  const std::string letterCode = platform::toAnsi(workspace_.letterCode());
  // The three frame texts and the letter code go into the shared state as 8-bit text before
  // anything is drawn from them.
  graph::loadFrameTexts(moduleState(), {{workspace_.frame(0), workspace_.frame(1), workspace_.frame(2)}, letterCode});

  // The window stays as it was shown, maximised; only its controls follow the screen rule.
  const QSize screen = platform::desktop().screenSize();
  // Saved before scaling so that the window's own place and size can be put back afterwards.
  const QRect shown = geometry();
  const Qt::WindowStates state = windowState();
  scaleForScreen(*this, screen);
  if (state & Qt::WindowMaximized)
    setWindowState(state);
  else
    setGeometry(shown);
  // Right-aligned 10 pixels from the screen's edge by their scaled widths; for example, on a
  // 1920-pixel screen a 120-pixel button goes to x 1790.
  for (QWidget* widget : {static_cast<QWidget*>(ui_.ButtonCERRAR), static_cast<QWidget*>(ui_.ButtonPRINT),
                          static_cast<QWidget*>(ui_.Panel20)})
    widget->move(screen.width() - widget->width() - 10, widget->y());
  // Panel20 becomes a column as tall as the screen.
  ui_.Panel20->resize(ui_.Panel20->width(), screen.height());
  ui_.AdvSmoothLabel2->resize(ui_.Panel20->size());  // it fills the column
  ui_.Cabecera->resize(screen.width(), ui_.Cabecera->height());
}

void TForm17::drawTracks(graph::TitleLanguage titles) {
  // Draws at Image1's current image size, with all frames or one depending on the workspace
  // setting.
  graph::drawTracks(*canvas_, showsAllFrames(), titles, ui_.Image1->image().width(), ui_.Image1->image().height());
  ui_.Image1->update();
}

void TForm17::BitVIEWGRAPH() {
  // Titles follow LabelIdioma, so they are in Spanish only after ButtonIDIOMA has set it to "Es".
  drawTracks(graph::titleLanguageOf(platform::toAnsi(ui_.LabelIdioma->text())));
  EscribirRE3();
  ui_.RichEdit3->setSelection(1, 0);
}

void TForm17::EscribirRE3() {
  textBox_ = {};  // the old text goes before the new one is written
  // The text and layout kept here are what label and Image1MouseDown read, so they match RichEdit3
  // until the next rewrite.
  textBox_ = graph::writeTextBox(moduleState());
  ui_.RichEdit3->setText(platform::fromAnsi(textBox_.text));
  ui_.RichEdit3->setSelection(0, 0);
}

void TForm17::BtnRepaint() {
  // The text box only ever gains bold, underline and colours, so taking them
  // away leaves every character plain.
  platform::RichEdit* box = ui_.RichEdit3;
  box->selectAll();
  box->setSelectionFormat(platform::CharFormat{});
  box->setSelection(0, 0);
  // Redraws the tracks with English titles, whatever LabelIdioma says.
  drawTracks(graph::TitleLanguage::English);
}

void TForm17::ButtonFrameMarkers(int frame) {
  graph::drawFrameMarkers(*canvas_, moduleState(), frame);
  ui_.Image1->update();
}

// Clears the old marks and redraws the tracks first, so each label command starts from plain text
// and fresh tracks; the runs it returns are then applied to RichEdit3.
void TForm17::label(graph::LabelCommand command) {
  BtnRepaint();
  applyFormatChanges(graph::runLabelCommand(moduleState(), command, textBox_.text, showsAllFrames(), *canvas_));
  ui_.RichEdit3->setSelection(0, 0);
  ui_.Image1->update();
}

void TForm17::BtnLabelStops() { label(graph::LabelCommand::Stops); }
void TForm17::BtnLabelMet() { label(graph::LabelCommand::Met); }
// Marks Met and stops together; AdvSmoothButton2 only clears.
void TForm17::AdvSmoothButton1() { label(graph::LabelCommand::MetAndStops); }
void TForm17::AdvSmoothButton2() { BtnRepaint(); }

// Each character of each change becomes its own one-character run. The run keeps the character's
// current format, takes the change's colour and can only gain bold or underline. For example, a
// change at 5 of length 3 gives runs at 5, 6 and 7, and a zero-length change adds nothing.
void TForm17::applyFormatChanges(std::vector<graph::FormatRun> changes) {
  platform::RichEdit* box = ui_.RichEdit3;
  std::vector<platform::FormatRun> runs;
  runs.reserve(changes.size());
  for (const graph::FormatRun& change : changes) {
    const QColor color = qColor(change.change.color);
    const auto end = qsizetype(change.start + change.length);
    for (auto at = qsizetype(change.start); at < end; ++at) {
      platform::CharFormat format = box->formatAt(at);
      format.color = color;
      format.bold = format.bold || change.change.bold;
      format.underline = format.underline || change.change.underline;
      platform::appendFormatRun(runs, {at, 1, format});
    }
  }
  changes = {};  // a genome's marks are many: one list of them at a time
  box->applyFormats(runs);
}

void TForm17::Image1MouseDown(int x, int y) {
  ClickX = x;
  ClickY = y;
  const graph::Press press = graph::pressImage(textBox_.layout, *canvas_, x, y);
  // A press whose frame is 0 returns before anything is repainted or highlighted.
  if (press.frame == 0) return;
  ui_.Image1->update();
  applyFormatChanges(press.highlight);
  platform::RichEdit* box = ui_.RichEdit3;
  if (!press.highlight.empty()) {
    // The caret goes a few characters past the highlight's first piece, then
    // a few before it, then to its start, all on the piece's line: the piece
    // scrolls into view with some of the frame around it.
    constexpr std::size_t kAround = 10;
    const std::string& text = textBox_.text;
    const graph::FormatRun& first = press.highlight.front();
    const std::size_t lineBegin = first.start == 0 ? 0 : text.rfind('\n', first.start - 1) + 1;  // npos + 1 is 0
    const std::size_t lineEnd = std::min(text.find('\n', first.start), text.size());
    // Take a first piece at 50 of length 3 on a line running from 20 to 100: the caret goes to
    // min(63, 100) = 63, then to max(50, 30) - 10 = 40, then to 50.
    box->setSelection(qsizetype(std::min(first.start + first.length + kAround, lineEnd)), 0);
    // Near a line start the max keeps the caret on the line: a piece at 4 on a line starting at 0
    // gives max(4, 10) - 10 = 0.
    box->setSelection(qsizetype(std::max(first.start, lineBegin + kAround) - kAround), 0);
    box->setSelection(qsizetype(first.start), 0);
  }
  // Focus moves to the text view, so the caret shown there is the one just placed.
  box->view()->setFocus(Qt::MouseFocusReason);
}

void TForm17::Mensaje() {
  const QString language = workspace_.language();
  const auto& message = form17::kHelpMessage;
  // A language other than En or Es gets an empty text under the caption.
  const QString text = language == QLatin1String("En")   ? QString::fromUtf8(message.english)
                       : language == QLatin1String("Es") ? QString::fromUtf8(message.spanish)
                                                         : QString();
  platform::desktop().message(this, QString::fromUtf8(message.caption), text, platform::Buttons::Ok);
}

void TForm17::ButtonPRINT() {
  const bool confirmed = platform::desktop().printDialog(this);
  // Unchecks the print button whichever way the dialog closes.
  ui_.ButtonPRINT->setChecked(false);
  if (!confirmed) return;
  // Prints the top-left kPrintWidth by kPrintHeight rectangle of Image1's picture under the
  // kPrintTitle name.
  platform::desktop().printImageAt(QString::fromLatin1(form17::kPrintTitle), ui_.Image1->image(),
                                   QRect(0, 0, form17::kPrintWidth, form17::kPrintHeight));
}

void TForm17::ButtonCERRAR() {
  // Empties both the box and the kept text before the window closes.
  ui_.RichEdit3->setText(QString());
  textBox_ = {};
  close();
}

}  // namespace bxl::ui
