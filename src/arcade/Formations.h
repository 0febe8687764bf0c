#pragma once
// The Shooter's formations file: pairs "X Y" (an enemy's top-left corner), a "*" ending each
// formation. Tokens are separated by spaces or line breaks.
#include <string>
#include <vector>

class ContentFiles;

struct CoordObject {
    double X = 0;
    double Y = 0;
    void SetParams(int newX, int newY) {
        X = newX;
        Y = newY;
    }
};

using Formation = std::vector<CoordObject>;

// Pairs after the last "*" belong to no formation and are dropped. A token that is not a number
// is reported with its line and skipped; so is a formation with no point. A missing file is
// reported by the reader and gives no formation.
std::vector<Formation> ReadFormations(ContentFiles& files, const std::string& fullName);
