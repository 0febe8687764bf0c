/*
 * Checks a game's content folder for broken references without running the game, collecting each
 * finding as a "file:line: message" string. Run starts from the global lists, then walks the
 * screen list, the role model and the fixed task scripts. Each object's nine-line header is read,
 * then its data file (states, pictures with frames and animations, sounds, scripts), and then its
 * children, recursively. Every file is read at most once through a lowercase-keyed cache. Names of
 * global sounds, scripts, pictures and objects must be recorded before screens refer to them.
 * Screen and guide-state targets found in scripts are only collected during the walk and are
 * checked at the end, once every screen and the guide object are known.
 */
#include "content/ContentReferenceCheck.h"

#include <cstdint>
#include <functional>

#include "platform/FileSystem.h"
#include "shell/ContentFiles.h"
#include "shell/StringProcedures.h"

// Trailing spaces are ignored and the comparison ignores case, so "Nothing " also counts.
static bool IsNothing(const std::string& text) { return EqualsNoCase(TrimRight(text), "nothing"); }

// Strips the substrings "tool", "cursor" and "object" from a name, so "rockettool" gives "rocket".
static std::string RootName(const std::string& name) {
    return SF_remove(SF_remove(SF_remove(name, "tool"), "cursor"), "object");
}

// The header type is lowercased before lookup, so every entry here must stay lowercase.
static const std::set<std::string> kFactoryTypes = {
    "hall", "overlay", "dialog", "button", "invention", "key", "canvasobject", "scrollmenu", "scrollsubmenu",
    "shootingstar", "piemenu", "subgame", "doctor", "patient", "menu", "playareablinker", "playareabobbler",
    "playareashooter", "tool", "bodyview", "pointsystem", "puzzle", "planetobject", "questionobject",
    "starobject", "wormholeobject"};

// The directory and name tokens of one object, resolved the way the object resolves them.
struct ContentReferenceCheck::Walk {
    std::string dir, name, type;
    // Only one kind of token is replaced per line, in this order of priority, so a line holding
    // both <ObjectName> and <ObjectType> gets only the name. <RootObjectName> is matched only when
    // a backslash follows it.
    std::string Expand(const std::string& line) const {
        std::string r = ResolveDirectoryTokens(dir, line);
        if (ContainsNoCase(r, "<RootObjectName>\\"))
            r = SF_replace(r, "<RootObjectName>\\", RootName(name) + "\\");
        else if (ContainsNoCase(r, "<ObjectName>"))
            r = SF_replace(r, "<ObjectName>", name);
        else if (ContainsNoCase(r, "<ObjectType>"))
            r = SF_replace(r, "<ObjectType>", type);
        return r;
    }
};

ContentReferenceCheck::ContentReferenceCheck(ContentFiles& files) : m_files(files) {}
ContentReferenceCheck::~ContentReferenceCheck() = default;

void ContentReferenceCheck::Problem(const std::string& file, int line, const std::string& message) {
    m_problems.push_back(file + ":" + std::to_string(line) + ": " + message);
}

bool ContentReferenceCheck::Exists(const std::string& contentPath) const {
    // Only paths that start with a backslash, relative to the app folder, can exist, so an empty
    // or unrooted path always counts as missing.
    return !contentPath.empty() && contentPath[0] == '\\' && m_files.ContentFileExists(m_files.FullName(contentPath));
}

const std::vector<std::string>* ContentReferenceCheck::Read(const std::string& path, const std::string& from, int fromLine) {
    auto key = ToLower(path);
    // Read files are cached under the lowercased path, so a file referred to many times is read
    // once and differing case still hits the cache.
    if (auto it = m_read.find(key); it != m_read.end()) return &it->second;
    if (!Exists(path)) {
        // A missing file is not cached, so every reference to it is reported at its own referring
        // line.
        Problem(from, fromLine, "missing file " + path);
        return nullptr;
    }
    auto stream = m_files.OpenIfExists(m_files.FullName(path));
    if (!stream) {
        Problem(from, fromLine, "cannot read " + path);
        return nullptr;
    }
    // The lines are stored first and a pointer into the cache is returned, so callers read them in
    // place.
    return &(m_read[key] = stream->Lines());
}

// Width and height of a Windows bitmap, from its header.
static std::pair<int, int> BitmapSize(const std::string& bytes) {
    // The width sits at byte 18 and the height at byte 22, each as a little-endian 32-bit value,
    // so 26 bytes are needed; {-1, -1} means the size is unknown.
    if (bytes.size() < 26 || bytes[0] != 'B' || bytes[1] != 'M') return {-1, -1};
    auto i32 = [&](size_t at) {
        return int32_t(uint32_t(uint8_t(bytes[at])) | uint32_t(uint8_t(bytes[at + 1])) << 8 |
                       uint32_t(uint8_t(bytes[at + 2])) << 16 | uint32_t(uint8_t(bytes[at + 3])) << 24);
    };
    int h = i32(22);
    // A negative height marks a top-down bitmap, so the absolute value is used.
    return {i32(18), h < 0 ? -h : h};
}

// A frame placement line: a number, "stable", "stable+N", "A+B", or a position with a frame-set
// size after a backslash or a slash. The first space is dropped before reading, as the engine does.
static std::string DropFirstSpace(std::string v) {
    // Only the first space is removed: "stable + 2" becomes "stable+ 2".
    if (auto sp = v.find(' '); sp != std::string::npos) v.erase(sp, 1);
    return v;
}

