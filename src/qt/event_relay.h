#pragma once
// Hands the events of one Qt object to a function (our widgets carry no Qt meta-object code).
#include <QObject>
#include <functional>

class QEvent;

class TQtEventRelay : public QObject {
 public:
  // Returns true when the event was used up.
  using THandler = std::function<bool(QObject* Watched, QEvent* Event)>;
  // Watches Watched and dies with it.
  TQtEventRelay(QObject* Watched, THandler Handler);
  bool eventFilter(QObject* Watched, QEvent* Event) override;

 private:
  THandler Handler_;
};
