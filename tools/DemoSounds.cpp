// Every sound of the demo edition: the shared effects, the guide's spoken lines and the
// background music. Content names sounds ".wav"; the engine plays the ".wma" of the same name,
// so only ".wma" files are written.
#include <cmath>
#include <functional>
#include <iostream>

#include "DemoAssets.h"
#include "SoundSynth.h"

// Converts a MIDI note number to hertz on the equal-tempered scale with note 69 at 440 Hz, so each
// step of 12 doubles the pitch: 81 gives 880 Hz and 57 gives 220 Hz.
static double Midi(int note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

// ---------------------------------------------------------------- effects

static Pcm Click() {
    Pcm p;
    // A short sine blip and an even shorter noise burst both start at 0, so they sound as one
    // click.
    AddTone(p, 0, 0.05, 1500, 0.6, Wave::Sine, {0.001, 0.01, 60});
    AddTone(p, 0, 0.02, 0, 0.2, Wave::Noise, {0.001, 0.01, 100});
    return p;
}

static Pcm Chime() {
    Pcm p;
    // Notes 95 and 107 enter 0.12 s after note 88, so the chime sounds as two strikes rather than
    // one chord.
    AddTone(p, 0, 0.9, Midi(88), 0.4, Wave::Sine, {0.003, 0.2, 4});
    AddTone(p, 0.12, 0.8, Midi(95), 0.35, Wave::Sine, {0.003, 0.2, 4});
    AddTone(p, 0.12, 0.8, Midi(107), 0.08, Wave::Sine, {0.003, 0.2, 6});
    return p;
}

static Pcm Whoosh() {
    Pcm p;
    // Noise has no pitch, so its frequency is 0; LowPass over the same 0 to 0.6 s span then shapes
    // it using 300 and 2500.
    AddTone(p, 0, 0.6, 0, 0.9, Wave::Noise, {0.25, 0.3});
    LowPass(p, 0, 0.6, 300, 2500);
    return p;
}

static Pcm Pop() {
    Pcm p;
    AddTone(p, 0, 0.1, 900, 0.7, Wave::Sine, {0.002, 0.03}, 250);
    return p;
}

static Pcm Clank() {
    Pcm p;
    // The same four-layer hit is laid down twice, at 0 and 0.22 s, for a double clank.
    for (double t : {0.0, 0.22}) {
        AddTone(p, t, 0.2, 320, 0.3, Wave::Square, {0.001, 0.05, 18});
        AddTone(p, t, 0.2, 847, 0.25, Wave::Sine, {0.001, 0.05, 14});
        AddTone(p, t, 0.2, 1390, 0.15, Wave::Sine, {0.001, 0.05, 20});
        AddTone(p, t, 0.04, 0, 0.3, Wave::Noise, {0.001, 0.02, 60});
    }
    return p;
}

static Pcm Boing() {
    Pcm p;
    AddTone(p, 0, 0.5, 520, 0.6, Wave::Triangle, {0.005, 0.15, 3}, 160);
    AddTone(p, 0, 0.5, 1040, 0.15, Wave::Sine, {0.005, 0.15, 5}, 320);
    return p;
}

static Pcm Sparkle() {
    Pcm p;
    const int notes[] = {96, 100, 103, 108, 103, 108};
    // Six notes start 0.07 s apart, so the last begins at 0.35 s and the sound ends near 0.65 s.
    for (int k = 0; k < 6; ++k) AddTone(p, k * 0.07, 0.3, Midi(notes[k]), 0.25, Wave::Sine, {0.002, 0.1, 8});
    return p;
}

static Pcm Launch() {
    Pcm p;
    // Noise, LowPass and a low 55 Hz sine all span the same 4 s, so the rumble and the tone rise
    // and fade together.
    AddTone(p, 0, 4.0, 0, 0.9, Wave::Noise, {1.0, 1.2});
    LowPass(p, 0, 4.0, 120, 900);
    AddTone(p, 0, 4.0, 55, 0.35, Wave::Sine, {0.8, 1.2}, 90);
    return p;
}

static Pcm Tada() {
    Pcm p;
    const int chord[] = {72, 76, 79};
    // Notes 72, 76 and 79 (C, E, G) start at 0, 0.1 and 0.2 s. The chord at 0.34 s adds the C
    // above and rings for 0.9 s.
    for (int k = 0; k < 3; ++k) AddTone(p, k * 0.1, 0.18, Midi(chord[k]), 0.25, Wave::Square, {0.005, 0.05});
    for (int n : {72, 76, 79, 84}) AddTone(p, 0.34, 0.9, Midi(n), 0.18, Wave::Triangle, {0.01, 0.3, 1.5});
    return p;
}

static Pcm Whir() {
    Pcm p;
    AddTone(p, 0, 0.8, 120, 0.35, Wave::Saw, {0.05, 0.2}, 420);
    LowPass(p, 0, 0.8, 900, 1800);
    return p;
}

// ---------------------------------------------------------------- the music

// A cheerful eight-bar tune at 120 beats a minute, played ten times over (about 160 seconds:
// the game starts the music again every 175 seconds).
static Pcm Doodle() {
    // One melody note, with its start and its length counted in beats.
    struct N {
        double beat, length;
        int note;
    };
    const N melody[] = {{0, 1, 76}, {1, 1, 79}, {2, 1, 81}, {3, 1, 79}, {4, 1, 76}, {5, 1, 74}, {6, 2, 72},
                        {8, 1, 74}, {9, 1, 76}, {10, 1, 79}, {11, 1, 76}, {12, 2, 74},
                        {16, 1, 76}, {17, 1, 79}, {18, 1, 81}, {19, 1, 84}, {20, 1, 81}, {21, 1, 79}, {22, 2, 76},
                        {24, 1, 74}, {25, 1, 76}, {26, 1, 74}, {27, 1, 72}, {28, 3, 72}};
    // Bass note for each of the eight bars, one entry per bar.
    const int bass[8] = {48, 48, 41, 43, 48, 45, 41, 48};
    // At 0.5 s a beat, one pass of 32 beats is 16 s, and ten passes take 160 s.
    const double beat = 0.5, loop = 32 * beat;
    Pcm p;
    for (int r = 0; r < 10; ++r) {
        double t0 = r * loop;
        for (const N& n : melody) {
            // Each note is held for 95% of its written length, so a two-beat note lasts 0.95 s and
            // repeated notes stay distinct. A quiet sine an octave higher is layered on top.
            AddTone(p, t0 + n.beat * beat, n.length * beat * 0.95, Midi(n.note), 0.22, Wave::Triangle, {0.01, 0.06, 1.2});
            AddTone(p, t0 + n.beat * beat, n.length * beat * 0.95, Midi(n.note + 12), 0.05, Wave::Sine, {0.01, 0.06, 2});
        }
        for (int bar = 0; bar < 8; ++bar) {
            for (int b = 0; b < 4; ++b) {
                // On beats 1 and 3 the bass moves up 7 semitones, so bar 0 plays 48, 55, 48, 55.
                int note = bass[bar] + (b % 2 ? 7 : 0);
                AddTone(p, t0 + (bar * 4 + b) * beat, beat * 0.9, Midi(note), 0.2, Wave::Sine, {0.01, 0.08, 3});
            }
            // Soft pings fall on the off-beats 1.5 and 3.5 of each bar, four octaves above that
            // bar's bass (48 becomes 96).
            for (double off : {1.5, 3.5})
                AddTone(p, t0 + (bar * 4 + off) * beat, 0.2, Midi(bass[bar] + 48), 0.04, Wave::Sine, {0.002, 0.08, 10});
        }
    }
    // A closing C chord starts at 10 * loop, that is 160 s, right after the last pass.
    for (int n : {48, 60, 64, 67, 72}) AddTone(p, 10 * loop, 1.6, Midi(n), 0.12, Wave::Triangle, {0.01, 0.6, 1});
    Normalize(p, 0.7);
    return p;
}

// ---------------------------------------------------------------- the guide's lines

struct Line {
    // Used in the file name: the line is written to the speech folder as state + ".wma".
    const char* state;
    const char* text;
};

static const Line kLines[] = {
    {"hello", "Hi! I am Robo, your robot helper. Let's build things in space!"},
    {"helpmedicalbook", "Welcome to the space station! Our rocket is broken. Click the workshop door to find a tool."},
    {"helppatientroom", "Oh no! The rocket is broken. We can fix it with the wrench. Is it in your tool bar? Click it, then click the rocket. No wrench yet? It is in the workshop, next to the hall."},
    {"helptoolroom", "This is the workshop. Click the wrench to pick it up!"},
    {"helpelevator", "This is the lift. Press a button to ride to another room."},
    {"helptoolitem", "Great! Your new tool is in the tool bar at the bottom."},
    {"floordone", "Hooray! You fixed the whole rocket. You are a great builder!"},
    {"alreadyhaveone", "You already have that tool!"},
    {"toomany", "Your tool bar is full!"},
    {"startover", "Oops! That was the wrong tool. Let's start over!"},
    {"tryagain", "Oops! Let's try again!"},
    {"better1rocket", "Good job! Click the rocket one more time!"},
    {"better2rocket", "The hull is fixed! Now click the rocket to patch the booster."},
    {"better3rocket", "The booster is patched! Press the big red button to launch!"},
    {"infohand", "The hand picks things up and opens doors."},
    {"infohammer", "The hammer bangs in nails."},
    {"infoscrewdriver", "The screwdriver turns screws."},
    {"infodrill", "The drill makes holes."},
    {"infomagnet", "The magnet picks up metal."},
    {"infobrush", "The brush paints colours."},
    {"infotape", "The tape sticks things together."},
    {"infoflashlight", "The flashlight lights up dark places."},
    {"infowrench", "The wrench turns bolts. It can fix the rocket!"},
    {"infosponge", "The sponge cleans things."},
};

// Without espeak-ng the guide still answers: a short robot chirp per word.
static Pcm Chirps(const std::string& text) {
    Pcm p;
    int words = 1;
    // There is one chirp per space plus one. "The drill makes holes." gives 4 chirps at 0, 0.22,
    // 0.44 and 0.66 s, and an empty text still gives 1.
    for (char ch : text) words += ch == ' ';
    for (int k = 0; k < words; ++k)
        AddTone(p, k * 0.22, 0.14, Midi(76 + (k * 5) % 9), 0.3, Wave::Square, {0.005, 0.04}, Midi(79 + (k * 3) % 7));
    return p;
}

// ---------------------------------------------------------------- the list

SoundJob SpokenLine(const std::string& path, const std::string& text) {
    return {path,
            [text] {
                // All closures made here share one lambda type, so this single flag makes sure the
                // warning is printed only once per run.
                static bool speechWarned = false;
                // The text is captured by value, so the synthesis runs later, when MakeDemoSounds
                // calls make. When Speak yields nothing, the code falls through to chirps.
                if (auto spoken = Speak(text, "en-us", 135, 58)) {
                    Normalize(*spoken, 0.85);
                    return *spoken;
                }
                if (!speechWarned) std::cerr << "make_demo_assets: espeak-ng not available, the guide chirps instead\n";
                speechWarned = true;
                return Chirps(text);
            },
            32000};
}

static void AddCoreSounds(std::vector<SoundJob>& jobs) {
    const std::string fx = "Info/GlobalReferences/sounds/";
    // The effects are encoded at 32000 and the music at 48000. owww.wma is filled by Boing.
    std::vector<SoundJob> core = {
        {fx + "click.wma", Click, 32000},   {fx + "chime.wma", Chime, 32000},     {fx + "whoosh.wma", Whoosh, 32000},
        {fx + "pop.wma", Pop, 32000},       {fx + "clank.wma", Clank, 32000},     {fx + "owww.wma", Boing, 32000},
        {fx + "sparkle.wma", Sparkle, 32000}, {fx + "launch.wma", Launch, 32000}, {fx + "tada.wma", Tada, 32000},
        {fx + "whir.wma", Whir, 32000},     {"Info/doodle.wma", Doodle, 48000},
    };
    jobs.insert(jobs.end(), core.begin(), core.end());
    // Each guide line becomes a 32000 job under the speech folder, appended after the effects and
    // the music.
    for (const Line& line : kLines)
        jobs.push_back(SpokenLine(std::string("Info/GlobalReferences/doctor/speech/") + line.state + ".wma", line.text));
}

// Built during static initialisation, with AddCoreSounds as its second member and a null first
// member.
static DemoAssetSection coreSection{nullptr, AddCoreSounds};

int MakeDemoSounds(const std::filesystem::path& appDir, std::vector<std::string>& problems) {
    std::vector<SoundJob> jobs;
    // All sections' callbacks append to one list before any rendering begins.
    for (auto add : RegisteredDemoAssetSections().sounds) add(jobs);
    int made = 0;
    for (const auto& job : jobs) {
        Pcm pcm = job.make();
        EnsureLength(pcm, pcm.Seconds() + 0.05);  // a breath of silence so nothing ends on a click
        std::string error;
        // A failed encode is recorded as "path: error" and the loop goes on. The return value
        // counts only the files that were written.
        if (EncodeWma(pcm, appDir / job.path, job.bitRate, error))
            ++made;
        else
            problems.push_back(job.path + ": " + error);
    }
    return made;
}
