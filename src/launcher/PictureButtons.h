#pragma once
// The picture buttons of one window, in pairs: the odd index is the normal image, the next even
// index the highlighted image of the same button. Only one image of a pair is visible at a time.
#include <vector>

class PictureButtons {
public:
    explicit PictureButtons(int count = 0);

    int Count() const { return static_cast<int>(m_visible.size()); }
    // Indices start at 1.
    bool Visible(int index) const;
    // The button a (1-based) index belongs to: 1 for indices 1 and 2, 2 for 3 and 4, and so on.
    static int ButtonOf(int index) { return (index + 1) / 2; }

    // The pointer moved over image k: an odd k highlights its button and shows every other
    // button normal; an even k (already highlighted) changes nothing; -1 (the window background)
    // shows every button normal.
    void PointerOver(int index);

    bool operator==(const PictureButtons&) const = default;

private:
    void ShowAllNormal();
    std::vector<bool> m_visible;
};
