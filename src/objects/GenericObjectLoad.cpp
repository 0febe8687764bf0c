// Loading a generic object: the data file and the files it names, the object's directory tokens,
// the preferences line and the children file.
#include <algorithm>

#include "objects/ForwardingObject.h"
#include "objects/GenericObject.h"
#include "objects/ObjectFiles.h"
#include "objects/SoundState.h"
#include "platform/FileSystem.h"
#include "platform/MessageBoxes.h"
#include "platform/audio/DShowObj.h"
#include "render/Renderer.h"
#include "shell/ContentFiles.h"
#include "shell/ObjectFactory.h"
#include "shell/Registries.h"
#include "shell/Runtime.h"
#include "shell/StringProcedures.h"

namespace {
// ReadFrames uses this text three times: as the warning, as the message box text, and as the
// runtime's fatal error.
const char* kStablePlusZero = "Error: Cannot have the line 'stable+0'";

// Strips only spaces and tabs from both ends, so " \tab c \t" gives "ab c"; a string of blanks
// alone gives an empty string, because find_first_not_of then returns npos.
std::string Trim(const std::string& text) {
    size_t b = text.find_first_not_of(" \t");
    if (b == std::string::npos) return std::string();
    size_t e = text.find_last_not_of(" \t");
    return text.substr(b, e - b + 1);
}

// Compares the whole word without regard to case; content files write "nothing" where an entry is
// absent.
bool IsNothing(const std::string& s) { return EqualsNoCase(s, "nothing"); }
}  // namespace

// Only the reference to the runtime is kept, so the runtime has to outlive every object built on
// it.
GenericObject::GenericObject(Runtime& runtime) : m_runtime(runtime) {}

GenericObject::~GenericObject() {
    // The registries may already be going away (shutdown), so only what would otherwise dangle
    // is undone here: the animation timer and its entry among the animated objects.
    StopAnimationTimer();
}

// Plain concatenation: no separator is put between the application folder and contentPath.
std::string GenericObject::FullName(const std::string& contentPath) const { return m_runtime.AppFolder() + contentPath; }

void GenericObject::Warn(const std::string& message) const {
    if (m_runtime.diag) m_runtime.diag->WarnOnce(m_dataFileName.empty() ? m_objectName : m_dataFileName, 0, message);
}

// The name, type and directory are set before ReadDataFile, because LoadCurrentDirectory and
// RootObjectName read them while the files are parsed. Preferences come after the size is known,
// and children are loaded last, once this object's own state is applied.
void GenericObject::LoadObject(const std::string& objType, const std::string& objName, const std::string& dataFileName,
                               int depth, ObjectContainer* Parent, int& width, int& height, const std::string& Children,
                               GameObject* derivedObject, const std::string& preferences,
                               SurfaceHandle DrawingSurfaceNew) {
    m_derived = derivedObject;
    // Every path in the data file and the files it names is resolved through this directory by
    // LoadCurrentDirectory.
    m_objectDirectory = DirectoryOf(dataFileName, m_runtime.AppFolder());
    m_drawingSurface = DrawingSurfaceNew;
    m_objectType = objType;
    m_objectName = objName;
    m_xpos = 0;
    m_ypos = 0;
    // Held as text; a "depth_" preference later replaces it with the token's value.
    m_depth = std::to_string(depth);
    m_parent.Set(Parent);
    ReadDataFile(dataFileName);
    // Cleared after the files are read, so the ProcessState call made by ApplyPreferences starts
    // with no current animation state.
    m_currAnimationState.clear();

    // Only the first frame decides the size. Its frame-set size is used unless both set dimensions
    // are zero. For example, frame 40x30 with set 0x0 gives 40x30, but set 100x0 gives width 100
    // and height 0.
    if (!m_frames.Empty()) {
        const AnimationFrame& first = m_frames.At(0);
        bool noSetSize = first.FrameSetWidth == 0 && first.FrameSetHeight == 0;
        m_width = RoundToInt16(noSetSize ? first.width : first.FrameSetWidth);
        m_height = RoundToInt16(noSetSize ? first.height : first.FrameSetHeight);
    } else {
        // Without frames, the object takes the screen size.
        m_width = kScreenWidth;
        m_height = kScreenHeight;
    }
    // The caller's width and height and the original size all get the size from the data file,
    // before preferences can change anything.
    width = m_originalWidth = m_width;
    height = m_originalHeight = m_height;

    ApplyPreferences(preferences, Derived(), m_dataFileName, 0);
    LoadChildrenObjects(Children, DrawingSurfaceNew);
}

