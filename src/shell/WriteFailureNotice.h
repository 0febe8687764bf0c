#pragma once
// Tells the player, once in a run and in plain words, that a file of the game could not be
// written (a full disk, a folder or file without write permission). What was written before is
// kept and the game goes on; later failures are only reported on the diagnostic stream, so a
// full disk does not bring up a box at every screen change.
#include <string>

class FileSystem;
class MessageBoxes;
class Diagnostics;

class WriteFailureNotice {
public:
    // Listens to every write of fs from now until it goes.
    WriteFailureNotice(FileSystem& fs, MessageBoxes& boxes, Diagnostics& diag);
    ~WriteFailureNotice();
    WriteFailureNotice(const WriteFailureNotice&) = delete;
    WriteFailureNotice& operator=(const WriteFailureNotice&) = delete;

    bool Told() const { return m_told; }

    // The box's text for a file and a reason.
    static std::string Text(const std::string& shownPath, const std::string& why);

private:
    void Failed(const std::string& name, const std::string& why);

    FileSystem& m_fs;
    MessageBoxes& m_boxes;
    Diagnostics& m_diag;
    bool m_told = false;
};
