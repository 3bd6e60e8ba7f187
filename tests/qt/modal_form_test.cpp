#include <QPushButton>
#include <QTimer>

#include "platform/draw/timer.h"
#include "qt/timer_pump.h"
#include "qt_test_app.h"
#include "small_form.h"

namespace {

// The player presses the form's button once its window is up and modal.
void PressWhenShown(TQtWindows& Windows, TForm& Form, TButton& Button, Qt::WindowModality& SeenModality) {
  auto* Poll = new QTimer;
  QObject::connect(Poll, &QTimer::timeout, [&, Poll] {
    TQtFormMirror* Shown = Windows.Find(Form);
    if (!Shown || !Shown->Window()->isVisible()) return;
    SeenModality = Shown->Window()->windowModality();
    SendClick(static_cast<QPushButton*>(Shown->MirrorOf(&Button)->Widget()));
    Poll->deleteLater();
  });
  Poll->start(5);
}

TEST_F(QtFormTest, ShowModalRunsANestedLoopUntilTheFormHasAResult) {
  Form.Button1.OnClick = [&](TObject*) { Form.SetModalResult(mrOk); };
  Qt::WindowModality Modality = Qt::NonModal;
  Windows.WatchForms();
  PressWhenShown(Windows, Form, Form.Button1, Modality);

  EXPECT_EQ(Form.ShowModal(), mrOk);
  EXPECT_EQ(Modality, Qt::ApplicationModal);
  EXPECT_FALSE(Form.Visible());
  EXPECT_FALSE(Windows.Find(Form)->Window()->isVisible());
}

TEST_F(QtFormTest, TimersTickInsideTheModalLoop) {
  int Ticks = 0;
  TDXTimer Timer;
  Timer.SetInterval(5);
  Timer.SetEnabled(true);
  TQtTimerPump Pump;
  Pump.Start();
  // The form closes itself from a timer once the timer has ticked a few times.
  Timer.OnTimer = [&](TObject*) {
    if (++Ticks == 3) Form.Close();
  };
  Windows.WatchForms();

  EXPECT_EQ(Form.ShowModal(), mrCancel);
  EXPECT_GE(Ticks, 3);
}

}  // namespace