// The data file holds four lines in a fixed order: states, animation, sounds, scripts. A "nothing"
// line skips that part. CheckNames runs only after all four parts are read, because it checks the
// states against the other three. If the file cannot be opened, nothing is read and nothing is
// checked, but m_dataFileName is still set for Warn.
void GenericObject::ReadDataFile(const std::string& dataFileName) {
    m_dataFileName = dataFileName;
    auto in = m_runtime.files->OpenContentFile(dataFileName, FileMode::Read, false);
    if (!in) return;
    std::string parts[4];
    for (auto& part : parts) part = LoadCurrentDirectory(in->ReadLine());
    if (!IsNothing(parts[0])) ReadStates(parts[0]);
    if (!IsNothing(parts[1])) ReadAnimationFile(parts[1]);
    if (!IsNothing(parts[2])) ReadSoundStates(parts[2]);
    if (!IsNothing(parts[3])) ReadScriptList(parts[3]);
    CheckNames();
}

// The file name is kept for the warnings CheckNames writes. With duplicate names the first state
// wins; each later one is warned about at its own line.
void GenericObject::ReadStates(const std::string& contentPath) {
    m_statesFileName = FullName(contentPath);
    auto in = m_runtime.files->OpenContentFile(m_statesFileName, FileMode::Read, false);
    if (!in) return;
    for (auto& state : ReadStatesFile(*in)) {
        // The line and the name are copied first because the state is moved into the table below.
        int line = state.sourceLine;
        std::string name = state.Name();
        if (!m_objStates.Add(name, std::move(state)) && m_runtime.diag)
            m_runtime.diag->Warn(in->FileName(), line, "a second state \"" + name + "\" is left out");
    }
}

// The first line names the picture. If it is "nothing", m_noPicture is set and neither frames nor
// animations are read. Otherwise the picture is loaded, the second line names the frames file, and
// the rest holds the animation records.
void GenericObject::ReadAnimationFile(const std::string& contentPath) {
    auto in = m_runtime.files->OpenContentFile(FullName(contentPath), FileMode::Read, false);
    if (!in) return;
    std::string pictureLine = in->ReadLine();
    // <rootobjectname> becomes the object name with "tool", "cursor" and "object" removed;
    // "hammertool" gives "hammer".
    m_pictureName = SF_replace(LoadCurrentDirectory(pictureLine), "<rootobjectname>", RootObjectName());
    if (IsNothing(m_pictureName)) {
        m_noPicture = true;
        return;
    }
    LoadOwnPicture();
    std::string framesLine = in->ReadLine();
    ReadFrames(LoadCurrentDirectory(framesLine));
    for (auto& a : ReadAnimationRecords(*in, Runtime::useDirect3D)) {
        // Only under Direct3D is each record's directive also resolved through the directory
        // tokens.
        if (Runtime::useDirect3D) a->m_strDirective = LoadCurrentDirectory(a->m_strDirective);
        std::string name = a->Name();
        int line = a->sourceLine;
        if (!m_animationStates.Add(name, a) && m_runtime.diag)
            m_runtime.diag->Warn(in->FileName(), line, "a second animation \"" + name + "\" is left out");
    }
}

