#pragma once
// The numbered texts of the events, with the values of the event context spliced into them.
#include <cstdint>
#include <string>

// Text := the text numbered Id, its values taken from TurnEvents as they stand now. An Id the
// table does not hold leaves Text as it was.
void FormatEventText(uint8_t Id, std::string& Text);

// Splices the event context into a text written with the table's placeholders: {A} EventAmount,
// {B} EventCount, {B-A} their difference, {N} EventName, {K} EventKind, {P} the female price of
// animal kind EventKind, {BN} the name of building kind EventKind, {Q} one quotation mark.
std::string SpliceEventText(const char* Pattern);