static bool PlacementReads(const std::string& line) {
    std::string v = DropFirstSpace(line);
    // The first separator present decides the form, and exactly two parts are required. "10/64"
    // and "stable+5" read; "stable" alone reads; "a+b+c" does not.
    for (const char* sep : {"\\", "/", "+"}) {
        if (!ContainsNoCase(v, sep)) continue;
        auto parts = SplitNonEmpty(v, sep);
        return parts.size() == 2 && (ContainsNoCase(parts[0], "stable") || ParseNumber(parts[0])) && ParseNumber(parts[1]);
    }
    return ContainsNoCase(v, "stable") || ParseNumber(v).has_value();
}

static bool StablePlusZero(const std::string& line) {
    std::string v = DropFirstSpace(line);
    // True only for the "stable+N" form with N equal to 0; lines holding a slash or backslash are
    // frame-set forms and are excluded.
    if (ContainsNoCase(v, "\\") || ContainsNoCase(v, "/") || !ContainsNoCase(v, "+")) return false;
    auto parts = SplitNonEmpty(v, "+");
    auto b = parts.size() == 2 ? ParseNumber(parts[1]) : std::nullopt;
    return ContainsNoCase(parts.empty() ? "" : parts[0], "stable") && b && *b == 0;
}

// ---------------------------------------------------------------- list files

void ContentReferenceCheck::Run() {
    // Global lists must come first because screens look up global objects, sounds, scripts and
    // pictures by name. CheckMessageTargets must come last because targets are gathered by every
    // earlier step.
    CheckGlobalLists();
    CheckScreens();
    CheckRoleModel();
    CheckTaskScripts();
    CheckMessageTargets();
}

void ContentReferenceCheck::CheckGlobalLists() {
    const std::string app = m_files.AppFolder();
    // A listed path is resolved against the directory of the path itself.
    auto resolveListed = [&](const std::string& p) { return ResolveDirectoryTokens(DirectoryOf(p, app), p); };
    auto whole = [&](const std::string& file, const std::vector<std::string>& lines, size_t size) {
        // A partial last record is reported and then dropped, because integer division leaves it
        // out of the count.
        if (lines.size() % size != 0)
            Problem(file, int(lines.size()), "the last record is cut short (records of " + std::to_string(size) + " lines)");
        return lines.size() / size;
    };

    const std::string soundList = "\\Info\\globalsoundstates.txt";
    if (const auto* lines = Read(soundList, soundList, 0)) {
        // Sound records are four lines: the name first, the listed file second; the finding names
        // that second line, r * 4 + 2 counted from 1.
        for (size_t r = 0, n = whole(soundList, *lines, 4); r < n; ++r) {
            const auto& l = *lines;
            std::string wma = SoundFileName(resolveListed(l[r * 4 + 1]));
            if (!Exists(wma)) Problem(soundList, int(r * 4 + 2), "missing sound " + wma);
            // The name is recorded even when its file is missing, so references to it are not
            // reported a second time.
            m_globalSounds.insert(ToLower(l[r * 4]));
        }
    }
    const std::string scriptList = "\\Info\\globalscriptstates.txt";
    if (const auto* lines = Read(scriptList, scriptList, 0)) {
        for (size_t r = 0, n = whole(scriptList, *lines, 3); r < n; ++r) {
            std::string path = resolveListed((*lines)[r * 3 + 1]);
            if (!Exists(path)) {
                Problem(scriptList, int(r * 3 + 2), "missing script " + path);
            } else {
                // Global scripts are read without an object, so subscript paths are resolved only
                // against their own directory and no state names are checked.
                auto script = ReadScriptLines(path, nullptr);
                CheckScriptStructure(path, script);
                CheckStatements(path, script, nullptr);
            }
            m_globalScripts.insert(ToLower((*lines)[r * 3]));
        }
    }
    const std::string pictureList = "\\Info\\globalpictures.txt";
    if (const auto* lines = Read(pictureList, pictureList, 0)) {
        for (size_t r = 0, n = whole(pictureList, *lines, 3); r < n; ++r) {
            std::string path = resolveListed((*lines)[r * 3 + 1]);
            // The size stays {-1, -1} when the picture is missing or unreadable, which switches
            // off the frame bounds check for objects that use it.
            std::pair<int, int> size{-1, -1};
            if (!Exists(path))
                Problem(pictureList, int(r * 3 + 2), "missing picture " + path);
            else if (auto bytes = m_files.Files().ReadBytes(m_files.FullName(path)))
                size = BitmapSize(*bytes);
            m_globalPictures[ToLower((*lines)[r * 3])] = size;
        }
    }
    // Both lists fill the same name table, so a name found in either list twice is reported.
    for (const std::string list : {"\\Info\\globalgameobjects.txt", "\\Info\\globalHotspotobjects.txt"}) {
        const auto* lines = Read(list, list, 0);
        if (!lines) continue;
        for (size_t i = 0; i < lines->size(); ++i) {
            // Global objects are walked with no parent name, so they count as top-level objects.
            auto obj = WalkObject((*lines)[i], "", list, int(i + 1));
            if (!obj) continue;
            if (!m_globals.emplace(ToLower(obj->name), obj).second)
                Problem(list, int(i + 1), "a second global object named " + obj->name);
        }
    }
    if (!Exists("\\info\\doodle.wma")) Problem("\\info\\doodle.wma", 0, "the background music is missing");
}

