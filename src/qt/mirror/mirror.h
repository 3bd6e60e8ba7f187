#pragma once
// A Qt widget that mirrors one model control both ways: each model change is copied onto the
// widget, and the widget's user input goes to the control's user-input methods.
#include <QPointer>
#include <QWidget>
#include <functional>
#include <vector>

#include "platform/controls/control.h"

class TQtMirror : public TControlView {
 public:
  // Watches Model from now on; Widget belongs to its Qt parent.
  TQtMirror(TControl& Model, QWidget* Widget);
  ~TQtMirror() override;
  TQtMirror(const TQtMirror&) = delete;
  TQtMirror& operator=(const TQtMirror&) = delete;

  void Changed(TComponent& Component, TControlProperty Property) final;
  // Copies every property onto the widget (after the mirror is made).
  void SyncAll();

  TControl* Model() const { return Model_; }
  QWidget* Widget() const { return Widget_; }
  // Where the widgets of the control's children go.
  virtual QWidget* ChildContainer() const { return Widget_; }

  // Told when the control moves to another parent; returns the widget of the new parent.
  std::function<QWidget*(TControl* NewParent)> FindParentWidget;

  // The widgets that Tab stops at for this control, in their order (its children's come after).
  virtual std::vector<QWidget*> TabStops() const;
  // Told when the widgets of TabStops change.
  std::function<void()> TabStopsChanged;

 protected:
  // One property onto the widget. Kinds handle their own and pass the rest on to this one.
  virtual void Sync(TControlProperty Property);
  // What the control's colour paints.
  enum class TBackground { Style, Window, Base };
  virtual TBackground Background() const { return TBackground::Window; }
  // The control's own colour, or with none of its own (ParentColor) the parent showing through.
  TBackground OwnColourOrParent() const;
  void ApplyColours();
  // User input: runs Input guarded, only while the control is alive.
  void FromUser(const std::function<void()>& Input);
  template <class T>
  T& ModelAs() const {
    return static_cast<T&>(*Model_);
  }

 private:
  void ApplyHint();
  void ApplyParent();

  TControl* Model_;
  QPointer<QWidget> Widget_;
};
