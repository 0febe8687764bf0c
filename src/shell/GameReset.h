#pragma once
// Starting the game all over again from the options dialog: the saved progress, the help flags
// and the remembered choices are removed, so the next start behaves like the first one.
class ContentFiles;

// Deletes userdata.txt and its recovery copy userdata.recovery.txt, Helpsys.txt, GameMode.txt,
// DifficultyLevel.txt and DialogMode2.txt in the app folder (missing files are skipped). In edition 5 the saved paintings are cleared too.
void ResetGameFiles(ContentFiles& files, int edition);

// Overwrites every saved painting in the global Canvas folder with the blank canvas
// GlobalCanvas.bmp of the same folder.
void ResetSavedPaintings(ContentFiles& files);