// A name that contains "globalpicture_" anywhere uses the registry picture whose name is left
// after that word is removed; this works only with the accelerated back end. Any other name is
// located under the application folder and loaded from file. A failed load leaves m_pictureDD
// empty, and DrawFrames then draws nothing.
void GenericObject::LoadOwnPicture() {
    Renderer* renderer = m_runtime.renderer;
    if (!renderer) return;  // no display: frames still give the sizes
    if (ContainsNoCase(m_pictureName, "globalpicture_")) {
        if (!m_runtime.directXOn) return;  // the plain back end loads files only
        std::string name = SF_remove(m_pictureName, "globalpicture_");
        auto ref = FindGlobalPicture(m_runtime, name);
        if (!ref) {
            Warn("the object \"" + m_objectName + "\" names the global picture \"" + name + "\", which does not exist");
            return;
        }
        // The object takes the global entry's picture handles, file name and size instead of
        // loading its own.
        m_pictureDD = ref->m_ptrPictureDD;
        m_directDrawingSurface = ref->m_ptrPicture;
        // From here on the global entry's picture file name replaces the "globalpicture_" name, so
        // the RestorePicture path below and later checks see a real file.
        m_pictureName = ref->m_strObjectPicture;
        m_pictureWidth = ref->m_nWidth;
        m_pictureHeight = ref->m_nHeight;
        if (m_pictureDD) renderer->RestorePicture(*m_pictureDD, m_runtime.fs->Locate(FullName(m_pictureName)).string());
        return;
    }
    std::string path = m_runtime.fs->Locate(FullName(m_pictureName)).string();
    std::string error;
    m_pictureDD = renderer->LoadPicture(path, &error);
    if (!m_pictureDD && m_runtime.diag)
        m_runtime.diag->Warn(path, 0, "the picture of the object \"" + m_objectName + "\" cannot be read: " + error);
}

// A "stable+0" record does not stop loading: the frame is still stored, and the fatal error is set
// only if none is set yet, so the first fatal message is kept. A region file is stored under the
// frame's name, and FindRegion looks it up through a frame's RegionName.
void GenericObject::ReadFrames(const std::string& contentPath) {
    auto in = m_runtime.files->OpenContentFile(FullName(contentPath), FileMode::Read, false);
    if (!in) return;
    for (auto& rec : ReadFramesFile(*in)) {
        if (rec.stablePlusZero) {
            // The content cannot be played as written; the program ends once loading returns.
            if (m_runtime.diag) m_runtime.diag->Warn(in->FileName(), rec.line + 2, kStablePlusZero);
            if (m_runtime.boxes) m_runtime.boxes->Show(kAppTitle, kStablePlusZero);
            if (m_runtime.fatalError.empty()) m_runtime.fatalError = kStablePlusZero;
        }
        if (!rec.regionFile.empty()) {
            auto regionIn =
                m_runtime.files->OpenContentFile(FullName(LoadCurrentDirectory(rec.regionFile)), FileMode::Read, false);
            if (regionIn) m_frameRegions.Add(rec.frame.Name, ReadRegionFile(*regionIn));
        }
        std::string name = rec.frame.Name;
        // The name is copied because the frame is moved into the table; with duplicates the first
        // frame is kept.
        if (!m_frames.Add(name, std::move(rec.frame)) && m_runtime.diag)
            m_runtime.diag->Warn(in->FileName(), rec.line, "a second frame \"" + name + "\" is left out");
    }
}

