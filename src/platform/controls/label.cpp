/*
 * Setters that pass the field, its new value and the property to report to the inherited Update.
 */
#include "platform/controls/label.h"

void TLabel::SetAlignment(TAlignment Value) { Update(Alignment_, Value, TControlProperty::Alignment); }
void TLabel::SetTransparent(bool Value) { Update(Transparent_, Value, TControlProperty::Transparent); }
void TLabel::SetAutoSize(bool Value) { Update(AutoSize_, Value, TControlProperty::AutoSize); }
