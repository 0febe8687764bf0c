/*
 * Tracks which image of each normal/highlighted pair is shown, stored 0-based, so index k lives at
 * slot k - 1.
 */
#include "launcher/PictureButtons.h"

#include <cstddef>

// Every button starts showing its normal, odd image.
PictureButtons::PictureButtons(int count) : m_visible(static_cast<size_t>(count), false) { ShowAllNormal(); }

bool PictureButtons::Visible(int index) const {
    if (index < 1 || index > Count()) return false;
    return m_visible[static_cast<size_t>(index - 1)];
}

void PictureButtons::ShowAllNormal() {
    for (size_t i = 0; i < m_visible.size(); ++i) m_visible[i] = (i % 2) == 0;  // index i + 1 odd
}

void PictureButtons::PointerOver(int index) {
    if (index == -1) {
        ShowAllNormal();
        return;
    }
    // The index < Count test keeps the even partner in range. Example: with Count 4, index 3 hides
    // slot 2 and shows slot 3. An odd last index with no partner is ignored.
    if (index < 1 || index >= Count() || index % 2 == 0) return;
    ShowAllNormal();
    m_visible[static_cast<size_t>(index - 1)] = false;
    m_visible[static_cast<size_t>(index)] = true;
}
