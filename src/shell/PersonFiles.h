#pragma once
// The person figure's pictures (content paths): the face the photo wizard cuts out, the suit it
// is placed on, and the figure the person cursor shows in the game.
inline constexpr const char* kPersonFaceFile = "\\Info\\GlobalReferences\\images\\person\\face.bmp";
inline constexpr const char* kPersonSuitFile = "\\Info\\GlobalReferences\\images\\person\\doctorsuit.bmp";
inline constexpr const char* kPersonFigureFile = "\\Info\\GlobalReferences\\images\\person\\doctor.bmp";