void ContentReferenceCheck::CheckScreens() {
    const std::string list = "\\Info\\screens.txt";
    const auto* lines = Read(list, list, 0);
    if (!lines) return;
    // Names first: scripts may send the player to screens listed later.
    std::vector<std::string> names(lines->size());
    for (size_t i = 0; i < lines->size(); ++i) {
        const auto* header = Read((*lines)[i], list, int(i + 1));
        // Headers that are missing or shorter than two lines leave an empty name, and the second
        // pass skips them; reading them here also puts them in the cache for WalkObject.
        if (!header || header->size() < 2) continue;
        names[i] = (*header)[1];
        if (!m_screenList.insert(ToLower(names[i])).second) Problem(list, int(i + 1), "a second screen named " + names[i]);
    }
    for (size_t i = 0; i < lines->size(); ++i) {
        if (names[i].empty()) continue;
        // Screens are walked as top-level objects. A repeated name has already been reported, and
        // here the later screen replaces the earlier one.
        if (auto obj = WalkObject((*lines)[i], "", list, int(i + 1))) m_screens[ToLower(obj->name)] = obj;
    }
}

// The role model is walked only for its findings; the result is not kept here, though it stays in
// the list of all objects.
void ContentReferenceCheck::CheckRoleModel() { WalkObject("\\Info\\rolemodel\\patientobj.txt", "", "(role model)", 0); }

void ContentReferenceCheck::CheckTaskScripts() {
    // Each entry is an object name and a flag: "i" picks the illness-state script and anything
    // else picks the second-to-last state. For example, ShuttleHullBobbler gives
    // "...scripts\ShuttleHullBobblerpatientillnessstatesafemode.txt" and the matching normalmode
    // file. That makes 70 paths for 35 entries.
    static const char* const kTasks[35][2] = {
        {"ShuttleHullBobbler", "i"}, {"ShuttleWingsShooter", "i"}, {"ShuttleBoostersBlinker", "s"},
        {"SpaceSuitShooter", "i"}, {"OxygenPackBobbler", "i"}, {"SpaceHelmetBobbler", "s"},
        {"WaterBottleBlinker", "i"}, {"HydratedFoodBobbler", "i"}, {"OrangePowderMixShooter", "s"},
        {"TestTubeShooter", "i"}, {"BacteriaBobbler", "i"}, {"BacteriaFoodBobbler", "s"},
        {"PlaygroundBaseBlinker", "i"}, {"SpaceMonkeyBarsBlinker", "i"}, {"MerryGoRoundBobbler", "s"},
        {"ComputerDesktopShooter", "i"}, {"MonitorShooter", "i"}, {"CDROMBobbler", "s"},
        {"SpecialWrenchShooter", "i"}, {"MirrorShooter", "i"}, {"MirrorBoltBobbler", "s"},
        {"BlueSpecialSpaceBoostersShooter", "i"}, {"RedSpecialSpaceBoostersShooter", "s"}, {"SpaceRockBlinker", "i"},
        {"SpaceCrystalsBlinker", "i"}, {"AirTubeBobbler", "s"}, {"FlagPoleBobbler", "i"},
        {"FlagBaseShooter", "i"}, {"FlagBlinker", "s"}, {"SpaceBuggyFrameBlinker", "i"},
        {"BuggyPowerPackShooter", "i"}, {"BuggyTiresShooter", "s"}, {"ColonyDomeBobbler", "i"},
        {"ColonyOxygenGeneratorsBlinker", "i"}, {"ColonySolarPanelsShooter", "s"}};
    for (const auto& task : kTasks) {
        std::string base = std::string(kGlobalDirectory) + "scripts\\" + task[0] +
                           (task[1][0] == 'i' ? "patientillnessstate" : "patientsecondtolastillnessstate");
        for (const char* variant : {"safemode.txt", "normalmode.txt"}) {
            std::string path = base + variant;
            if (!Exists(path)) {
                Problem(path, 0, "missing task script variant (both are needed whatever the difficulty)");
                continue;
            }
            auto script = ReadScriptLines(path, nullptr);
            CheckScriptStructure(path, script);
            CheckStatements(path, script, nullptr);
        }
    }
}

void ContentReferenceCheck::CheckMessageTargets() {
    // With no global doctor object, every guide-state target is reported.
    const ObjectInfo* doctor = GlobalObject("doctor");
    for (const auto& t : m_targets) {
        if (t.kind == "screen" && !m_screenList.count(ToLower(t.name)))
            Problem(t.file, 0, "sends the player to " + t.name + ", which screens.txt does not list");
        if (t.kind == "doctorstate" && (!doctor || !doctor->states.count(ToLower(t.name))))
            Problem(t.file, 0, "asks the guide for the state " + t.name + ", which it does not have");
    }
    // Clearing the targets means each target is checked once; a later Run collects them afresh.
    m_targets.clear();
}

// ---------------------------------------------------------------- objects

