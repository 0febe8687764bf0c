#pragma once
// How the one loop sleeps between timers: on the window system's connection where it has one.
struct SDL_Window;
union SDL_Event;

// Takes the window system connection of window (X11) to sleep on; nullptr forgets it, and the
// wait falls back to polling in short slices.
void WatchWindowSystemOf(SDL_Window* window);

// As declared in platform/Window.h (this file is kept apart from it: X11's headers, needed here,
// have a type of that name).
bool WaitWindowEvent(SDL_Event* event, int timeoutMs);