// A DShowObj is created even when the sound file cannot be opened. Each record is a name followed
// by three lines: file, loop word and options. An options token such as "load_now" preloads the
// sound, because only its first "_" part is compared with "load".
void GenericObject::ReadSoundStates(const std::string& contentPath) {
    m_ptrDShowObj = std::make_unique<DShowObj>(m_runtime.audio, m_runtime.boxes, m_runtime.fs);
    auto in = m_runtime.files->OpenContentFile(FullName(contentPath), FileMode::Read, false);
    if (!in) return;
    std::string name;
    while (in->BeginRecord(name)) {
        // Taken at the start of the record, so every warning for this record points at its first
        // line.
        int line = in->LineNumber();
        std::string file = in->ReadLine();
        std::string loopWord = in->ReadLine();
        std::string options = in->ReadLine();
        auto addUnder = [&](const std::string& key, std::shared_ptr<SoundState> s) {
            if (!m_soundStates.Add(key, std::move(s)) && m_runtime.diag)
                m_runtime.diag->Warn(in->FileName(), line, "a second sound state \"" + key + "\" is left out");
        };
        // With "globalsound_" in the name, a name "globalsound_click" looks up "click" and is
        // stored under the global's own name. With it only in the file line, the record's own name
        // (say "open") becomes the key for the shared state.
        if (ContainsNoCase(name, "globalsound_") || ContainsNoCase(file, "globalsound_")) {
            bool byName = ContainsNoCase(name, "globalsound_");
            std::string globalName = SF_remove(byName ? name : file, "globalsound_");
            auto global = FindGlobalSoundState(m_runtime, globalName);
            if (!global) {
                if (m_runtime.diag)
                    m_runtime.diag->Warn(in->FileName(), line, "there is no global sound state \"" + globalName + "\"");
                continue;
            }
            addUnder(byName ? global->Name() : name, global);
            continue;
        }
        auto sound = std::make_shared<SoundState>(m_runtime);
        sound->SetName(name);
        sound->SetParent(this);
        // Order: <objectname> is replaced first, then directory tokens are resolved, then the
        // application folder is put in front.
        std::string full = FullName(LoadCurrentDirectory(SF_replace(file, "<objectname>", m_objectName)));
        sound->SetSound(full);
        sound->Initialize(full, false);
        sound->SetLoopState(loopWord);
        for (const auto& token : SplitNonEmpty(options, " ")) {
            auto parts = SplitNonEmpty(token, "_");
            if (!parts.empty() && EqualsNoCase(parts[0], "load")) sound->LoadSound();
        }
        addUnder(name, sound);
    }
}

// Each record is a name, a file and a third line that is skipped. A "globalscript_" name shares
// the registry script and is stored under the name without that word. Any other name gets a new
// script parsed from its file. Duplicate names keep the first script.
void GenericObject::ReadScriptList(const std::string& contentPath) {
    auto in = m_runtime.files->OpenContentFile(FullName(contentPath), FileMode::Read, false);
    if (!in) return;
    // Passed to ReadScriptLines too, so files a script pulls in are resolved against this object's
    // directory the same way as the script itself.
    auto resolve = [this](const std::string& word) { return FullName(LoadCurrentDirectory(word)); };
    std::string name;
    while (in->BeginRecord(name)) {
        int line = in->LineNumber();
        std::string file = in->ReadLine();
        in->ReadLine();  // nothing reads line 3
        // Names are searched for tokens only when "<object" appears; <objectname> and <objecttype>
        // both begin with it.
        if (ContainsNoCase(name, "<object")) {
            name = SF_replace(name, "<objectname>", m_objectName);
            name = SF_replace(name, "<objecttype>", m_objectType);
        }
        std::shared_ptr<ScriptState> script;
        if (ContainsNoCase(name, "globalscript_")) {
            name = SF_remove(name, "globalscript_");
            script = FindGlobalScriptState(m_runtime, name);
            if (!script) {
                if (m_runtime.diag)
                    m_runtime.diag->Warn(in->FileName(), line, "there is no global script state \"" + name + "\"");
                continue;
            }
        } else {
            if (ContainsNoCase(file, "<object")) file = SF_replace(file, "<objectname>", m_objectName);
            std::string full = resolve(file);
            script = std::make_shared<ScriptState>(name);
            script->Parse(ReadScriptLines(*m_runtime.files, full, resolve), m_runtime.diag);
        }
        if (!m_scriptStates.Add(name, script) && m_runtime.diag)
            m_runtime.diag->Warn(in->FileName(), line, "a second script state \"" + name + "\" is left out");
    }
}