std::shared_ptr<ContentReferenceCheck::ObjectInfo> ContentReferenceCheck::WalkObject(const std::string& headerPath,
                                                                                     const std::string& parentName,
                                                                                     const std::string& from, int fromLine) {
    // The key includes the parent name because the parent's name changes what is read (Bobbler
    // cells). Storing the object before its children are walked means a header that lists itself
    // gets the partly built object back instead of recursing forever.
    std::string key = ToLower(headerPath + "|" + parentName);
    if (auto it = m_byHeader.find(key); it != m_byHeader.end()) return it->second;
    const auto* h = Read(headerPath, from, fromLine);
    if (!h) return nullptr;
    // Lines past the ninth are ignored.
    if (h->size() < 9) {
        Problem(headerPath, int(h->size()), "an object header has 9 lines, this one " + std::to_string(h->size()));
        return nullptr;
    }
    auto obj = std::make_shared<ObjectInfo>();
    obj->header = headerPath;
    // Header lines by index: 0 type, 1 name, 2 to 5 numbers, 6 data file, 7 children list, 8 the
    // object's own preferences.
    obj->type = (*h)[0];
    obj->name = (*h)[1];
    m_byHeader[key] = obj;
    m_all.push_back(obj);
    if (!kFactoryTypes.count(ToLower(obj->type))) Problem(headerPath, 1, "the type " + obj->type + " makes no object");
    for (int k = 2; k < 6; ++k)
        if (!ParseNumber((*h)[k])) Problem(headerPath, k + 1, "not a number: " + (*h)[k]);
    const std::string dir = DirectoryOf(headerPath, m_files.AppFolder());
    const std::string data = ResolveDirectoryTokens(dir, (*h)[6]);
    const std::string children = ResolveDirectoryTokens(dir, (*h)[7]);
    // The 7 is the 1-based header line that names the data file.
    WalkData(*obj, data, parentName, headerPath, 7);

    // Preferences are space-separated "keyword_value" tokens; tokens without an underscore are
    // skipped. State names are checked against the target, whose states are already filled because
    // it was walked first.
    auto checkPreferences = [this](const ObjectInfo& target, const std::string& line, const std::string& file, int n) {
        for (const auto& token : SplitNonEmpty(line, " ")) {
            auto parts = SplitNonEmpty(token, "_");
            if (parts.size() < 2) continue;
            std::string keyword = ToLower(parts[0]);
            if ((keyword == "state" || keyword == "runstate") && !target.states.count(ToLower(parts[1])))
                Problem(file, n, target.name + " has no state " + parts[1]);
            if (keyword == "visible" && !EqualsNoCase(parts[1], "on") && !EqualsNoCase(parts[1], "off"))
                Problem(file, n, "visible takes on or off, not " + parts[1]);
            if ((keyword == "xpos" || keyword == "ypos") && !ParseNumber(parts[1]))
                Problem(file, n, keyword + " is not a number: " + parts[1]);
        }
    };
    checkPreferences(*obj, (*h)[8], headerPath, 9);

    if (!IsNothing(children)) {
        const auto* lines = Read(children, headerPath, 8);
        // Children resolve their tokens against the data file's directory, not the header's.
        Walk walk{DirectoryOf(data, m_files.AppFolder()), obj->name, obj->type};
        for (size_t i = 0; lines && i < lines->size(); ++i) {
            std::string line = TrimRight((*lines)[i]);
            while (!line.empty() && line[0] == ' ') line.erase(0, 1);
            if (line.empty()) {
                Problem(children, int(i + 1), "a blank line names no object");
                continue;
            }
            // The first word is the child's header path; the whole line, including that path, is
            // then checked as preferences.
            std::string first = line.substr(0, line.find(' '));
            std::shared_ptr<ObjectInfo> child;
            // Any line containing "GlobalObject" is a global reference, with the name taken as the
            // second underscore part of the first word ("GlobalObject_doctor" gives "doctor").
            // Only globals already walked are found, because globals are stored after their own
            // walk finishes.
            if (ContainsNoCase(line, "GlobalObject")) {
                auto parts = SplitNonEmpty(first, "_");
                std::string name = parts.size() > 1 ? parts[1] : "";
                if (auto it = m_globals.find(ToLower(name)); it != m_globals.end())
                    child = it->second;
                else
                    Problem(children, int(i + 1), "no global object named " + name);
            } else {
                child = WalkObject(walk.Expand(first), obj->name, children, int(i + 1));
            }
            if (!child) continue;
            checkPreferences(*child, line, children, int(i + 1));
            // Children are kept as lowercased name to lowercased type, and a repeated name is
            // reported.
            if (!obj->children.emplace(ToLower(child->name), ToLower(child->type)).second)
                Problem(children, int(i + 1), "a second child named " + child->name + " is not added");
        }
    }
    return obj;
}

