/*
 * Passes the watched object's events to a handler, whose true stops their further delivery.
 */
#include "qt/event_relay.h"

TQtEventRelay::TQtEventRelay(QObject* Watched, THandler Handler) : QObject(Watched), Handler_(std::move(Handler)) {
  Watched->installEventFilter(this);
}

bool TQtEventRelay::eventFilter(QObject* Watched, QEvent* Event) { return Handler_(Watched, Event); }
