#include "qt/status_bar.h"

#include <QPainter>
#include <QStyleOptionFrame>

#include "platform/controls/status_bar.h"
#include "qt/look.h"

namespace {
constexpr int TextMargin = 3;
}  // namespace

void TQtStatusBarWidget::SetPanels(std::vector<TQtStatusPanel> Panels) {
  Panels_ = std::move(Panels);
  update();
}

void TQtStatusBarWidget::SetSimple(bool On, const QString& Text) {
  Simple_ = On;
  SimpleText_ = Text;
  update();
}

void TQtStatusBarWidget::paintEvent(QPaintEvent*) {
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
    DrawCell(rect(), SimpleText_, Qt::AlignLeft);
    return;
  }
  int X = 0;
  for (const TQtStatusPanel& Panel : Panels_) {
    DrawCell(QRect(X, 0, Panel.Width, height()), Panel.Text, Panel.Alignment);
    X += Panel.Width;
  }
}

TQtStatusBarMirror::TQtStatusBarMirror(TStatusBar& Model, QWidget* Parent)
    : TQtMirror(Model, new TQtStatusBarWidget(Parent)), Bar_(static_cast<TQtStatusBarWidget*>(Widget())) {}

void TQtStatusBarMirror::Sync(TControlProperty Property) {
  const TStatusBar& Model = ModelAs<TStatusBar>();
  switch (Property) {
    case TControlProperty::Panels: {
      std::vector<TQtStatusPanel> Panels;
      for (int Index = 0; Index < Model.PanelCount(); ++Index) {
        const TStatusPanel& Panel = Model.Panels(Index);
        Panels.push_back({QString::fromStdString(Panel.Text()), Panel.Width(), QtHorizontalAlignment(Panel.Alignment())});
      }
      Bar_->SetPanels(std::move(Panels));
      break;
    }
    case TControlProperty::SimplePanel:
    case TControlProperty::SimpleText:
      Bar_->SetSimple(Model.SimplePanel(), QString::fromStdString(Model.SimpleText()));
      break;
    default: TQtMirror::Sync(Property); break;
  }
}