void ContentReferenceCheck::WalkData(ObjectInfo& obj, const std::string& dataPath, const std::string& parentName,
                                     const std::string& from, int fromLine) {
    const auto* d = Read(dataPath, from, fromLine);
    if (!d) return;
    const bool playArea = ContainsNoCase(obj.type, "playarea");
    const size_t need = playArea ? 6 : 5;
    if (d->size() < need)
        Problem(dataPath, int(d->size()), "an object data file has " + std::to_string(need) + " lines, this one " + std::to_string(d->size()));
    // Lines past the end read as "nothing", so a short file is reported once and its missing parts
    // are skipped.
    auto line = [&](size_t i) { return i < d->size() ? (*d)[i] : std::string("nothing"); };
    const Walk walk{DirectoryOf(dataPath, m_files.AppFolder()), obj.name, obj.type};

    // States.
    std::string statesPath = walk.Expand(line(0));
    if (!IsNothing(statesPath)) {
        // A states file whose first line is "nothing" declares no states.
        if (const auto* s = Read(statesPath, dataPath, 1); s && !(s->size() >= 1 && IsNothing((*s)[0]))) {
            if (s->size() % 6 != 0) Problem(statesPath, int(s->size()), "the last state record is cut short (6 lines each)");
            // States are six-line records whose next three lines are kept as its sound, animation
            // and script names; a partial last record is left out.
            for (size_t r = 0; r + 6 <= s->size(); r += 6) {
                const auto& l = *s;
                if (!obj.states.emplace(ToLower(l[r]), StateInfo{l[r + 1], l[r + 2], l[r + 3]}).second)
                    Problem(statesPath, int(r + 1), "a second state named " + l[r]);
            }
        }
    }

    // Picture, frames and animations.
    std::map<std::string, bool> frames;  // name -> virtual
    std::string animPath = walk.Expand(line(1));
    if (!IsNothing(animPath)) {
        if (const auto* a = Read(animPath, dataPath, 2); a && !a->empty()) {
            // <rootobjectname> is replaced after the other tokens, with the name stripped by
            // RootName.
            std::string picture = SF_replace(walk.Expand((*a)[0]), "<rootobjectname>", RootName(obj.name));
            std::pair<int, int> size{-1, -1};
            obj.hasPicture = !IsNothing(picture);
            // A "globalpicture_" reference takes its size from the global picture list instead of
            // reading a file.
            if (ContainsNoCase(picture, "globalpicture_")) {
                auto it = m_globalPictures.find(ToLower(SF_remove(picture, "globalpicture_")));
                if (it == m_globalPictures.end())
                    Problem(animPath, 1, "no global picture " + SF_remove(picture, "globalpicture_"));
                else
                    size = it->second;
            } else if (obj.hasPicture) {
                if (!Exists(picture))
                    Problem(animPath, 1, "missing picture " + picture);
                else if (auto bytes = m_files.Files().ReadBytes(m_files.FullName(picture)))
                    size = BitmapSize(*bytes);
            }
            if (obj.hasPicture) {
                // The second line of the animation file names the frames file; frames are read
                // only when there is a picture.
                std::string framesPath = walk.Expand(a->size() > 1 ? (*a)[1] : "nothing");
                if (const auto* f = Read(framesPath, animPath, 2)) {
                    if (f->size() % 9 != 0) Problem(framesPath, int(f->size()), "the last frame record is cut short (9 lines each)");
                    // Frame records are nine lines: name, region file or "virtual", horizontal and
                    // vertical placement, then four numbers used as x, y, width and height in the
                    // bounds check.
                    for (size_t r = 0; r + 9 <= f->size(); r += 9) {
                        const auto& l = *f;
                        std::string name = TrimRight(l[r]);
                        bool isVirtual = EqualsNoCase(l[r + 1], "virtual");
                        frames[ToLower(name)] = isVirtual;
                        if (r == 0) {  // the first frame gives the object its size (frame-set size first)
                            auto setSize = [](const std::string& v) {
                                for (const char* sep : {"\\", "/"})
                                    if (ContainsNoCase(v, sep)) {
                                        auto parts = SplitNonEmpty(DropFirstSpace(v), sep);
                                        if (parts.size() == 2) return int(ParseNumber(parts[1]).value_or(0));
                                    }
                                return 0;
                            };
                            obj.width = setSize(l[r + 2]);
                            obj.height = setSize(l[r + 3]);
                            if (obj.width == 0 && obj.height == 0) {
                                obj.width = int(ParseNumber(l[r + 6]).value_or(0));
                                obj.height = int(ParseNumber(l[r + 7]).value_or(0));
                            }
                        }
                        // Region files hold five-line records, and the last four lines of each
                        // must be numbers; a first line of "nothing" means no regions.
                        if (!isVirtual && !IsNothing(l[r + 1])) {
                            std::string regions = walk.Expand(l[r + 1]);
                            if (const auto* g = Read(regions, framesPath, int(r + 2)); g && !(g->size() >= 1 && IsNothing((*g)[0]))) {
                                if (g->size() % 5 != 0) Problem(regions, int(g->size()), "the last region record is cut short (5 lines each)");
                                for (size_t k = 0; k + 5 <= g->size(); k += 5)
                                    for (size_t j = 1; j < 5; ++j)
                                        if (!ParseNumber((*g)[k + j])) Problem(regions, int(k + j + 1), "not a number: " + (*g)[k + j]);
                            }
                        }
                        for (int axis = 0; axis < 2; ++axis)
                            if (!PlacementReads(l[r + 2 + axis]))
                                Problem(framesPath, int(r + 3 + axis), "not a placement: " + l[r + 2 + axis]);
                        // Only the horizontal line is checked for stable+0.
                        if (StablePlusZero(l[r + 2]))
                            Problem(framesPath, int(r + 3), "stable+0 on the horizontal line ends the program");
                        int n[4];
                        bool numbers = true;
                        for (int k = 0; k < 4; ++k) {
                            auto v = ParseNumber(l[r + 4 + k]);
                            if (!v) {
                                Problem(framesPath, int(r + 5 + k), "not a number: " + l[r + 4 + k]);
                                numbers = false;
                            }
                            n[k] = v ? int(*v) : 0;
                        }
                        // The check needs all four numbers, a real frame and a known picture
                        // width. For example, x 30 with width 20 in a 40-wide picture gives 50 >
                        // 40 and is reported.
                        if (numbers && !isVirtual && size.first > 0 &&
                            (n[0] < 0 || n[1] < 0 || n[0] + n[2] > size.first || n[1] + n[3] > size.second))
                            Problem(framesPath, int(r + 1), "frame " + name + " lies outside its " + std::to_string(size.first) +
                                                                " x " + std::to_string(size.second) + " picture");
                    }
                }
                // Animation records.
                for (size_t i = 2; i < a->size();) {
                    std::string name = (*a)[i];
                    // Fewer than four lines left cannot hold a record, and reading stops.
                    if (i + 4 > a->size()) {
                        Problem(animPath, int(i + 1), "the animation " + name + " is cut short");
                        break;
                    }
                    if (!ParseNumber((*a)[i + 1])) Problem(animPath, int(i + 2), "not an interval: " + (*a)[i + 1]);
                    obj.anims[ToLower(name)] = AnimInfo{EqualsNoCase((*a)[i + 2], "loop")};
                    size_t k = i + 4;
                    for (; k < a->size() && !EqualsNoCase(TrimRight((*a)[k]), "statedone"); ++k) {
                        auto set = SplitNonEmpty((*a)[k], " ");
                        if (set.empty()) Problem(animPath, int(k + 1), "an empty frame set");
                        for (const auto& fname : set)
                            if (!frames.count(ToLower(fname))) Problem(animPath, int(k + 1), "no frame named " + fname);
                    }
                    // Without statedone the frame-set scan has used up the file, so the loop ends
                    // after this.
                    if (k >= a->size()) Problem(animPath, int(i + 1), "the animation " + name + " has no statedone line");
                    i = k + 1;
                }
            }
        }
    }

    // Sound states.
    std::string soundsPath = walk.Expand(line(2));
    if (!IsNothing(soundsPath)) {
        if (const auto* s = Read(soundsPath, dataPath, 3)) {
            if (s->size() % 4 != 0) Problem(soundsPath, int(s->size()), "the last sound record is cut short (4 lines each)");
            for (size_t r = 0; r + 4 <= s->size(); r += 4) {
                const std::string& name = (*s)[r];
                const std::string& file = (*s)[r + 1];
                // The "globalsound_" prefix may sit on the name line or the file line. The
                // recorded name is the global name when it sat on the name line, and the local
                // name otherwise.
                if (ContainsNoCase(name, "globalsound_") || ContainsNoCase(file, "globalsound_")) {
                    std::string global = SF_remove(ContainsNoCase(name, "globalsound_") ? name : file, "globalsound_");
                    if (!m_globalSounds.count(ToLower(global))) Problem(soundsPath, int(r + 1), "no global sound " + global);
                    obj.sounds.insert(ToLower(ContainsNoCase(name, "globalsound_") ? global : name));
                } else {
                    // <objectname> is replaced before the other tokens are expanded.
                    std::string wma = SoundFileName(walk.Expand(SF_replace(file, "<objectname>", obj.name)));
                    if (!Exists(wma)) Problem(soundsPath, int(r + 2), "missing sound " + wma);
                    obj.sounds.insert(ToLower(name));
                }
            }
        }
    }

    // Scripts.
    std::string scriptsPath = walk.Expand(line(3));
    if (!IsNothing(scriptsPath)) {
        if (const auto* s = Read(scriptsPath, dataPath, 4)) {
            if (s->size() % 3 != 0) Problem(scriptsPath, int(s->size()), "the last script record is cut short (3 lines each)");
            for (size_t r = 0; r + 3 <= s->size(); r += 3) {
                std::string name = (*s)[r];
                if (ContainsNoCase(name, "<object"))
                    name = SF_replace(SF_replace(name, "<objectname>", obj.name), "<objecttype>", obj.type);
                if (ContainsNoCase(name, "globalscript_")) {
                    name = SF_remove(name, "globalscript_");
                    if (!m_globalScripts.count(ToLower(name))) Problem(scriptsPath, int(r + 1), "no global script " + name);
                } else {
                    std::string file = (*s)[r + 1];
                    if (ContainsNoCase(file, "<object")) file = SF_replace(file, "<objectname>", obj.name);
                    file = walk.Expand(file);
                    if (!Exists(file)) {
                        Problem(scriptsPath, int(r + 2), "missing script " + file);
                    } else {
                        // Object scripts get the object's Walk for subscripts, and the object
                        // itself so state and sound names are checked.
                        auto script = ReadScriptLines(file, &walk);
                        CheckScriptStructure(file, script);
                        CheckStatements(file, script, &obj);
                    }
                }
                // The script name is recorded even when its file is missing, so states naming it
                // are not reported again.
                obj.scripts.insert(ToLower(name));
            }
        }
    }

    // What every state names must exist in the object.
    for (const auto& [name, st] : obj.states) {
        if (!IsNothing(st.sound) && !EqualsNoCase(st.sound, "unchanged") && !obj.sounds.count(ToLower(st.sound)))
            Problem(dataPath, 0, obj.name + ": the state " + name + " names no sound state of the object: " + st.sound);
        bool noAnim = IsNothing(st.anim) || EqualsNoCase(st.anim, "unchanged") || EqualsNoCase(st.anim, "terminate");
        if (!noAnim && !obj.anims.count(ToLower(st.anim)))
            Problem(dataPath, 0, obj.name + ": the state " + name + " names no animation of the object: " + st.anim);
        if (!IsNothing(st.script) && !obj.scripts.count(ToLower(st.script)))
            Problem(dataPath, 0, obj.name + ": the state " + name + " names no script of the object: " + st.script);
    }

    // A play area reads a cell file, and the Bobbler finds its cells under \info\<screen name>\.
    if (playArea && !IsNothing(line(5))) {
        std::string cells = walk.Expand(line(5));
        if (const auto* c = Read(cells, dataPath, 6)) {
            // A cell file needs six lines, and its second must be a number.
            if (c->size() < 6) Problem(cells, int(c->size()), "a cell file has 6 lines");
            if (c->size() > 1 && !ParseNumber((*c)[1])) Problem(cells, 2, "not a number: " + (*c)[1]);
        }
    }
    if (EqualsNoCase(obj.type, "playareabobbler")) {
        // parentName is the name of the containing object, so a Bobbler at the top level has no
        // cell folder.
        if (parentName.empty()) {
            Problem(dataPath, 0, "a Bobbler play area must sit in a screen: its cells are found by the screen's name");
        } else {
            // Each of the seven cell files is walked as data into a throwaway object; a missing
            // one is already reported by Read, so it is then skipped.
            for (const char* file : {"gooddata", "cell1data", "cell2data", "cell3data", "cell4data", "cell5data", "cell6data"}) {
                ObjectInfo cell;
                cell.name = "cell";
                // "good" and "bad" contain no "playarea", so the cell walk does not recurse into
                // this branch.
                cell.type = std::string(file) == "gooddata" ? "good" : "bad";
                std::string path = "\\info\\" + parentName + "\\" + file + ".txt";
                WalkData(cell, path, "", dataPath, 0);
                if (!Exists(path)) continue;
                for (const char* state : {"default", "bad"})
                    if (!cell.states.count(state)) Problem(path, 0, std::string("a Bobbler cell needs the state ") + state);
                for (const char* sound : {"hit", "owww"})
                    if (!cell.sounds.count(sound)) Problem(path, 0, std::string("a Bobbler cell needs the sound state ") + sound);
                if (!cell.hasPicture) Problem(path, 0, "a Bobbler cell needs a picture to be clicked");
            }
        }
    }
}

