#pragma once

// One press of Back acts on one thing: the topmost window or dialog. Whatever acts on it marks it answered, and the
// rest of those listening leave it alone.
namespace BackPress {

// Whether this step's press has been acted on already.
bool IsAnswered();
void MarkAnswered();

} // namespace BackPress