// Runs only with a diagnostics sink. Reserved words are accepted instead of names: "nothing" and
// "unchanged" for sounds, those two plus "terminate" for animations, and only "nothing" for
// scripts. Each animation's frame names must exist in the frames file; those warnings go through
// WarnOnce under the animation's own file and line.
void GenericObject::CheckNames() {
    if (!m_runtime.diag) return;
    auto special = [](const std::string& n, std::initializer_list<const char*> words) {
        return std::any_of(words.begin(), words.end(), [&](const char* w) { return EqualsNoCase(n, w); });
    };
    for (const auto& entry : m_objStates) {
        const ObjState& s = entry.item;
        auto complain = [&](const std::string& what, const std::string& name) {
            m_runtime.diag->Warn(m_statesFileName, s.sourceLine,
                                 "the state \"" + s.Name() + "\" names the " + what + " \"" + name +
                                     "\", which the object \"" + m_objectName + "\" does not have");
        };
        if (!special(s.SoundState(), {"nothing", "unchanged"}) && !m_soundStates.Contains(s.SoundState()))
            complain("sound state", s.SoundState());
        if (!special(s.AnimationState(), {"nothing", "unchanged", "terminate"}) &&
            !m_animationStates.Contains(s.AnimationState()))
            complain("animation", s.AnimationState());
        if (!special(s.ScriptState(), {"nothing"}) && !m_scriptStates.Contains(s.ScriptState()))
            complain("script state", s.ScriptState());
    }
    for (const auto& entry : m_animationStates) {
        std::vector<std::string> names;
        entry.item->EnumerateAllFrames(names);
        for (const auto& n : names)
            if (!m_frames.Contains(n))
                m_runtime.diag->WarnOnce(entry.item->sourceFile, entry.item->sourceLine,
                                         "the animation \"" + entry.item->Name() + "\" names the frame \"" + n +
                                             "\", which the frames file does not have");
    }
}

// Directory tokens are resolved first; then at most one of the three name tokens is replaced, in
// this priority. A path holding both <ObjectName> and <ObjectType> keeps the type token.
// <RootObjectName> counts only when a backslash follows it.
std::string GenericObject::LoadCurrentDirectory(const std::string& fileName) const {
    std::string r = ResolveDirectoryTokens(m_objectDirectory, fileName);
    if (ContainsNoCase(r, "<RootObjectName>\\"))
        r = SF_replace(r, "<RootObjectName>\\", RootObjectName() + "\\");
    else if (ContainsNoCase(r, "<ObjectName>"))
        r = SF_replace(r, "<ObjectName>", m_objectName);
    else if (ContainsNoCase(r, "<ObjectType>"))
        r = SF_replace(r, "<ObjectType>", m_objectType);
    return r;
}

// Removes the three words in turn, so "lampobject" gives "lamp".
std::string GenericObject::RootObjectName() const {
    return SF_remove(SF_remove(SF_remove(m_objectName, "tool"), "cursor"), "object");
}