// ---------------------------------------------------------------- scripts

std::vector<std::string> ContentReferenceCheck::ReadScriptLines(const std::string& path, const Walk* walk) {
    std::vector<std::string> out;
    const auto* lines = Read(path, path, 0);
    if (!lines) return out;
    for (size_t i = 0; i < lines->size(); ++i) {
        const std::string& l = (*lines)[i];
        // Any line containing "subscript" anywhere is replaced by the lines of the file named in
        // its second word. The included lines are not searched for further subscripts.
        if (!ContainsNoCase(l, "subscript")) {
            out.push_back(l);
            continue;
        }
        auto words = SplitNonEmpty(l, " ");
        std::string sub = words.size() > 1 ? words[1] : "";
        // Without a Walk, the path is resolved against its own directory.
        sub = walk ? walk->Expand(sub) : ResolveDirectoryTokens(DirectoryOf(sub, m_files.AppFolder()), sub);
        // A missing include is reported at the including line, and that line is dropped from the
        // script.
        if (const auto* included = Read(sub, path, int(i + 1))) out.insert(out.end(), included->begin(), included->end());
    }
    return out;
}

// Follows the parse of the script language exactly: keywords are found by substring tests, so a
// statement that happens to contain "end" ends its block and one that contains "else" ends its
// branch. A script that parses differently from how it reads is reported.
void ContentReferenceCheck::CheckScriptStructure(const std::string& path, const std::vector<std::string>& L) {
    // An empty script cannot be parsed and is reported.
    if (L.empty()) {
        Problem(path, 0, "an empty script");
        return;
    }
    size_t pos = 0;
    std::string scriptState, error;
    auto firstWord = [](const std::string& s) {
        auto w = SplitNonEmpty(s, " ");
        return w.empty() ? std::string() : w[0];
    };
    auto fail = [&error](const std::string& why) {
        error = why;
        return false;
    };
    // node parses one statement starting at pos and leaves pos on its last line. scriptState
    // carries markers: a "bool..." marker tells the next call that it is parsing an if-branch body
    // rather than a statement.
    std::function<bool()> node = [&]() -> bool {
        if (pos >= L.size()) return fail("runs past its last line");
        const std::string line = L[pos];
        if (ContainsNoCase(scriptState, "bool")) {
            for (const char* marker : {"boolif1", "boolelseif1", "boolelse1"})
                if (ContainsNoCase(scriptState, marker)) {
                    // The marker is removed on entry, so an if nested in this branch does not
                    // inherit it.
                    scriptState = SF_remove(scriptState, marker);
                    break;
                }
            while (true) {
                // The branch body starts on the line after the if, elseif or else line.
                if (++pos >= L.size()) return fail("an if without endif");
                const std::string& l = L[pos];
                // A body line containing "endif", "elseif" or "else" ends the branch and is left
                // at pos for the caller.
                if (ContainsNoCase(l, "endif") || ContainsNoCase(l, "elseif") || ContainsNoCase(l, "else")) return true;
                if (!node()) return false;
            }
        }
        std::string word = firstWord(line);
        if (EqualsNoCase(word, "begin")) {
            if (pos + 1 < L.size() && ContainsNoCase(L[pos + 1], "end"))
                return fail("an empty block at line " + std::to_string(pos + 1) + " (its end line would be read as a statement)");
            scriptState += "begin";
            ++pos;
            std::string cur = line;
            // The loop first tests the begin line itself, then each line after a statement; the
            // first line containing "end" closes the block.
            while (!ContainsNoCase(cur, "end")) {
                if (!node()) return false;
                if (++pos >= L.size()) return fail("a block without end");
                cur = L[pos];
            }
            scriptState = SF_remove(scriptState, "begin");
            return true;
        }
        // Only a first word of exactly "if", in lowercase, opens a condition; anything else is one
        // single-line statement.
        if (word != "if") return true;
        scriptState += "if";
        std::string cur = line;
        // "endif" contains "end", so it ends the if after its branch; an elseif or else line
        // starts another branch.
        while (!ContainsNoCase(cur, "end")) {
            // "elseif" is tested before "else" because it contains it.
            scriptState += ContainsNoCase(cur, "elseif") ? "boolelseif1" : (ContainsNoCase(cur, "else") ? "boolelse1" : "boolif1");
            if (!node()) return false;
            cur = L[pos];
        }
        scriptState = SF_remove(scriptState, "if");
        return true;
    };
    // A script is one statement, usually a begin block, so pos should stop on the last line; any
    // lines after it are unreachable.
    if (!node())
        Problem(path, int(pos + 1), "the script does not parse as written: " + error);
    else if (pos + 1 < L.size())
        Problem(path, int(pos + 2), "lines from here on are never run (an earlier line ends the script)");
}

