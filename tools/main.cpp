// make_demo_assets <app folder>: draws the demo edition's pictures and makes its sounds into an
// app folder whose text files have already been copied from content/.
#include <chrono>
#include <iostream>

#include "AssetCanvas.h"
#include "DemoAssets.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: make_demo_assets <app folder>\n";
        return 2;
    }
    const std::filesystem::path appDir = argv[1];
    const auto started = std::chrono::steady_clock::now();

    std::string error;
    if (!InitLettering(error)) {
        std::cerr << "make_demo_assets: " << error << "\n";
        return 1;
    }
    std::vector<std::string> problems;
    int pictures = MakeDemoPictures(appDir, problems);
    pictures += MakeDesktopAssets(appDir, problems);
    CloseLettering();
    int sounds = MakeDemoSounds(appDir, problems);

    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    for (const auto& p : problems) std::cerr << "make_demo_assets: " << p << "\n";
    std::cout << "make_demo_assets: " << pictures << " pictures and " << sounds << " sounds in " << appDir.string()
              << " (" << seconds << " s)\n";
    return problems.empty() ? 0 : 1;
}
