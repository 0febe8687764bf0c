/*
 * Registers itself as the file system's write-failure listener for its whole lifetime and turns
 * every failure into a diagnostic note, with a message box for the first one only. The destructor
 * clears the listener, so the file system keeps no callback into a destroyed object.
 */
#include "shell/WriteFailureNotice.h"

#include "platform/FileSystem.h"
#include "platform/MessageBoxes.h"
#include "shell/ContentFiles.h"
#include "shell/Diagnostics.h"

WriteFailureNotice::WriteFailureNotice(FileSystem& fs, MessageBoxes& boxes, Diagnostics& diag)
    : m_fs(fs), m_boxes(boxes), m_diag(diag) {
    m_fs.SetWriteFailureListener([this](const std::string& name, const std::string& why) { Failed(name, why); });
}

WriteFailureNotice::~WriteFailureNotice() { m_fs.SetWriteFailureListener(nullptr); }

std::string WriteFailureNotice::Text(const std::string& shownPath, const std::string& why) {
    return "The game could not save to " + shownPath + " because " + why +
           ". What was saved before is kept, and you can go on playing. Later saves may not work either "
           "until there is room on the disk or permission to write.";
}

// Every failure is noted, even after the box was shown; m_told is set before Show, so only the
// first failure in this object's life reaches the player.
void WriteFailureNotice::Failed(const std::string& name, const std::string& why) {
    const std::string shown = m_diag.ShownPath(m_fs.LocateForWriting(name).string());
    m_diag.Note("buildaroo: could not write " + shown + ": " + why);
    if (m_told) return;
    m_told = true;
    m_boxes.Show(kAppTitle, Text(shown, why));
}
