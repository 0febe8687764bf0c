/*
 * Turns an object header file into a live game object. CreateGameObject reads the header's nine
 * lines and asks MakeObjectOfType for an instance of the class named on the first line, which it
 * finds by scanning FactoryTable. It then hands every other header value to that object's
 * LoadObject. While an object loads, its normalized path sits on runtime.objectsBeingLoaded, so a
 * header that reaches itself again through its children files is refused instead of recursing. A
 * missing file, an unknown type or such a loop each gives a null pointer.
 */
#include "shell/ObjectFactory.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "arcade/PlayAreaObject_Bkr.h"
#include "arcade/PlayAreaObject_Bob.h"
#include "arcade/PlayAreaObject_Shtr.h"
#include "objects/types/BodyViewObject.h"
#include "objects/types/ButtonObject.h"
#include "canvas/CanvasObject.h"
#include "objects/types/MenuObject.h"
#include "objects/types/PatientObject.h"
#include "widgets/PieMenuObject.h"
#include "objects/types/PlanetObject.h"
#include "widgets/PointSystemObject.h"
#include "puzzle/PuzzleObject.h"
#include "objects/types/QuestionObject.h"
#include "objects/types/ScreenObject.h"
#include "widgets/ScrollMenu.h"
#include "objects/types/StarObject.h"
#include "objects/types/SubgameObject.h"
#include "objects/types/ToolObject.h"
#include "objects/types/WormholeObject.h"
#include "objects/types/shootingStar.h"
#include "platform/FileSystem.h"
#include "shell/ContentFiles.h"
#include "shell/Runtime.h"
#include "shell/StringProcedures.h"

namespace {

using Maker = std::function<GameObjectPtr(Runtime&)>;

// Each row stores a maker rather than an object, so every call builds a fresh instance constructed
// with the runtime it is given.
template <class T>
Maker Make() {
    return [](Runtime& runtime) { return std::make_shared<T>(runtime); };
}

struct FactoryRow {
    const char* type;
    Maker make;
};

// Tested in this order.
const std::vector<FactoryRow>& FactoryTable() {
    static const std::vector<FactoryRow> table = {
        {"hall", Make<ScreenObject>()},
        {"overlay", Make<ScreenObject>()},
        {"dialog", Make<ButtonObject>()},
        {"button", Make<ButtonObject>()},
        {"Invention", Make<ButtonObject>()},
        {"key", Make<ButtonObject>()},
        {"canvasobject", Make<CanvasObject>()},
        {"scrollmenu", Make<ScrollMenu>()},
        {"scrollsubmenu", Make<ScrollMenu>()},
        {"shootingStar", Make<shootingStar>()},
        {"piemenu", Make<PieMenuObject>()},
        {"subgame", Make<SubgameObject>()},
        {"doctor", Make<PatientObject>()},
        {"patient", Make<PatientObject>()},
        {"menu", Make<MenuObject>()},
        {"playareablinker", Make<PlayAreaObject_Bkr>()},
        {"playareabobbler", Make<PlayAreaObject_Bob>()},
        {"playareashooter", Make<PlayAreaObject_Shtr>()},
        {"tool", Make<ToolObject>()},
        {"bodyview", Make<BodyViewObject>()},
        {"pointsystem", Make<PointSystemObject>()},
        {"puzzle", Make<PuzzleObject>()},
        {"planetobject", Make<PlanetObject>()},
        {"questionobject", Make<QuestionObject>()},
        {"starobject", Make<StarObject>()},
        {"wormholeobject", Make<WormholeObject>()},
    };
    return table;
}

// A number line of the header; text that is not a number is reported and reads 0.
double HeaderNumber(TextStream& in) {
    auto v = in.ReadNumber();
    return v ? *v : 0.0;
}

}  // namespace

// The first row whose type equals objectType ignoring case wins, so "BUTTON" and "button" both
// give a ButtonObject; no match gives null.
GameObjectPtr MakeObjectOfType(Runtime& runtime, const std::string& objectType) {
    for (const auto& row : FactoryTable())
        if (EqualsNoCase(objectType, row.type)) return row.make(runtime);
    return nullptr;
}

GameObjectPtr CreateGameObject(Runtime& runtime, const std::string& headerFullName, ObjectContainer* parent,
                               SurfaceHandle surface) {
    std::string directory = DirectoryOf(headerFullName, runtime.AppFolder());
    auto in = runtime.files->OpenContentFile(headerFullName, FileMode::Read, false);
    if (!in) return nullptr;
    std::string type = in->ReadLine();
    std::string name = in->ReadLine();
    // Depth is floored before rounding, so 2.9 gives 2 and -0.5 gives -1; width and height are
    // only rounded, so 2.5 gives 2 and 3.5 gives 4.
    int depth = RoundToInt16(std::floor(HeaderNumber(*in)));
    HeaderNumber(*in);  // nothing reads line 4
    int width = RoundToInt16(HeaderNumber(*in));
    int height = RoundToInt16(HeaderNumber(*in));
    // Only the data file gets the app folder prefixed; the children path keeps just its tokens
    // resolved, and the preferences line is passed on untouched.
    std::string dataFile = runtime.AppFolder() + ResolveDirectoryTokens(directory, in->ReadLine());
    std::string children = ResolveDirectoryTokens(directory, in->ReadLine());
    std::string preferences = in->ReadLine();

    // The type is checked before the loop guard, so an unknown type never enters
    // objectsBeingLoaded.
    GameObjectPtr obj = MakeObjectOfType(runtime, type);
    if (!obj) {
        if (!EqualsNoCase(type, "playareasquare") && runtime.diag)
            runtime.diag->Warn(headerFullName, 1, "the object type \"" + type + "\" names no class; no object is made");
        return nullptr;
    }
    // The same file however it is spelled (case, directory tokens): its real path.
    std::string real = runtime.fs ? runtime.fs->Locate(headerFullName).lexically_normal().string() : headerFullName;
    auto& loading = runtime.objectsBeingLoaded;
    if (std::find(loading.begin(), loading.end(), real) != loading.end()) {
        if (runtime.diag)
            runtime.diag->Warn(headerFullName, 0,
                               "the object \"" + name + "\" names itself among its children (or theirs); it is not loaded "
                               "inside itself again");
        return nullptr;
    }
    // The guard pops the path on every way out of the function after the push, so a finished load,
    // however deep its tree of children, leaves the stack as it found it.
    struct Loading {
        std::vector<std::string>& stack;
        ~Loading() { stack.pop_back(); }
    } guard{loading};
    loading.push_back(real);
    // Children headers loaded while this object loads come back through CreateGameObject and find
    // this path on the stack if they name it again.
    obj->LoadObject(type, name, dataFile, depth, parent, width, height, children, obj.get(), preferences, surface);
    return obj;
}