// Tokens are split on spaces, and each token on "_". Only the first two parts are used, so
// "xpos_1_2" reads as value "1". The state is always processed, "default" when no state token is
// present. The runstate message is sent only when given, and the object is made visible unless
// some "visible" token appeared.
void GenericObject::ApplyPreferences(const std::string& line, GameObject& target, const std::string& file,
                                     int lineNumber) {
    bool visibleSeen = false, stateSeen = false, runStateSeen = false;
    std::string state, runState;
    for (const auto& token : SplitNonEmpty(line, " ")) {
        auto parts = SplitNonEmpty(token, "_");
        if (parts.empty()) continue;
        const std::string& keyword = parts[0];
        // A token with no "_" has an empty value; a bare "state" therefore processes an empty
        // state name, not "default".
        std::string value = parts.size() > 1 ? parts[1] : std::string();
        // Any "visible" token counts as seen, so "visible_maybe" changes nothing yet also stops
        // the forced SetVisible(true) at the end.
        if (EqualsNoCase(keyword, "visible")) {
            visibleSeen = true;
            if (EqualsNoCase(value, "on")) target.SetVisible(true);
            else if (EqualsNoCase(value, "off")) target.SetVisible(false);
        } else if (EqualsNoCase(keyword, "depth")) {
            // Kept for the object the line is about: the object itself, or a child on its
            // children-file line. Nothing reads it yet, but it travels with the object.
            if (&target == &Derived()) m_depth = value;
            else if (auto* forwarding = dynamic_cast<ForwardingObject*>(&target)) forwarding->Inner().SetDepth(value);
            else if (auto* generic = dynamic_cast<GenericObject*>(&target)) generic->SetDepth(value);
        } else if (EqualsNoCase(keyword, "state")) {
            stateSeen = true;
            state = value;
        } else if (EqualsNoCase(keyword, "runstate")) {
            runStateSeen = true;
            runState = value;
        } else if (EqualsNoCase(keyword, "xpos") || EqualsNoCase(keyword, "ypos")) {
            // An unreadable number warns and skips only this token. A readable one is rounded
            // through RoundToInt16 before it is set.
            auto v = ParseNumber(value);
            if (!v) {
                if (m_runtime.diag) m_runtime.diag->Warn(file, lineNumber, "\"" + token + "\" is not a position");
                continue;
            }
            if (EqualsNoCase(keyword, "xpos")) target.Setxpos(RoundToInt16(*v));
            else target.Setypos(RoundToInt16(*v));
        }
    }
    // Runs after every token, so for "xpos_10 visible_off state_open" the position and visibility
    // are set before ProcessState("open"), and the object stays hidden.
    target.ProcessState(stateSeen ? state : "default");
    if (runStateSeen) target.SendMessage("runstate_" + runState);
    if (!visibleSeen) target.SetVisible(true);
}

// An empty name or "nothing" means no children. Every line, blank ones too, goes to LoadChildLine,
// which warns about blanks.
void GenericObject::LoadChildrenObjects(const std::string& fileName, SurfaceHandle surface) {
    if (fileName.empty() || IsNothing(fileName)) return;
    auto in = m_runtime.files->OpenContentFile(FullName(fileName), FileMode::Read, false);
    if (!in) return;
    while (!in->AtEndOfStream()) {
        std::string line = in->ReadLine();
        LoadChildLine(line, surface, in->FileName(), in->LineNumber());
    }
}

// The first word names the child's file, or a registry object as "GlobalObject_name". The same
// line's preferences are applied to the child before it joins this object's children. Returns null
// when nothing could be made or found.
GameObjectPtr GenericObject::LoadChildLine(const std::string& text, SurfaceHandle surface, const std::string& file,
                                           int lineNumber) {
    auto warn = [&](const std::string& message) {
        if (m_runtime.diag) m_runtime.diag->Warn(file, lineNumber, message);
    };
    std::string line = Trim(text);
    if (line.empty()) {
        warn("a blank line names no object");
        return nullptr;
    }
    std::string firstWord = SF_splitLeft(line, " ");
    GameObjectPtr child;
    // The test looks at the whole line; the name then comes from the second "_" part of the first
    // word, so "GlobalObject_map xpos_5" looks up "map".
    if (ContainsNoCase(line, "GlobalObject")) {
        auto parts = SplitNonEmpty(firstWord, "_");
        std::string name = parts.size() > 1 ? parts[1] : std::string();
        child = FindGlobalObject(m_runtime, name);
        if (!child) {
            warn("there is no global object \"" + name + "\"");
            return nullptr;
        }
    } else {
        // A newly created child gets this object as its parent at creation.
        child = CreateGameObject(m_runtime, FullName(LoadCurrentDirectory(firstWord)), &Derived(), surface);
        if (!child) return nullptr;
    }
    ApplyPreferences(line, *child, file, lineNumber);
    Derived().AddChildObject(child);
    return child;
}
