#pragma once

// The entry points through which the host starts the core.

// Called once when the host loads the core; answers the bridge version the
// core speaks (1.4).
int surfaceLibraryLoaded();

// Called when the drawing surface is created, and again whenever it is
// re-created (for instance after the host turned the screen), with its size in
// pixels.
void surfaceCreated(int widthPixels, int heightPixels);