// Checks each line on its own, apart from the structure check: condition syntax, known statement
// words, and names against the object when there is one.
void ContentReferenceCheck::CheckStatements(const std::string& path, const std::vector<std::string>& lines, const ObjectInfo* obj) {
    for (size_t i = 0; i < lines.size(); ++i) {
        auto words = SplitNonEmpty(lines[i], " ");
        if (words.empty()) continue;
        std::string first = ToLower(words[0]);
        int n = int(i + 1);
        // "if" must match case exactly, while "elseif" is matched in any case; a condition is
        // exactly four words, such as "if action = click".
        if (words[0] == "if" || first == "elseif") {
            if (words.size() != 4 || !EqualsNoCase(words[1], "action"))
                Problem(path, n, "a condition reads: if action = pattern");
            continue;
        }
        if (first == "begin" || first == "end" || first == "else" || first == "endif") continue;
        // A statement containing "else" anywhere is split by the parse, as CheckScriptStructure
        // models.
        if (ContainsNoCase(lines[i], "else")) Problem(path, n, "a statement containing \"else\" ends its branch");
        if (first != "mtp" && first != "change" && first != "runsound" && first != "runstate" && !ContainsNoCase(first, "showtype")) {
            Problem(path, n, "not a statement: " + lines[i]);
            continue;
        }
        // Arguments holding tokens are skipped because they are resolved only at run time.
        if (words.size() < 2 || words[1].find('<') != std::string::npos) continue;  // tokens are resolved at run time
        const std::string& arg = words[1];
        // obj is null for global and task scripts, so their state and sound names are not checked.
        if ((first == "change" || first == "runstate") && obj && !obj->states.count(ToLower(arg)))
            Problem(path, n, obj->name + " has no state " + arg);
        if (first == "runsound" && obj && !IsNothing(arg) && !obj->sounds.count(ToLower(arg)))
            Problem(path, n, obj->name + " has no sound state " + arg);
        if (first == "mtp") {
            auto parts = SplitNonEmpty(arg, "_");
            std::string verb = parts.empty() ? "" : ToLower(parts[0]);
            // "cs_moon" or "subgame_moon" records "moon" as a screen target; "won" and "lost" are
            // results, not screens.
            if ((verb == "cs" || verb == "subgame") && parts.size() > 1 && !EqualsNoCase(parts[1], "won") && !EqualsNoCase(parts[1], "lost"))
                m_targets.push_back({path, "screen", parts[1]});
            // "toobj_doctor_runstate_X" records X as a state the guide object must have.
            if (verb == "toobj" && parts.size() > 3 && EqualsNoCase(parts[1], "doctor") && EqualsNoCase(parts[2], "runstate"))
                m_targets.push_back({path, "doctorstate", parts[3]});
        }
    }
}

