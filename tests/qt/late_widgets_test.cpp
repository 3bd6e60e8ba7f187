#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QAbstractSpinBox>

#include <gtest/gtest.h>

#include "qt/mirror/framed_box.h"
#include "small_form.h"

namespace {

// Where a widget stands among its parent's children: later ones are drawn over earlier ones.
qsizetype StackPlace(const QWidget* Widget) { return Widget->parentWidget()->children().indexOf(Widget); }

TEST_F(QtFormTest, HiddenControlsGetTheirWidgetsWhenFirstShownInTheirPlace) {
  Form.Label1.SetVisible(false);
  Form.GroupBox1.SetVisible(false);
  Form.GroupBox1.SetCaption("Skupina");
  Form.Label1.SetCaption("Rok");
  Form.Label1.SetBounds(10, 10, 80, 20);
  Form.Button1.SetBounds(10, 10, 80, 20);  // over the label, as made after it
  QWidget* Shown = Window().Window();
  // The framed box has no meta-object of its own: find it among the widgets by its C++ type.
  for (const QWidget* Other : Shown->findChildren<QWidget*>()) {
    if (const auto* Box = dynamic_cast<const TQtFramedBox*>(Other)) {
      EXPECT_NE(Box->Caption(), QString("Skupina"));
    }
  }
  for (const QLabel* Other : Shown->findChildren<QLabel*>()) EXPECT_NE(Other->text(), QString("Rok"));

  Form.Label1.SetCaption("Rok 12");  // while it has no widget
  Form.Button2.SetCaption("Uvnitř");
  Form.Label1.Show();
  Form.GroupBox1.Show();
  auto* Label = WidgetOf<QLabel>(Form.Label1);
  ASSERT_NE(Label, nullptr);
  EXPECT_TRUE(Label->isVisibleTo(Shown));
  EXPECT_EQ(Label->text(), QString("Rok 12"));
  EXPECT_EQ(Label->pos(), QPoint(10, 10));
  EXPECT_LT(StackPlace(Label), StackPlace(WidgetOf<QPushButton>(Form.Button1)));
  auto* Inside = WidgetOf<QPushButton>(Form.Button2);
  ASSERT_NE(Inside, nullptr);
  EXPECT_EQ(Inside->parentWidget(), WidgetOf<TQtFramedBox>(Form.GroupBox1));
  EXPECT_EQ(Inside->text(), QString("Uvnitř"));
}

TEST_F(QtFormTest, AHiddenControlAskedForOrMovedIntoGetsItsWidgetAtOnceStillHidden) {
  Form.SpinEdit1.SetVisible(false);
  Form.GroupBox1.SetVisible(false);
  Window();
  auto* Spin = WidgetOf<QAbstractSpinBox>(Form.SpinEdit1);
  ASSERT_NE(Spin, nullptr);
  EXPECT_FALSE(Spin->isVisibleTo(Window().Window()));

  QCheckBox* Check = WidgetOf<QCheckBox>(Form.CheckBox1);
  Form.CheckBox1.SetParent(&Form.GroupBox1);  // into a box that has no widget yet
  QWidget* Box = WidgetOf<TQtFramedBox>(Form.GroupBox1);
  ASSERT_NE(Box, nullptr);
  EXPECT_FALSE(Box->isVisibleTo(Window().Window()));
  EXPECT_EQ(WidgetOf<QCheckBox>(Form.CheckBox1), Check);  // the one it had, moved: no second one
  EXPECT_EQ(Check->parentWidget(), Box);
  Form.CheckBox1.SetCaption("Krmit");
  EXPECT_EQ(Check->text(), QString("Krmit"));
  EXPECT_EQ(Box->findChildren<QCheckBox*>().size(), 1);
}

}  // namespace
