#pragma once
// The person cursor's picture is written by the photo wizard, not shipped with the content, so
// it is checked before the cursor is used: a missing or damaged figure is reported and the game
// plays without the person cursor.
struct Runtime;

bool PersonFigureUsable(Runtime& runtime);
