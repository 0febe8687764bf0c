/*
 * Edits a record's layer list in place, comparing names without case. Adding looks only at the top
 * entry; removing takes the first match from the bottom.
 */
#include "puzzle/PieceLayers.h"

#include "shell/StringProcedures.h"

bool AddLayer(PuzzlePieceMemento& record, const std::string& name) {
    auto& layers = record.m_ptrLayers;
    // Only the top is compared, so [blue, red] plus "blue" becomes [blue, red, blue].
    if (!layers.empty() && EqualsNoCase(layers.back().m_strName, name)) return false;
    variable layer;
    layer.m_strName = name;
    layer.m_pValue = name;
    layers.push_back(std::move(layer));
    return true;
}

bool RemoveLayer(PuzzlePieceMemento& record, const std::string& name) {
    auto& layers = record.m_ptrLayers;
    for (auto it = layers.begin(); it != layers.end(); ++it) {
        if (EqualsNoCase(it->m_strName, name)) {
            layers.erase(it);
            return true;
        }
    }
    return false;
}
