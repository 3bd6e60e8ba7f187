/*
 * Paints a row of sunken cells, or one text over the full width, and keeps repaints down to the
 * cells that changed. The mirror's Sync copies the model's panels into a list and hands it to
 * SetPanels, which compares it with the old list and asks for repaints through UpdateCell. Qt then
 * calls paintEvent, which draws the cells touched and clears their due flags, so that the next
 * change can ask again.
 */
#include "qt/status_bar.h"

#include <algorithm>
#include <utility>

#include <QPaintEvent>
#include <QPainter>
#include <QStyleOptionFrame>

#include "platform/controls/status_bar.h"
#include "qt/look.h"

namespace {
constexpr int TextMargin = 3;
}  // namespace

// The left edge is the sum of the widths before it: with widths 100, 50 and 80, cell 2 starts at
// 150 and is 80 wide. Index must be below the panel count.
QRect TQtStatusBarWidget::CellOf(size_t Index) const {
  int X = 0;
  for (size_t Before = 0; Before < Index; ++Before) X += Panels_[Before].Width;
  return QRect(X, 0, Panels_[Index].Width, height());
}

void TQtStatusBarWidget::UpdateCell(size_t Index) {
  if (CellDue_[Index]) return;
  CellDue_[Index] = true;
  update(CellOf(Index));
}

void TQtStatusBarWidget::SetPanels(std::vector<TQtStatusPanel> Panels) {
  // Only widths are compared, since they alone decide where the cells lie; a new width moves each
  // cell to its right.
  const bool SameCells = Panels.size() == Panels_.size() &&
                         std::equal(Panels.begin(), Panels.end(), Panels_.begin(), [](const auto& New, const auto& Old) {
                           return New.Width == Old.Width;
                         });
  // The old panels are kept for the comparison below, while Panels_ already holds the new ones
  // that CellOf measures.
  std::vector<TQtStatusPanel> Old = std::exchange(Panels_, std::move(Panels));
  // Flags of cells that remain are kept, as their repaint may still be pending; added cells start
  // as not due.
  CellDue_.resize(Panels_.size());
  if (Simple_) return;  // the panels show again when simple mode ends
  if (!SameCells) {
    update();
    return;
  }
  // A turn changes a few panels (money, food, the season): the others are not painted again.
  // Every cell paints inside its own bounds, so a cell repainted alone looks as in a whole bar.
  for (size_t Index = 0; Index < Panels_.size(); ++Index)
    if (Panels_[Index].Text != Old[Index].Text || Panels_[Index].Alignment != Old[Index].Alignment)
      UpdateCell(Index);
}

void TQtStatusBarWidget::SetSimple(bool On, const QString& Text) {
  Simple_ = On;
  SimpleText_ = Text;
  update();
}

void TQtStatusBarWidget::paintEvent(QPaintEvent* Event) {
  QPainter Painter(this);
  Painter.setPen(palette().color(QPalette::WindowText));
  auto DrawCell = [&](const QRect& Cell, const QString& Text, Qt::Alignment Alignment) {
    QStyleOptionFrame Frame;
    Frame.initFrom(this);
    Frame.rect = Cell;
    Frame.lineWidth = 1;
    Frame.state |= QStyle::State_Sunken;
    style()->drawPrimitive(QStyle::PE_FrameStatusBarItem, &Frame, &Painter, this);
    Painter.drawText(Cell.adjusted(TextMargin, 0, -TextMargin, 0), Alignment | Qt::AlignVCenter, Text);
  };
  if (Simple_) {
    // The due flags stay set here, which is harmless: leaving simple mode repaints the whole bar
    // and so clears them.
    DrawCell(rect(), SimpleText_, Qt::AlignLeft);
    return;
  }
  int X = 0;
  for (size_t Index = 0; Index < Panels_.size(); ++Index) {
    const TQtStatusPanel& Panel = Panels_[Index];
    const QRect Cell(X, 0, Panel.Width, height());
    // Qt may ask for a part of the bar only; a cell outside it keeps its flag because it has not
    // been drawn yet.
    if (Event->region().intersects(Cell)) {
      DrawCell(Cell, Panel.Text, Panel.Alignment);
      CellDue_[Index] = false;
    }
    X += Panel.Width;
  }
}

TQtStatusBarMirror::TQtStatusBarMirror(TStatusBar& Model, QWidget* Parent)
    : TQtMirror(Model, new TQtStatusBarWidget(Parent)), Bar_(static_cast<TQtStatusBarWidget*>(Widget())) {}

void TQtStatusBarMirror::Sync(TControlProperty Property) {
  const TStatusBar& Model = ModelAs<TStatusBar>();
  switch (Property) {
    case TControlProperty::Panels: {
      // A change is mostly one panel's text (the money after each payment): the others keep
      // the text they show.
      std::vector<TQtStatusPanel> Panels = Bar_->Panels();
      // Starting from the bar's own list keeps the texts already converted; panels past the
      // model's count are dropped and new ones come empty.
      Panels.resize(static_cast<size_t>(Model.PanelCount()));
      ShownTexts_.resize(Panels.size());
      for (size_t Index = 0; Index < Panels.size(); ++Index) {
        const TStatusPanel& Panel = Model.Panels(static_cast<int>(Index));
        // An entry without a value means the panel's text was never copied, which differs from a
        // copied empty text.
        if (!ShownTexts_[Index] || *ShownTexts_[Index] != Panel.Text()) {
          Panels[Index].Text = QString::fromStdString(Panel.Text());
          ShownTexts_[Index] = Panel.Text();
        }
        Panels[Index].Width = Panel.Width();
        Panels[Index].Alignment = QtHorizontalAlignment(Panel.Alignment());
      }
      Bar_->SetPanels(std::move(Panels));
      break;
    }
    case TControlProperty::SimplePanel:
    case TControlProperty::SimpleText:
      // Either property sends both values, so the order in which the model changes them does not
      // matter.
      Bar_->SetSimple(Model.SimplePanel(), QString::fromStdString(Model.SimpleText()));
      break;
    default: TQtMirror::Sync(Property); break;
  }
}
