#pragma once
// Draws what the photo wizard's windows show besides the launcher's labels and picture buttons:
// the preview, the photo with its outline and scroll bars, the figure, the file list.
#include "launcher/LauncherWindows.h"

class DialogWindow;
class WizardLogic;

void DrawWizardWindow(LauncherWindow window, DialogWindow& win, const WizardLogic& wizard);