// ---------------------------------------------------------------- what was found

const ContentReferenceCheck::ObjectInfo* ContentReferenceCheck::GlobalObject(const std::string& name) const {
    // The lookup ignores case, and the returned pointer belongs to the checker.
    auto it = m_globals.find(ToLower(name));
    return it == m_globals.end() ? nullptr : it->second.get();
}

std::vector<const ContentReferenceCheck::ObjectInfo*> ContentReferenceCheck::GlobalObjects() const {
    std::vector<const ObjectInfo*> out;
    for (const auto& [k, v] : m_globals) out.push_back(v.get());
    return out;
}

const ContentReferenceCheck::ObjectInfo* ContentReferenceCheck::Screen(const std::string& name) const {
    auto it = m_screens.find(ToLower(name));
    return it == m_screens.end() ? nullptr : it->second.get();
}

std::vector<std::string> ContentReferenceCheck::ScreenNames() const {
    std::vector<std::string> out;
    // Names are returned as written in the headers, not as the lowercased keys.
    for (const auto& [k, v] : m_screens) out.push_back(v->name);
    return out;
}

std::vector<const ContentReferenceCheck::ObjectInfo*> ContentReferenceCheck::AllObjects() const {
    // Objects come in walk order, one per header and parent pair, including children and the role
    // model.
    std::vector<const ObjectInfo*> out;
    for (const auto& o : m_all) out.push_back(o.get());
    return out;
}
