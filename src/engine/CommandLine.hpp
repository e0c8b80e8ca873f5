#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace zm {

/// The game's command-line options.
struct CommandLineOptions {
    bool headless = false;       ///< --headless: no window; draws into the recording backend
    std::optional<long> frames;  ///< --frames N: quit after N frames (N >= 1)
    bool fixedStep = false;      ///< --fixed-step: every frame advances the clock 1/60 s, no waiting
    std::string screenshot;      ///< --screenshot FILE: write the last frame as a PNG (needs a window)
    std::string bundle;          ///< --bundle DIR: the bundle root (the folder that holds zellMorvo_/)
    bool noAudio = false;        ///< --no-audio: do not start the audio patch
    std::string events;          ///< --events FILE: input replayed as if the window delivered it
    std::string logMessages;     ///< --log-messages FILE: every message to the audio patch, one a line
    bool saveEveryFrame = false; ///< --save-every-frame: developer crash tests of the save file
    std::string level;           ///< --level ID: open that level's play screen first (developer option)
    bool quickWin = false;       ///< --quick-win: a level is won once its waves start (developer option)
    bool help = false;           ///< --help: print usage and exit 0
};

/// The result of parsing: either options or a message that says which argument was wrong.
struct CommandLineResult {
    CommandLineOptions options;
    std::string error; ///< empty on success
    bool ok() const { return error.empty(); }
};

/// Exit code for a bad command line.
inline constexpr int kUsageExitCode = 2;

/// Parses the arguments after the program name. "--frames N" and "--frames=N" are both accepted.
CommandLineResult parseCommandLine(const std::vector<std::string>& args);
/// The usage text printed by --help and after an error.
std::string commandLineUsage();

/// Reads an environment variable; returns null when it is not set.
using EnvLookup = std::function<const char*(const char*)>;
/// Whether a folder exists.
using DirExists = std::function<bool(const std::string&)>;

/// The bundle root, ending with '/': --bundle, else $ZELLMORVO_BUNDLE, else the first of <exe dir>/bundle/
/// and <exe dir>/../share/zellmorvo/ that holds a zellMorvo_ folder. error tells where it looked when none
/// does (the result is then empty).
std::string findBundleRoot(const CommandLineOptions& options, const std::string& exeDir, const EnvLookup& env,
                           const DirExists& exists, std::string* error);
/// The writable documents folder, ending with '/': $ZELLMORVO_DOCS, else $XDG_DATA_HOME/zellmorvo/, else
/// $HOME/.local/share/zellmorvo/. Empty variables count as unset. The folder is not created.
std::string findDocumentsFolder(const EnvLookup& env);
/// The folder that holds the running executable, ending with '/'.
std::string executableDir(const char* argv0);

} // namespace zm
