/*
 * Joins the group box and tab control models to their Qt widgets. The group box handles its
 * caption and leaves the rest to TQtMirror. The tab control lays a strip on a panel: model changes
 * reach the strip through Sync, while a tab picked by the user goes to the model first and the
 * strip then shows the index the model holds. Changes to the tabs, size, font or line mode end in
 * PlaceStrip, because the painted frame depends on the height stored there.
 */
#include "qt/mirror/containers.h"

#include <QPainter>
#include <QStyleOptionTabWidgetFrame>

#include "platform/controls/containers.h"
#include "qt/look.h"
#include "qt/mirror/framed_box.h"
#include "qt/tab_strip.h"

namespace {

// The panel under the tabs, framed as a tab page.
class TTabPanel : public QWidget {
 public:
  explicit TTabPanel(QWidget* Parent) : QWidget(Parent) {}
  int StripHeight = 0;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter Painter(this);
    QStyleOptionTabWidgetFrame Frame;
    Frame.initFrom(this);
    // The frame overlaps the strip's last row: with a strip 24 pixels high it starts at row 23.
    Frame.rect = rect().adjusted(0, StripHeight - 1, 0, 0);
    style()->drawPrimitive(QStyle::PE_FrameTabWidget, &Frame, &Painter, this);
  }
};

}  // namespace

TQtGroupBoxMirror::TQtGroupBoxMirror(TGroupBox& Model, QWidget* Parent)
    : TQtMirror(Model, new TQtFramedBox(Parent)), Box_(static_cast<TQtFramedBox*>(Widget())) {}

void TQtGroupBoxMirror::Sync(TControlProperty Property) {
  if (Property == TControlProperty::Caption)
    Box_->SetCaption(QString::fromStdString(Model()->Caption()));
  else
    TQtMirror::Sync(Property);
}

TQtMirror::TBackground TQtGroupBoxMirror::Background() const { return OwnColourOrParent(); }

TQtTabControlMirror::TQtTabControlMirror(TTabControl& Model, QWidget* Parent)
    : TQtMirror(Model, new TTabPanel(Parent)), Strip_(new TQtTabStrip(Widget())) {
  Strip_->Selected = [this](int Index) {
    FromUser([this, Index] { ModelAs<TTabControl>().UserSelectTab(Index); });
    // A vetoed switch leaves the tab where the model keeps it.
    if (this->Model()) Strip_->SetCurrent(ModelAs<TTabControl>().TabIndex());
  };
}

std::vector<QWidget*> TQtTabControlMirror::TabStops() const { return {Strip_}; }

void TQtTabControlMirror::ApplyTabs() {
  Strip_->SetTabs(QtStrings(ModelAs<TTabControl>().Tabs()));
  Strip_->SetCurrent(ModelAs<TTabControl>().TabIndex());
  PlaceStrip();
}

void TQtTabControlMirror::PlaceStrip() {
  // The width goes in first, so that the height is asked of the strip at its new width.
  Strip_->FitWidth(Model()->Width());
  static_cast<TTabPanel*>(Widget())->StripHeight = Strip_->NeededHeight();
  Strip_->raise();
  Widget()->update();
}

void TQtTabControlMirror::Sync(TControlProperty Property) {
  switch (Property) {
    case TControlProperty::Tabs: ApplyTabs(); break;
    case TControlProperty::TabIndex: Strip_->SetCurrent(ModelAs<TTabControl>().TabIndex()); break;
    case TControlProperty::MultiLine:
      Strip_->SetMultiLine(ModelAs<TTabControl>().MultiLine());
      PlaceStrip();
      break;
    case TControlProperty::Width:
    case TControlProperty::Height:
    case TControlProperty::Font:
      TQtMirror::Sync(Property);
      // After a font change the base has already updated the panel, so the strip copies the result
      // before PlaceStrip measures it.
      Strip_->setFont(Widget()->font());
      Strip_->setPalette(Widget()->palette());
      PlaceStrip();
      break;
    default: TQtMirror::Sync(Property); break;
  }
}
