#pragma once
// Every task of this edition has two prepared versions of its illness script: a gentler one for
// the youngest players ("Easy") and the normal one. Before the global scripts are loaded the
// version for the chosen difficulty is copied over the script file the content names.
#include <string>
#include <vector>

class ContentFiles;
struct Runtime;

// The content path of every task script, without ".txt", in table order (repeats included).
std::vector<std::string> TaskScriptBases();
// Copies <base>safemode.txt (difficulty "Easy") or <base>normalmode.txt (any other difficulty)
// to <base>.txt in the global scripts folder, for every task of the table. A missing variant is
// reported and its script file is left as it was.
// With checkOnly (the content check, which changes nothing on disk) the variants are looked for
// and a missing one is reported the same way, but nothing is copied.
void InstallTaskScripts(ContentFiles& files, const std::string& difficulty, bool checkOnly = false);
// The same for the init sequence, which has already decided whether the difficulty is easy.
void InstallTaskScripts(Runtime& runtime, bool easy, bool checkOnly = false);
