/*
 * Writes and reads the save format. SaveMementoBlock writes one memento and then, recursively, its
 * children, so the nesting of begin/end lines follows the memento tree. WriteSaveFile wraps the
 * top-level blocks in one outer begin/end pair. ReadSaveFile skips the outer begin and hands each
 * block to the recursive ReadBlock until the outer end. On any error it keeps the blocks already
 * read whole, marks the result damaged, warns, and copies the file aside.
 */
#include "flow/SaveFile.h"

#include <optional>

#include "shell/ContentFiles.h"
#include "shell/Diagnostics.h"
#include "shell/StringProcedures.h"

void SaveMementoBlock(TextStream& out, const GameObjectMemento& m) {
    out.WriteLine("begin");
    out.WriteLine(m.m_strObjectName);
    out.WriteLine(m.m_strCurrentState);
    out.WriteLine(std::to_string(m.m_nCurrentX));
    out.WriteLine(std::to_string(m.m_nCurrentY));
    out.WriteLine(m.m_bIsVisible ? "True" : "False");
    for (const auto& child : m.m_ptrMementoChildren) SaveMementoBlock(out, child);
    out.WriteLine("end");
}

bool WriteSaveFile(ContentFiles& files, const std::string& fullName,
                   const std::vector<GameObjectMemento>& mementos) {
    auto out = files.OpenContentFile(fullName, FileMode::Write, true);
    // When the file cannot be opened, nothing is written and false is returned.
    if (!out) return false;
    out->WriteLine("begin");
    for (const auto& m : mementos) SaveMementoBlock(*out, m);
    out->WriteLine("end");
    // The result of Close is returned, so a failure while finishing the file also counts as a
    // failed save.
    return out->Close();
}

namespace {

// Reads one block whose "begin" line has been read. Returns nullptr (with *error set) when the
// block is cut short or a value is malformed.
std::optional<GameObjectMemento> ReadBlock(TextStream& in, std::string* error, int depth) {
    // Top-level blocks have depth 0, so depths 0 to 64 are accepted: 65 levels in all.
    if (depth > 64) {
        *error = "blocks nested too deeply";
        return std::nullopt;
    }
    auto m = std::make_optional<GameObjectMemento>();
    // Every line is checked for end of stream before it is read, so a file cut short yields an
    // error instead of empty values.
    if (in.AtEndOfStream()) { *error = "the file ends inside a block"; return std::nullopt; }
    m->m_strObjectName = in.ReadLine();
    if (in.AtEndOfStream()) { *error = "the file ends inside a block"; return std::nullopt; }
    m->m_strCurrentState = in.ReadLine();
    // X and then Y go through the same parse and error path by pointer, in the order the writer
    // emits them.
    for (int* field : {&m->m_nCurrentX, &m->m_nCurrentY}) {
        if (in.AtEndOfStream()) { *error = "the file ends inside a block"; return std::nullopt; }
        std::string line = in.ReadLine();
        auto v = ParseNumber(line);
        if (!v) { *error = "expected a position, found \"" + line + "\""; return std::nullopt; }
        *field = RoundToInt16(*v);
    }
    if (in.AtEndOfStream()) { *error = "the file ends inside a block"; return std::nullopt; }
    std::string visible = in.ReadLine();
    // The comparison ignores case, so "true" and "TRUE" are accepted as well as the writer's
    // "True".
    if (EqualsNoCase(visible, "True")) m->m_bIsVisible = true;
    else if (EqualsNoCase(visible, "False")) m->m_bIsVisible = false;
    else { *error = "expected True or False, found \"" + visible + "\""; return std::nullopt; }
    // After the fixed lines, a block holds any number of child blocks, each opened by "begin",
    // until its own "end".
    while (true) {
        if (in.AtEndOfStream()) { *error = "the file ends inside a block"; return std::nullopt; }
        std::string line = in.ReadLine();
        if (EqualsNoCase(line, "end")) return m;
        if (!EqualsNoCase(line, "begin")) { *error = "expected begin or end, found \"" + line + "\""; return std::nullopt; }
        auto child = ReadBlock(in, error, depth + 1);
        if (!child) return std::nullopt;
        // A false from AddChild is reported as a second child of the same name, and it fails this
        // block and every enclosing one.
        if (!m->AddChild(*child)) {
            *error = "a second child block named \"" + child->m_strObjectName + "\"";
            return std::nullopt;
        }
    }
}

}  // namespace

LoadedSave ReadSaveFile(ContentFiles& files, const std::string& fullName) {
    LoadedSave result;
    auto in = files.OpenIfExists(fullName);
    // A missing file gives no mementos and is not marked damaged.
    if (!in) return result;
    std::string error;
    if (in->AtEndOfStream()) {
        error = "the file is empty";
    } else {
        // The first line is taken to be the outer "begin" and is not checked.
        in->ReadLine();  // "begin"
        while (error.empty()) {
            if (in->AtEndOfStream()) {
                error = "the file ends without its final end line";
                break;
            }
            std::string line = in->ReadLine();
            // The outer "end" stops reading; any lines after it are ignored.
            if (EqualsNoCase(line, "end")) break;
            // Any line other than "end" is taken as a block's begin line.
            auto block = ReadBlock(*in, &error, 0);
            // A failed block leaves error set and stops the loop; the blocks already pushed stay
            // in the result.
            if (!block) break;
            bool duplicate = false;
            for (const auto& m : result.mementos)
                if (EqualsNoCase(m.m_strObjectName, block->m_strObjectName)) duplicate = true;
            if (duplicate) {
                // The later block of a screen is the newer one: the store keeps one per name.
                files.Diag().Warn(fullName, in->LineNumber(), "a second block for \"" + block->m_strObjectName + "\"; the later one is kept");
                // Earlier blocks of the same name are dropped, so the later one sits at the end;
                // for blocks A, B, A the result is B, A.
                std::erase_if(result.mementos, [&](const auto& m) { return EqualsNoCase(m.m_strObjectName, block->m_strObjectName); });
            }
            result.mementos.push_back(std::move(*block));
        }
    }
    if (!error.empty()) {
        result.damaged = true;
        // The line number is where reading stopped, which is at or just after the damage.
        files.Diag().Warn(fullName, in->LineNumber(), error + "; the whole screens before it are restored");
        files.CopyFile(fullName, fullName + ".bad");
    }
    return result;
}
