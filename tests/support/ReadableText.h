#pragma once

// Fails the test unless every visible text of the screen canvases lies inside the screen, fits its rectangle, is
// large enough to read on a phone, and draws over no other text. Returns how many texts it looked at.
int ExpectReadableText();
